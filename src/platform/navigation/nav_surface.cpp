/*
 * Builds one mesh from the colliders on the chosen layers and offers it to navigation while the
 * component is enabled. configure has to run before start, which uses its layers and settings. The
 * mesh is a snapshot: colliders that change later have no effect on it until start runs again.
 */
#include "platform/navigation/nav_surface.h"

#include "platform/core/error.h"
#include "platform/navigation/navigation.h"
#include "platform/scene/fields.h"

namespace platform {
namespace {

LayerMask readLayers(Fields& fields, std::string_view key) {
    std::vector<int> layers;
    fields.read(key, layers);
    LayerMask mask = 0;
    for (const int layer : layers) {
        // The digits are the bits of a mask, so a 32-bit one would take layers 0 to 31. An empty
        // list gives 0, and a repeated layer changes nothing.
        if (layer < 0 || layer >= std::numeric_limits<LayerMask>::digits) fields.reject(key, "names no layer");
        mask |= layerMask(layer);
    }
    return mask;
}

}  // namespace

void NavSurface::configure(Fields& fields) {
    fields.read("name", name_);
    floorLayers_ = readLayers(fields, "layers");
    obstacleLayers_ = readLayers(fields, "obstacleLayers");
    fields.read("cellSize", settings_.cellSize);
    fields.read("clearance", settings_.clearance);
    fields.read("maxSlope", settings_.maxSlope);
    fields.read("maxStep", settings_.maxStep);
    // The build divides by the cell size, both for the grid and for the clearance.
    if (settings_.cellSize <= 0) fields.reject("cellSize", "must be above 0");
}

void NavSurface::onEnable() {
    navigation().add(*this);
}

void NavSurface::start() {
    std::vector<Triangle> floors;
    for (const Collider* collider : physics().collidersOn(floorLayers_)) {
        const auto triangles = collider->solid().triangles();
        floors.insert(floors.end(), triangles.begin(), triangles.end());
    }
    std::vector<const Solid*> obstacles;
    // These pointers are needed only during the build; the mesh keeps none of them.
    for (const Collider* collider : physics().collidersOn(obstacleLayers_)) obstacles.push_back(&collider->solid());

    mesh_ = NavMesh::build(floors, obstacles, settings_);
    if (!mesh_) throw Error("the surface \"{}\" has nothing to stand on", name_);
}

void NavSurface::onDisable() {
    navigation().remove(*this);
}

}  // namespace platform
