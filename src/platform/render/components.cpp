/*
 * Registers the render components in a single call, so that a caller needs none of their headers.
 */
#include "platform/render/components.h"

#include "platform/render/camera.h"
#include "platform/render/decal.h"
#include "platform/render/lighting.h"
#include "platform/render/model.h"
#include "platform/render/particle_system.h"
#include "platform/scene/component_types.h"

namespace platform {

void registerRenderComponents(ComponentTypes& types) {
    types.add<Camera, Decal, Lighting, Model, ParticleSystem>();
}

}  // namespace platform
