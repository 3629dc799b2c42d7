#pragma once

// Draws a DrawList, in this order: scenery, what is translucent in it and its shadows; the ground marks; solid models
// and their outlines; translucent models; particles.
//
// An outline is the model's back faces drawn once more, dark and swollen sideways. A model that is see-through as a
// whole first writes only its depth, so that its own inner parts do not show through it.
//
// A software rasteriser places corners on the calling thread and fills pixels on all the others. So only triangles
// that face the right way are sent, and each layer is handed over as soon as it is complete, to be filled while the
// next is placed. It also cuts every triangle that crosses the edge of the viewport, and sends all triangles of a draw
// that has one such the slow way, so the scene is drawn into a viewport four times as wide and as high as the picture,
// of which only the picture is kept: hardly any triangle then reaches the edge.

#include <map>

#include "platform/device/gl.h"
#include "platform/render/draw_list.h"
#include "platform/render/facing.h"

namespace platform::device {

class SceneRenderer {
public:
    SceneRenderer();

    /// Clears the bound framebuffer to the backdrop and draws into it. Leaves depth test and culling off.
    void draw(const DrawList& list);

private:
    struct LoadedMesh {
        std::weak_ptr<const Mesh> source;
        gl::Buffer buffer;
        Facing facing;
    };

    /// A model that is ready to be drawn with one program. Triangles are chosen and then drawn together.
    class Pass;

    void setFrameUniforms(const DrawList& list, float margin) const;
    LoadedMesh& loaded(const std::shared_ptr<const Mesh>& mesh);

    void drawScenery(const DrawList& list, std::span<const ModelDraw* const> models);
    void drawTranslucentScenery(const DrawList& list, const ModelDraw& model);
    void drawSolids(const DrawList& list, std::span<const ModelDraw* const> models);
    void drawTranslucent(const DrawList& list, const ModelDraw& model);
    void drawFlat(const FlatBatch& batch);

    gl::Program scenery_;
    gl::Program sceneryWithWater_;
    gl::Program jointed_;
    gl::Program outline_;
    gl::Program flat_;
    gl::Buffer flatBuffer_;
    std::map<const Mesh*, LoadedMesh> meshes_;
    glm::ivec2 largestViewport_{0};
    /// The indices of the pass under way, kept for their room.
    std::vector<std::uint32_t> chosen_;
};

}  // namespace platform::device
