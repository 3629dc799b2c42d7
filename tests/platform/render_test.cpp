/*
 * Checks the path from JSON descriptions to what would be drawn: meshes built from model files,
 * posed joints, camera projection and culling, and particles. Model and effect files are defined
 * in memory, nodes are made from templates, and the world is stepped at 60 frames a second.
 * Collecting the stage then gives a draw list whose vertices and indices can be measured, so no
 * picture has to be compared. Mesh tests skip the stage and load a model directly.
 */
#include <gmock/gmock.h>

#include "platform/assets/assets.h"
#include "platform/core/error.h"
#include "platform/core/log.h"
#include "platform/render/camera.h"
#include "platform/render/components.h"
#include "platform/render/model.h"
#include "platform/render/particle_system.h"
#include "platform/render/stage.h"
#include "platform/scene/template.h"
#include "platform/scene/world.h"

namespace platform {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::ThrowsMessage;

// Both sides are converted to Vec3, so a Vec4 from a matrix product can be compared as well; its w
// is dropped.
MATCHER_P(IsNear, expected, "") {
    return glm::distance(Vec3(arg), Vec3(expected)) < 0.01f;
}

class RenderTest : public testing::Test {
protected:
    RenderTest() {
        // Without any folders, only what a test defines can be found.
        game.provide<Assets>(std::make_shared<Assets>(std::vector<std::filesystem::path>{}));
        registerRenderComponents(game.componentTypes());
    }

    void define(const std::string& path, const std::string& content) { game.assets().define(path + ".json", content); }
    // Each call defines the same model, "thing", anew. The error test relies on that name, both
    // for the path in the message and for a model that includes itself.
    Mesh build(const std::string& content) {
        define("models/thing", content);
        return Mesh::load(game.assets(), "thing");
    }
    NodeRef make(std::string_view description) {
        return game.instantiate(Template::parse(game.assets(), "thing", description));
    }
    Handle<Camera> addCamera() {
        return make(R"({"position": [0, 30, -25], "rotation": [50, 0, 0], "Camera": {}})")->get<Camera>();
    }
    DrawList collect() { return game.service<Stage>().collect(); }
    void run(float seconds) {
        // Whole frames, rounded: 0.1 seconds are 6 steps and 1.4 seconds are 84.
        for (long frame = std::lround(seconds * 60); frame > 0; --frame) game.step();
    }

    World game;
};

/// Signed: a face that is wound inwards, or is missing, takes away from it.
float volumeOf(const Mesh& mesh) {
    float volume = 0;
    for (std::size_t i = 0; i < mesh.solid[0].count; i += 3) {
        const auto corner = [&](int n) { return mesh.vertices[mesh.indices[i + n]].place; };
        // Adds the signed volume of the tetrahedron between the triangle and the origin. For a
        // closed surface the parts outside the shape cancel out, wherever the shape stands.
        volume += glm::dot(corner(0), glm::cross(corner(1), corner(2))) / 6;
    }
    return volume;
}

TEST_F(RenderTest, SolidShapesAreClosedAndFaceOutwardsAlsoWhenMirrored) {
    // Volumes of a single copy. The capsule, for example, is a cylinder of radius 1 and height 2
    // (6.28) plus a unit sphere (4.19). The L outline is given in both directions of winding and
    // must come to 3 × 2 = 6 either way.
    const std::pair<const char*, float> shapes[] = {
        {R"("box": [1, 2, 3])", 6},
        {R"("box": 2, "round": 0.1)", 7.95f},
        {R"("sphere": 2)", 4.19f},
        {R"("dome": [2, 1, 2])", 2.09f},
        {R"("capsule": [2, 4, 2])", 10.47f},
        {R"("cylinder": 2)", 6.28f},
        {R"("cylinder": 2, "taper": 0.5)", 3.67f},
        {R"("cone": 2)", 2.09f},
        {R"("wedge": 2)", 4},
        {R"("torus": [3, 1, 3])", 4.93f},
        {R"("tube": [[0, 0, 0], [3, 0, 4]], "radius": 0.5)", 4.35f},
        {R"("extrude": [[0, 0], [2, 0], [2, 1], [1, 1], [1, 2], [0, 2]], "height": 2)", 6},
        {R"("extrude": [[0, 2], [1, 2], [1, 1], [2, 1], [2, 0], [0, 0]], "height": 2)", 6},
        {R"("plate": [[0, 0], [2, 0], [0, 2]], "depth": 0.5)", 1},
    };
    for (const auto& [shape, volume] : shapes) {
        // Placed away from the origin, because there a missing face upsets the sum of volumes.
        const Mesh mesh =
            build(fmt::format(R"({{"parts": [{{{}, "sides": 32, "at": [5, 7, 9], "mirror": true}}]}})", shape));
        // "mirror" adds a second copy, hence twice the volume; a copy wound inwards would cancel
        // the first to about 0. The tolerance leaves room for round shapes made of 32 flat sides,
        // which hold slightly less than true ones.
        EXPECT_NEAR(volumeOf(mesh), 2 * volume, volume * 0.07f) << shape;
    }
}

TEST_F(RenderTest, AnIncludedModelTakesItsPlaceAndTheColoursItIsGiven) {
    define("models/brick", R"({"palette": {"clay": "#ff0000"}, "parts": [{"box": 1, "color": "clay"}]})");
    // The brick of edge 1 is scaled to 2 and raised by 1, so it spans y 0 to 2. The step is not
    // scaled: the copies stand at z 0, 4 and 8, and the last ends at 9.
    const Mesh mesh = build(R"({"parts": [{"model": "brick", "scale": 2, "at": [0, 1, 0], "palette": {"clay": "side"},
                                           "repeat": {"count": 3, "step": [0, 0, 4]}}]})");
    EXPECT_THAT(mesh.bounds.min, IsNear(Vec3(-1, 0, -1)));
    EXPECT_THAT(mesh.bounds.max, IsNear(Vec3(1, 2, 9)));
    // The including model's palette wins over the brick's red: "side" is marked in a field of its
    // own and leaves the red channel at 0.
    EXPECT_EQ(mesh.vertices[0].side, 255);
    EXPECT_EQ(mesh.vertices[0].colour.r, 0);
}

TEST_F(RenderTest, ScatteredSceneryKeepsClearOfTheRoadAndIsSlicedForCulling) {
    const Mesh mesh = build(R"({"scenery": true, "lines": {"road": [[0, 0], [0, 200]]}, "parts": [
        {"box": 0.2, "scatter": {"count": 300, "area": [-9, 0, 9, 200], "avoid": [{"line": "road", "by": 4}]}}]})");
    // A box has 12 triangles, or 36 indices. Keeping clear of the road must not cost any of the
    // 300 boxes.
    EXPECT_EQ(mesh.indices.size(), 300u * 36);
    // The distance of 4 holds for the centres. A corner of a 0.2 box reaches up to about 0.14
    // closer to the road, hence 3.8.
    for (const MeshVertex& vertex : mesh.vertices) ASSERT_GT(std::abs(vertex.place.x), 3.8f);

    const View view = addCamera()->view();
    for (const Mesh::Range& slice : mesh.solid) {
        const float z = slice.bounds.centre().z;
        // The camera is 30 up and tilted 50 degrees, so it looks at the ground about 25 ahead of
        // itself, close to z 0. Slices centred between 25 and 35 may lie across the edge of the
        // view and are left out.
        if (z < 25 || z > 35) {
            EXPECT_EQ(view.sees(slice.bounds, Mat4(1)), z < 25) << z;
        }
    }
}

TEST_F(RenderTest, AMistakeInAModelNamesItsFileAndPlace) {
    const std::pair<const char*, const char*> mistakes[] = {
        {R"({"box": 1, "colour": "#ffffff"})", "unknown field \"colour\""},
        {R"({"box": 1, "color": "mauve"})", "unknown colour \"mauve\""},
        {R"({"box": 1, "joint": "neck"})", "unknown joint \"neck\""},
        {R"({"sphere": [1, 0, 1]})", "larger than nothing"},
        {R"({"tube": [[0, 0, 0]], "radius": 1})", "too few points"},
        {R"({"at": [0, 1, 0]})", "names no shape"},
        {R"({"model": "nothing"})", "nothing named \"nothing\""},
        {R"({"model": "thing"})", "includes itself"},
    };
    for (const auto& [part, complaint] : mistakes) {
        // A sound part comes first, so the mistake has to be reported as part 2, counted from 1.
        const std::string model = fmt::format(R"({{"parts": [{{"box": 1}}, {}]}})", part);
        EXPECT_THAT([&] { build(model); },
                    ThrowsMessage<Error>(AllOf(HasSubstr("models/thing.json: part 2: "), HasSubstr(complaint))));
    }
}

TEST_F(RenderTest, ABrokenModelIsReadOnlyWhenDrawnAndReportedOnce) {
    log::Capture logged;
    define("models/broken", "{");
    addCamera();
    make(R"({"Model": {"model": "broken"}})");
    // Stepping the world must not read the model; the first collect does that.
    run(0.1f);
    EXPECT_THAT(logged.take(log::Level::Error), testing::IsEmpty());
    collect();
    // The second collect meets the same broken model but must add no second message.
    collect();
    EXPECT_THAT(logged.take(log::Level::Error), testing::ElementsAre(HasSubstr("models/broken.json")));
}

TEST_F(RenderTest, AJointTurnsAboutItsPivotAndCarriesItsChildrenButNotItsMirror) {
    // The box is tiny, so any of its corners can stand for its centre within the tolerance of
    // IsNear.
    define("models/puppet", R"({
        "joints": [{"name": "arm_r", "at": [1, 2, 0], "mirror": true}, {"name": "hand_r", "parent": "arm_r", "mirror": true}],
        "parts": [{"box": 0.001, "at": [1, 1, 0], "joint": "hand_r", "mirror": true}]})");
    addCamera();
    const auto model = make(R"({"position": [0, 0, 5], "Model": {"model": "puppet"}})")->get<Model>();
    // The part hangs 1 below the arm's pivot at (1, 2, 0). Turning by -90 degrees about x swings
    // it to (1, 2, 1), and the node's z of 5 makes that (1, 2, 6). Only the parent joint is
    // turned, so the hand must be carried along.
    model->animatable("arm_r.rotation")[0] = -90;
    // The puppet has no joint of this name; writing to it must leave the pose below as it is.
    model->animatable("tail.rotation")[0] = 30;
    EXPECT_TRUE(model->animatable("arm_r.colour").empty());

    const DrawList list = collect();
    const auto posed = [&](const MeshVertex& vertex) { return list.joints[vertex.joint] * Vec4(vertex.place, 1); };
    EXPECT_THAT(posed(list.models.at(0).mesh->vertices.front()), IsNear(Vec3(1, 2, 6)));
    // The last vertex belongs to the mirrored copy, which has joints of its own and stays at rest.
    EXPECT_THAT(posed(list.models.at(0).mesh->vertices.back()), IsNear(Vec3(-1, 1, 5)));
}

TEST_F(RenderTest, ARayThroughAPointsPixelMeetsThePointFromEitherEndOfTheField) {
    const Handle<Camera> camera = addCamera();
    const Vec3 point(3, 1, 8);
    for (const float heading : {0.0f, 180.0f}) {
        camera->node().setEulerAngles({50, heading, 0});
        // Backs away from the origin along the line of sight, which keeps the origin in the middle
        // of the screen for both headings.
        camera->node().setPosition(camera->node().forward() * -40.0f);
        const Vec3 pixel = camera->worldToScreen(point);
        // The middle is (270, 480), with y growing upwards. The point is right of it and above at
        // heading 0, and left of it and below when seen from the other end.
        EXPECT_EQ(pixel.x > 270, heading == 0);
        EXPECT_EQ(pixel.y > 480, heading == 0);
        const Ray ray = camera->screenToRay(pixel);
        // The pixel's z is the depth from the camera, while the ray starts on the near plane, so
        // that distance is taken off.
        EXPECT_THAT(ray.origin + ray.direction * (pixel.z - camera->nearPlane), IsNear(point));
    }
}

TEST_F(RenderTest, ANarrowWindowKeepsTheCamerasLeastWidth) {
    const Handle<Camera> camera = addCamera();
    camera->minWidth = 20;
    game.setScreenSize({300, 1000});
    // A least width of 20 puts x = 10 on the right edge, at pixel 300. The half height has to grow
    // to about 33.3 for that.
    EXPECT_NEAR(camera->worldToScreen({10, 0, 0}).x, 300, 0.01f);
    game.setScreenSize({1000, 1000});
    // A square window is wide enough already, so the camera's own size counts again.
    EXPECT_FLOAT_EQ(camera->view().halfSize.y, camera->size);
}

TEST_F(RenderTest, ABurstEndsUndrawnWhileAStreamLasts) {
    // The latest particle can last until 0.5 + 1 = 1.5 seconds, so at 1.4 the effect is still
    // alive.
    define("particles/burst", R"({"emitters": [{"count": 5, "delay": 0.5, "life": [0.5, 1]}]})");
    define("particles/stream", R"({"emitters": [{"rate": 10, "life": 1, "shape": "star"}]})");
    const NodeRef burst = make(R"({"ParticleSystem": {"effect": "burst"}})");
    const NodeRef stream = make(R"({"ParticleSystem": {"effect": "stream"}})");
    run(1.4f);
    EXPECT_TRUE(burst->get<ParticleSystem>()->isAlive());
    run(30.05f);
    EXPECT_FALSE(burst->get<ParticleSystem>()->isAlive());
    EXPECT_TRUE(stream->get<ParticleSystem>()->isAlive());
    addCamera();
    constexpr std::size_t kIndicesOfStar = 8 * 3;
    // Ten births a second that live one second make 10 stars at a time, and the finished burst
    // must add nothing.
    EXPECT_EQ(collect().particles.indices.size(), 10 * kIndicesOfStar);
}

TEST_F(RenderTest, ATrailStaysWhereItsNodeHasBeen) {
    define("particles/smoke", R"({"emitters": [{"rate": 20, "life": 1, "size": 0.01, "trail": true}]})");
    addCamera();
    const NodeRef node = make(R"({"ParticleSystem": {"effect": "smoke"}})");
    for (int frame = 1; frame <= 120; ++frame) {
        // The node moves 4 units a second and ends at x = 8 after 120 frames.
        node->setPosition({static_cast<float>(frame) / 15, 0, 0});
        game.step();
    }
    const DrawList list = collect();
    Bounds trail;
    for (const FlatBatch::Vertex& vertex : list.particles.vertices) trail.include(vertex.place);
    // The oldest particle left was born a second ago, at x = 4. Births are 0.05 seconds or 0.2
    // units apart, which the tolerance allows for. Particles that moved with the node would all be
    // at 8.
    EXPECT_NEAR(trail.min.x, 4, 0.25f);
    EXPECT_NEAR(trail.max.x, 8, 0.25f);
}

}  // namespace
}  // namespace platform
