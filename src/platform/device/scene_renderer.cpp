/*
 * Draws one frame from a draw list with a handful of shader programs. `draw` drops the buffers of
 * dead meshes, sorts the models into scenery, solids and translucent ones, sets the uniforms all
 * programs share, and then draws layer by layer. Each model goes through a `Pass`, which binds a
 * program, uploads the model's rows and sends the triangles chosen on the processor. The layers
 * lean on GL state left by one another (depth test, blending, culled side), so their order
 * matters, and a GL context must be current from construction on.
 */
#include "platform/device/scene_renderer.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cstddef>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/device/scene_shaders.h"

namespace platform::device {
namespace {

// Sizes both the array filled in `Pass` and, as MODEL_ROWS, the one in the shader.
constexpr int kModelRows = shaders::kModelRowsBeforeJoints + Mesh::kMaxJoints * 3;
/// How many times wider and higher than the picture the viewport is. A power of two scales positions exactly.
constexpr int kMargin = 4;

// Both stages get the same defines, because varyings such as `lighting` and `water` exist only in
// some variants and have to match between the stages.
gl::Program modelProgram(std::initializer_list<std::string_view> variants) {
    std::string defines = fmt::format("#define MODEL_ROWS {}\n", kModelRows);
    for (const std::string_view variant : variants) defines += fmt::format("#define {}\n", variant);
    return {defines + std::string(shaders::kModelVertex), defines + std::string(shaders::kModelFragment)};
}

// Either depth is written and colours replace, or depth is only tested and colours blend. The
// depth mask also governs glClear, which is why `draw` sets it before clearing.
void setSolid(bool solid) {
    glDepthMask(solid);
    solid ? glDisable(GL_BLEND) : glEnable(GL_BLEND);
}

// The light is given relative to the view: x along its right, y upwards, z along the level
// direction square to both. The sun therefore turns with the camera.
Vec3 towardsSun(const DrawList& list) {
    const Vec3& toSun = list.light.toSun;
    return glm::normalize(list.view.right * toSun.x + kUp * toSun.y + glm::cross(list.view.right, kUp) * toSun.z);
}

}  // namespace

// Constructing a pass binds its program and uniforms, so finish with one before making the next:
// they share the GL state and the index list. Several draws may follow on one pass, as in
// `drawTranslucent`.
class SceneRenderer::Pass {
public:
    // `gaze_` is worked out from `joints_`, so the order in which the fields are declared counts.
    Pass(SceneRenderer& renderer, const gl::Program& program, const DrawList& list, const ModelDraw& model)
        : view_(list.view),
          joints_(std::span(list.joints).subspan(model.firstJoint, model.mesh->joints.size())),
          gaze_(Facing::gazeAt(joints_, view_.forward)),
          mesh_(renderer.loaded(model.mesh)),
          chosen_(renderer.chosen_) {
        const Vec4& overlay = &program == &renderer.outline_ ? model.outlineColour : model.flash;
        // These three rows are what the shader reads as model[0] to model[2]. Only the rows in use
        // are sent: a mesh with 2 joints sends 3 + 2 * 3 = 9. More than Mesh::kMaxJoints joints
        // would overrun the array.
        std::array<Vec4, kModelRows> rows{Vec4(model.side, model.outlineWidth), model.tint, overlay};
        std::size_t count = shaders::kModelRowsBeforeJoints;
        for (const Mat4& joint : joints_) {
            // glm stores columns, while the shader takes a dot product with each row. The fourth
            // row of an affine matrix is always 0 0 0 1 and is left out.
            const Mat4 byRows = glm::transpose(joint);
            for (int row = 0; row < 3; ++row) rows[count++] = byRows[row];
        }
        program.use();
        program.set("model", std::span<const Vec4>(rows).first(count));
        // `drawFlat` switches culling off, so each pass switches it on again.
        glEnable(GL_CULL_FACE);
        // Space is left-handed, so front faces run clockwise, unless the node mirrors them.
        glFrontFace(glm::determinant(glm::mat3(joints_.front())) < 0 ? GL_CCW : GL_CW);
    }

    void draw(const Mesh::Range& range, Facing::Side side = Facing::Side::Front) {
        chosen_.clear();
        mesh_.facing.select(range, gaze_, side, chosen_);
        drawChosen();
    }

    // Gathers all visible slices into a single draw call. The bounds are placed by the first joint
    // alone, which suits scenery, as its shader variants use no other joint.
    void drawInView(std::span<const Mesh::Range> slices) {
        chosen_.clear();
        for (const Mesh::Range& slice : slices) {
            if (view_.sees(slice.bounds, joints_.front()))
                mesh_.facing.select(slice, gaze_, Facing::Side::Front, chosen_);
        }
        drawChosen();
    }

    void drawWhole(std::span<const Mesh::Range> ranges) {
        for (const Mesh::Range& range : ranges) draw(range);
    }

private:
    // Vertices stay in the mesh's buffer from its first use; the indices are replaced at each
    // draw.
    void drawChosen() {
        if (chosen_.empty()) return;
        mesh_.buffer.setIndices(chosen_);
        mesh_.buffer.draw(0, chosen_.size());
    }

    // The view and the joints belong to the draw list, which has to outlive the pass. `mesh_`
    // points into a std::map, where adding other meshes does not move it.
    const View& view_;
    std::span<const Mat4> joints_;
    Facing::Gaze gaze_;
    LoadedMesh& mesh_;
    std::vector<std::uint32_t>& chosen_;
};

SceneRenderer::SceneRenderer()
    : scenery_(modelProgram({})),
      sceneryWithWater_(modelProgram({"WATER"})),
      jointed_(modelProgram({"JOINTED"})),
      outline_(modelProgram({"JOINTED", "OUTLINE"})),
      flat_(shaders::kFlatVertex, shaders::kFlatFragment),
      flatBuffer_(sizeof(FlatBatch::Vertex), {{3, GL_FLOAT, offsetof(FlatBatch::Vertex, place)},
                                              {4, GL_UNSIGNED_BYTE, offsetof(FlatBatch::Vertex, colour), true}}) {
    glGetIntegerv(GL_MAX_VIEWPORT_DIMS, &largestViewport_.x);
}

void SceneRenderer::draw(const DrawList& list) {
    // Meshes are known by address, and a new one may be given the address of one that has died.
    // Clearing out the dead before any lookup keeps it from being drawn with the old buffer.
    std::erase_if(meshes_, [](const auto& entry) { return entry.second.source.expired(); });
    std::vector<const ModelDraw*> scenery, solids, translucent;
    for (const ModelDraw& model : list.models) {
        if (model.mesh->scenery) {
            scenery.push_back(&model);
            continue;
        }
        // An opaque model with translucent parts goes into both lists: its solid ranges are drawn
        // with the solids, the rest later.
        if (model.tint.a >= 1) solids.push_back(&model);
        if (model.tint.a < 1 || model.mesh->translucent.count > 0) translucent.push_back(&model);
    }
    // Farthest first, measured along the view to the origin of the first joint. Models equally far
    // away keep the order of the list.
    std::ranges::stable_sort(translucent, std::greater(), [&](const ModelDraw* model) {
        return glm::dot(Vec3(list.joints[model->firstJoint][3]), list.view.forward);
    });

    const Color& backdrop = list.light.backdrop;
    // glClear heeds both the scissor and the depth mask, and the previous frame ended with depth
    // writing off.
    glDisable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
    glClearColor(backdrop.r, backdrop.g, backdrop.b, backdrop.a);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    glEnable(GL_DEPTH_TEST);
    // Equal depth has to pass, or a see-through model would be hidden by the depth it has just
    // laid down itself.
    glDepthFunc(GL_LEQUAL);
    // Colours arrive already multiplied by their alpha.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);

    // The picture stays where it was, and what falls around it is cut off.
    glm::ivec4 picture;
    glGetIntegerv(GL_VIEWPORT, &picture.x);
    const glm::ivec2 corner(picture.x, picture.y);
    const glm::ivec2 size(picture.z, picture.w);
    // With a limit of 8192, a picture of 1920 by 1080 fits at 7680 by 4320. One 2560 wide would
    // need 10240, and is drawn without a margin.
    const int margin = glm::all(glm::lessThanEqual(size * kMargin, largestViewport_)) ? kMargin : 1;
    // Keeps the centre in place. For a corner at 0 and a size of 800, the wide viewport starts at
    // 0 + 400 - 1600 = -1200 and ends at 2000, with its middle still at 400.
    const glm::ivec2 wideCorner = corner + size / 2 - size * margin / 2;
    glViewport(wideCorner.x, wideCorner.y, size.x * margin, size.y * margin);
    glScissor(corner.x, corner.y, size.x, size.y);
    glEnable(GL_SCISSOR_TEST);
    setFrameUniforms(list, static_cast<float>(margin));

    drawScenery(list, scenery);
    // Ground marks go over all the scenery whatever its depth, and leave no depth of their own, so
    // solids are tested against the scenery alone.
    glDisable(GL_DEPTH_TEST);
    drawFlat(list.groundMarks);
    glEnable(GL_DEPTH_TEST);
    glFlush();
    drawSolids(list, solids);
    for (const ModelDraw* model : translucent) drawTranslucent(list, *model);
    drawFlat(list.particles);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_SCISSOR_TEST);
    glViewport(corner.x, corner.y, size.x, size.y);
}

/// The view is shrunk into the middle of a viewport `margin` times as large, and the outlines keep their width.
void SceneRenderer::setFrameUniforms(const DrawList& list, float margin) const {
    // With a margin of 4, a point at the picture's edge moves from 1 to 0.25 in clip space, which
    // is the same pixel in the wider viewport. `halfSize` grows by as much, so the outline
    // shader's sums come out as before.
    const Mat4 worldToClip = glm::scale(Mat4(1), Vec3(Vec2(1 / margin), 1)) * list.view.worldToClip();
    for (const gl::Program* program : {&scenery_, &sceneryWithWater_, &jointed_, &outline_, &flat_}) {
        program->use();
        program->set("worldToClip", worldToClip);
        program->set("halfSize", list.view.halfSize * margin);
        program->set("toSun", towardsSun(list));
        program->set("sun", list.light.sun);
        program->set("ambient", list.light.ambient);
        program->set("time", list.time);
    }
}

// Uploads a mesh when it is first drawn and finds it by address from then on. The attributes are
// listed in the order of the shader's locations 0 to 4.
SceneRenderer::LoadedMesh& SceneRenderer::loaded(const std::shared_ptr<const Mesh>& mesh) {
    if (const auto known = meshes_.find(mesh.get()); known != meshes_.end()) return known->second;
    gl::Buffer buffer(sizeof(MeshVertex), {{3, GL_FLOAT, offsetof(MeshVertex, place)},
                                           {4, GL_BYTE, offsetof(MeshVertex, normal), true},
                                           {4, GL_BYTE, offsetof(MeshVertex, swell), true},
                                           {4, GL_UNSIGNED_BYTE, offsetof(MeshVertex, colour), true},
                                           {4, GL_UNSIGNED_BYTE, offsetof(MeshVertex, side), true}});
    buffer.setVertices(mesh->vertices, GL_STATIC_DRAW);
    return meshes_.emplace(mesh.get(), LoadedMesh{mesh, std::move(buffer), Facing(*mesh)}).first->second;
}

// Goes over the models three times, so that the solid parts of all of them have written their
// depth before anything is blended on top, and shadows come last.
void SceneRenderer::drawScenery(const DrawList& list, std::span<const ModelDraw* const> models) {
    setSolid(true);
    for (const ModelDraw* model : models) Pass(*this, scenery_, list, *model).drawInView(model->mesh->solid);
    setSolid(false);
    for (const ModelDraw* model : models) drawTranslucentScenery(list, *model);
    for (const ModelDraw* model : models) Pass(*this, scenery_, list, *model).drawInView(model->mesh->shadows);
}

/// Ripples are dear, so only the stretches of triangles that are water get them.
void SceneRenderer::drawTranslucentScenery(const DrawList& list, const ModelDraw& model) {
    const Mesh& mesh = *model.mesh;
    // The first corner decides for the whole triangle.
    const auto isWater = [&](std::size_t index) { return mesh.vertices[mesh.indices[index]].water > 0; };
    const std::size_t end = mesh.translucent.first + mesh.translucent.count;
    // Dry, dry and wet triangles give the draws {0, 6} and {6, 3}, in the order of the mesh. The
    // inner loop always takes at least one triangle, since `first` matches itself.
    for (std::size_t first = mesh.translucent.first, next = first; first < end; first = next) {
        while (next < end && isWater(next) == isWater(first)) next += 3;
        Pass(*this, isWater(first) ? sceneryWithWater_ : scenery_, list, model).draw({first, next - first});
    }
}

void SceneRenderer::drawSolids(const DrawList& list, std::span<const ModelDraw* const> models) {
    setSolid(true);
    for (const ModelDraw* model : models) Pass(*this, jointed_, list, *model).drawWhole(model->mesh->solid);
    glFlush();
    // Outlines are back faces, so the culled side is swapped to match Facing::Side::Back. It has
    // to be swapped back afterwards, as the other passes count on it.
    glCullFace(GL_FRONT);
    for (const ModelDraw* model : models) {
        if (model->outlineWidth > 0)
            Pass(*this, outline_, list, *model).draw(model->mesh->outlined, Facing::Side::Back);
    }
    glCullFace(GL_BACK);
}

// A model with a full tint had its solid ranges drawn by `drawSolids`, so only its translucent
// range is left to draw here.
void SceneRenderer::drawTranslucent(const DrawList& list, const ModelDraw& model) {
    Pass pass(*this, jointed_, list, model);
    if (model.tint.a < 1) {
        setSolid(true);
        // Lays down the depth of all solid ranges before any of them is coloured; the second
        // drawing then blends just the nearest surface.
        glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
        pass.drawWhole(model.mesh->solid);
        glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    }
    setSolid(false);
    if (model.tint.a < 1) pass.drawWhole(model.mesh->solid);
    pass.draw(model.mesh->translucent);
}

void SceneRenderer::drawFlat(const FlatBatch& batch) {
    // State is set even for an empty batch, because the particles come last and `draw` promises to
    // leave culling off.
    setSolid(false);
    glDisable(GL_CULL_FACE);
    if (batch.indices.empty()) return;
    flat_.use();
    flatBuffer_.setVertices(batch.vertices);
    flatBuffer_.setIndices(batch.indices);
    flatBuffer_.draw(0, batch.indices.size());
}

}  // namespace platform::device
