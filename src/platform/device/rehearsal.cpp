/*
 * Builds one small draw list by hand whose three models and two flat batches give each pass of the
 * scene renderer something to draw. Each model gets a mesh of its own, made of the same two
 * triangles.
 */
#include "platform/device/rehearsal.h"

namespace platform::device {
namespace {

/// A dry triangle and one of water. Both are seen edge on, so they count as facing either way.
std::shared_ptr<const Mesh> sampleMesh(bool isScenery) {
    auto mesh = std::make_shared<Mesh>();
    for (const std::uint8_t water : {0, 255}) {
        for (const Vec3& place : {Vec3(0), Vec3(0, 0, 1), Vec3(1, 0, 0)}) {
            mesh->indices.push_back(static_cast<std::uint32_t>(mesh->vertices.size()));
            mesh->vertices.push_back({.place = place, .water = water});
            mesh->bounds.include(place);
        }
    }
    const Mesh::Range whole{0, mesh->indices.size(), mesh->bounds};
    mesh->joints = {{"root"}};
    // All the lists name the same six indices, so solid, shadow, translucent and outline draws
    // each find triangles, and the water draw finds one.
    mesh->solid = mesh->shadows = {whole};
    mesh->translucent = mesh->outlined = whole;
    mesh->scenery = isScenery;
    return mesh;
}

}  // namespace

DrawList rehearsalScene() {
    DrawList list;
    list.joints = {Mat4(1)};
    // The alpha of 0.5 puts the third model on the depth-first path.
    list.models = {{.mesh = sampleMesh(true)},
                   {.mesh = sampleMesh(false), .outlineWidth = 0.1f},
                   {.mesh = sampleMesh(false), .tint = Vec4(0.5f)}};
    for (FlatBatch* batch : {&list.groundMarks, &list.particles}) batch->addQuad({}, Vec4(1));
    return list;
}

}  // namespace platform::device
