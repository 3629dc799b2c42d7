/*
 * Reads a scene's light from its fields and keeps the component listed with the world's Stage
 * while it is enabled.
 */
#include "platform/render/lighting.h"

#include "platform/render/stage.h"
#include "platform/scene/fields.h"
#include "platform/scene/world.h"

namespace platform {

void Lighting::configure(Fields& fields) {
    // Read as a Color but kept as a Vec3, so the alpha is dropped.
    if (Color colour; fields.read("sun", colour)) light.sun = colour;
    if (Color colour; fields.read("ambient", colour)) light.ambient = colour;
    fields.read("backdrop", light.backdrop);
    fields.read("toSun", light.toSun);
    fields.read("groundLevel", light.groundLevel);
}

void Lighting::onEnable() {
    world().service<Stage>().lightings.add(*this);
}

void Lighting::onDisable() {
    world().service<Stage>().lightings.remove(*this);
}

}  // namespace platform
