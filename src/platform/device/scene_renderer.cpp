#include "platform/device/scene_renderer.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cstddef>

#include "platform/device/scene_shaders.h"

namespace platform::device {
namespace {

constexpr int kModelRows = shaders::kModelRowsBeforeJoints + Mesh::kMaxJoints * 3;

gl::Program modelProgram(std::initializer_list<std::string_view> variants) {
    std::string defines = fmt::format("#define MODEL_ROWS {}\n", kModelRows);
    for (const std::string_view variant : variants) defines += fmt::format("#define {}\n", variant);
    return {defines + std::string(shaders::kModelVertex), defines + std::string(shaders::kModelFragment)};
}

/// Neighbouring slices that are both in view go in one call.
void drawSlicesInView(const gl::Buffer& buffer, std::span<const Mesh::Range> slices, const View& view,
                      const Mat4& toWorld) {
    std::size_t first = 0;
    std::size_t count = 0;
    for (const Mesh::Range& slice : slices) {
        if (!view.sees(slice.bounds, toWorld)) continue;
        if (first + count != slice.first) buffer.draw(std::exchange(first, slice.first), std::exchange(count, 0));
        count += slice.count;
    }
    buffer.draw(first, count);
}

void drawRanges(const gl::Buffer& buffer, std::span<const Mesh::Range> ranges) {
    for (const Mesh::Range& range : ranges) buffer.draw(range.first, range.count);
}

void setSolid(bool solid) {
    glDepthMask(solid);
    solid ? glDisable(GL_BLEND) : glEnable(GL_BLEND);
}

Vec3 towardsSun(const DrawList& list) {
    const Vec3& toSun = list.light.toSun;
    return glm::normalize(list.view.right * toSun.x + kUp * toSun.y + glm::cross(list.view.right, kUp) * toSun.z);
}

}  // namespace

SceneRenderer::SceneRenderer()
    : scenery_(modelProgram({})),
      sceneryWithWater_(modelProgram({"WATER"})),
      jointed_(modelProgram({"JOINTED"})),
      outline_(modelProgram({"JOINTED", "OUTLINE"})),
      flat_(shaders::kFlatVertex, shaders::kFlatFragment),
      flatBuffer_(sizeof(FlatBatch::Vertex), {{3, GL_FLOAT, offsetof(FlatBatch::Vertex, place)},
                                              {4, GL_UNSIGNED_BYTE, offsetof(FlatBatch::Vertex, colour), true}}) {}

void SceneRenderer::draw(const DrawList& list) {
    std::erase_if(meshes_, [](const auto& entry) { return entry.second.source.expired(); });
    std::vector<const ModelDraw*> scenery, solids, translucent;
    for (const ModelDraw& model : list.models) {
        if (model.mesh->scenery) {
            scenery.push_back(&model);
            continue;
        }
        if (model.tint.a >= 1) solids.push_back(&model);
        if (model.tint.a < 1 || model.mesh->translucent.count > 0) translucent.push_back(&model);
    }
    std::ranges::stable_sort(translucent, std::greater(), [&](const ModelDraw* model) {
        return glm::dot(Vec3(list.joints[model->firstJoint][3]), list.view.forward);
    });

    const Color& backdrop = list.light.backdrop;
    glDisable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
    glClearColor(backdrop.r, backdrop.g, backdrop.b, backdrop.a);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    setFrameUniforms(list);

    drawScenery(list, scenery);
    glDisable(GL_DEPTH_TEST);
    drawFlat(list.groundMarks);
    glEnable(GL_DEPTH_TEST);
    drawSolids(list, solids);
    for (const ModelDraw* model : translucent) drawTranslucent(list, *model);
    drawFlat(list.particles);
    glDisable(GL_DEPTH_TEST);
}

void SceneRenderer::setFrameUniforms(const DrawList& list) const {
    for (const gl::Program* program : {&scenery_, &sceneryWithWater_, &jointed_, &outline_, &flat_}) {
        program->use();
        program->set("worldToClip", list.view.worldToClip());
        program->set("halfSize", list.view.halfSize);
        program->set("toSun", towardsSun(list));
        program->set("sun", list.light.sun);
        program->set("ambient", list.light.ambient);
        program->set("time", list.time);
    }
}

const gl::Buffer& SceneRenderer::bind(const gl::Program& program, const DrawList& list, const ModelDraw& model) {
    const Vec4& overlay = &program == &outline_ ? model.outlineColour : model.flash;
    std::array<Vec4, kModelRows> rows{Vec4(model.side, model.outlineWidth), model.tint, overlay};
    std::size_t count = shaders::kModelRowsBeforeJoints;
    for (const Mat4& joint : std::span(list.joints).subspan(model.firstJoint, model.mesh->joints.size())) {
        const Mat4 byRows = glm::transpose(joint);
        for (int row = 0; row < 3; ++row) rows[count++] = byRows[row];
    }
    program.use();
    program.set("model", std::span<const Vec4>(rows).first(count));
    glEnable(GL_CULL_FACE);
    // Space is left-handed, so front faces run clockwise, unless the node mirrors them.
    glFrontFace(glm::determinant(glm::mat3(list.joints[model.firstJoint])) < 0 ? GL_CCW : GL_CW);
    return bufferOf(model.mesh);
}

const gl::Buffer& SceneRenderer::bufferOf(const std::shared_ptr<const Mesh>& mesh) {
    if (const auto known = meshes_.find(mesh.get()); known != meshes_.end()) return known->second.buffer;
    gl::Buffer buffer(sizeof(MeshVertex), {{3, GL_FLOAT, offsetof(MeshVertex, place)},
                                           {4, GL_BYTE, offsetof(MeshVertex, normal), true},
                                           {4, GL_BYTE, offsetof(MeshVertex, swell), true},
                                           {4, GL_UNSIGNED_BYTE, offsetof(MeshVertex, colour), true},
                                           {4, GL_UNSIGNED_BYTE, offsetof(MeshVertex, side), true}});
    buffer.setVertices(mesh->vertices, GL_STATIC_DRAW);
    buffer.setIndices(mesh->indices, GL_STATIC_DRAW);
    return meshes_.emplace(mesh.get(), LoadedMesh{mesh, std::move(buffer)}).first->second.buffer;
}

void SceneRenderer::drawScenery(const DrawList& list, std::span<const ModelDraw* const> models) {
    setSolid(true);
    for (const ModelDraw* model : models) {
        drawSlicesInView(bind(scenery_, list, *model), model->mesh->solid, list.view, list.joints[model->firstJoint]);
    }
    setSolid(false);
    for (const ModelDraw* model : models) {
        drawRanges(bind(sceneryWithWater_, list, *model), {&model->mesh->translucent, 1});
    }
    for (const ModelDraw* model : models) {
        drawSlicesInView(bind(scenery_, list, *model), model->mesh->shadows, list.view, list.joints[model->firstJoint]);
    }
}

void SceneRenderer::drawSolids(const DrawList& list, std::span<const ModelDraw* const> models) {
    setSolid(true);
    for (const ModelDraw* model : models) drawRanges(bind(jointed_, list, *model), model->mesh->solid);
    glCullFace(GL_FRONT);
    for (const ModelDraw* model : models) {
        if (model->outlineWidth > 0) drawRanges(bind(outline_, list, *model), {&model->mesh->outlined, 1});
    }
    glCullFace(GL_BACK);
}

void SceneRenderer::drawTranslucent(const DrawList& list, const ModelDraw& model) {
    const gl::Buffer& buffer = bind(jointed_, list, model);
    if (model.tint.a < 1) {
        setSolid(true);
        glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
        drawRanges(buffer, model.mesh->solid);
        glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    }
    setSolid(false);
    if (model.tint.a < 1) drawRanges(buffer, model.mesh->solid);
    drawRanges(buffer, {&model.mesh->translucent, 1});
}

void SceneRenderer::drawFlat(const FlatBatch& batch) {
    setSolid(false);
    glDisable(GL_CULL_FACE);
    if (batch.indices.empty()) return;
    flat_.use();
    flatBuffer_.setVertices(batch.vertices);
    flatBuffer_.setIndices(batch.indices);
    flatBuffer_.draw(0, batch.indices.size());
}

}  // namespace platform::device
