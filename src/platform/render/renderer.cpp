/*
 * Gives renderers their material, tint and opacity, and lists them with the Stage while they are
 * enabled. Subclasses that override configure or onEnable must call these versions too, or they
 * lose those settings or are not listed.
 */
#include "platform/render/renderer.h"

#include "platform/assets/assets.h"
#include "platform/render/stage.h"
#include "platform/scene/fields.h"
#include "platform/scene/world.h"

namespace platform {

const Material& Renderer::material() const {
    static const Material kPlain;
    return material_ ? *material_ : kPlain;
}

void Renderer::setMaterial(const std::string& name) {
    material_ = world().assets().load<Material>(name);
}

void Renderer::configure(Fields& fields) {
    if (std::string name; fields.read("material", name)) setMaterial(name);
    fields.read("tint", tint);
    fields.read("opacity", opacity);
}

std::span<float> Renderer::animatable(std::string_view property) {
    // Red, green, blue and alpha are exposed as four numbers in a row.
    if (property == "tint") return {&tint.r, 4};
    if (property == "opacity") return {&opacity, 1};
    return {};
}

void Renderer::onEnable() {
    world().service<Stage>().renderers.add(*this);
}

void Renderer::onDisable() {
    world().service<Stage>().renderers.remove(*this);
}

}  // namespace platform
