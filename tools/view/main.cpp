// A picture of any piece of content, without playing the game up to it.

#include <algorithm>
#include <cmath>

#include "apps/component_types.h"
#include "options.h"
#include "platform/animation/animator.h"
#include "platform/assets/named_file.h"
#include "platform/core/log.h"
#include "platform/device/device.h"
#include "platform/device/portrait.h"
#include "platform/render/camera.h"
#include "platform/render/lighting.h"
#include "platform/render/renderer.h"
#include "platform/render/stage.h"
#include "platform/scene/template.h"
#include "platform/scene/world.h"

namespace view {
namespace {

using namespace platform;

constexpr float kBattleWidth = 23.6f;
constexpr float kBattlePitch = 50;
constexpr float kFrame = 1.0f / 60;
constexpr Color kGrass{0.62f, 0.76f, 0.36f, 1};

/// Cuts `text` at `mark` and returns what followed it.
std::string cutOff(std::string& text, char mark) {
    const std::size_t place = text.find(mark);
    if (place == std::string::npos) return "";
    std::string rest = text.substr(place + 1);
    text.resize(place);
    return rest;
}

// One THING of the command line. The "@" is cut first, because a state may bring a ":" of its own:
// "model:x@run:0.5" splits into "model:x" and "run:0.5", which give kind "model", name "x", state
// "run" and fraction 0.5. A number after "@", as in "x@2", is an age and leaves the state empty.
// Without a ":" before the "@", the text is the name and the kind stays empty.
struct Thing {
    explicit Thing(std::string text) {
        state = cutOff(text, '@');
        fraction = Json(cutOff(state, ':')).asFloat();
        if (Json::parse(state).isNumber()) age = Json(std::exchange(state, "")).asFloat();
        child = cutOff(text, '/');
        name = cutOff(text, ':');
        (name.empty() ? name : kind) = text;
    }

    std::string kind, name, child, state;
    float fraction = 0;
    std::optional<float> age;
};

/// The rest of the template stays asleep, so a troop's looks can be seen without a battle around it.
NodeRef makeChildOnly(World& world, const Thing& thing) {
    const NodeRef wings = world.createNode("wings");
    wings->setActive(false);
    const NodeRef child = world.instantiate(thing.name, wings)->find(thing.child);
    // Leaving the inactive node is what lets the child wake; the rest of the template stays below
    // it.
    child->setParent({});
    return child;
}

// An empty kind means a template. For a model or a particle effect, a template with that single
// component is written here. A "scene" that compose did not take off the front ends in the error.
NodeRef make(World& world, const Thing& thing) {
    if (thing.kind.empty()) return thing.child.empty() ? world.instantiate(thing.name) : makeChildOnly(world, thing);
    Json description;
    if (thing.kind == "model") {
        description.edit("Model").set("model", thing.name).set("material", "blue");
    } else if (thing.kind == "particles") {
        description.edit("ParticleSystem").set("effect", thing.name).set("material", "blue");
    } else {
        throw Error("unknown kind of thing \"{}\"", thing.kind);
    }
    return world.instantiate(Template::parse(world.assets(), thing.name, description.dump()));
}

/// Freezes every animator that has the thing's state, and skips its blend.
void holdAnimators(const Node& node, const Thing& thing) {
    for (const Handle<Animator>& animator : node.getAllBelow<Animator>()) {
        if (animator->controller().stateNamed(thing.state) < 0) continue;
        // The blends are cleared in a copy, so that the controller the animator had keeps its own.
        auto unblended = std::make_shared<AnimatorController>(animator->controller());
        for (AnimatorController::State& state : unblended->states) state.blend = 0;
        animator->setController(unblended);
        animator->play(thing.state, thing.fraction);
        animator->setSpeed(0);
    }
}

void addCamera(World& world, const Options& options, bool inScene) {
    const NodeRef node = world.createNode("view_camera");
    node->setEulerAngles({options.pitch.value_or(kBattlePitch), options.heading.value_or(0), 0});
    // Backing away along its own view keeps the looked-at point in the middle of the picture,
    // whatever the pitch and heading.
    node->setPosition(options.look.value_or(kUp) - node->forward() * 100.0f);
    const Handle<Camera> camera = node->add<Camera>();
    camera->size = 0;
    camera->minWidth =
        options.width.value_or(inScene ? kBattleWidth : options.gap * static_cast<float>(options.columns));
    if (!world.findComponent<Lighting>()) node->add<Lighting>()->light.backdrop = kGrass;
}

void place(Node& node, int index, int count, const Options& options) {
    // Rounded up: 5 things in 3 columns take 2 rows. Cells are counted from the middle of the
    // grid, so index 4, in column 1 and row 1, gets (1 - 1, 1 - 0.5) = (0, 0.5).
    const int rows = (count + options.columns - 1) / options.columns;
    const int columns = std::min(count, options.columns);
    const Vec2 cell = Vec2(index % columns, index / columns) - Vec2(columns - 1, rows - 1) / 2.0f;
    const Quat camera = fromEuler({options.pitch.value_or(kBattlePitch), options.heading.value_or(0), 0});
    const Vec3 centre = options.look.value_or(Vec3(0)) * Vec3(1, 0, 1);
    // Rows are a gap apart on the screen, whatever the camera's pitch.
    const float foreshortening = std::max(-(camera * kForward).y, 0.05f);
    // At a pitch of 50 degrees the foreshortening is about 0.77, so a gap of 4 becomes some 5.2 on
    // the ground. The floor of 0.05 keeps a level camera from dividing by zero.
    const Vec3 away = glm::cross(camera * kRight, kUp) / foreshortening;
    node.setPosition(node.position() + centre + (camera * kRight * cell.x - away * cell.y) * options.gap);
    // This replaces the thing's own rotation, which a turn of 0 leaves alone.
    if (options.turn != 0) node.setEulerAngles({0, options.turn, 0});
}

// Runs the world for the longest of --seconds and the ages. `left` counts the frames down, and a
// thing with an age is made when just that many are left, so that all reach their ages at the same
// last step. With ages of 0.5 and 0.2 the run takes 30 frames, and the second thing appears when
// 12 are left. A thing without an age is there from the first frame.
void compose(World& world, const Options& options, std::vector<Thing> things) {
    const bool inScene = things.front().kind == "scene";
    if (inScene) {
        world.loadSceneNow(things.front().name);
        things.erase(things.begin());
    }
    float seconds = options.seconds;
    for (const Thing& thing : things) seconds = std::max(seconds, thing.age.value_or(0));
    // At least one frame, or an age of 0 would match no value of `left` and its thing would never
    // be made.
    const auto framesOf = [](float time) { return std::max(1L, std::lround(time / kFrame)); };

    for (long left = framesOf(seconds); left > 0; --left) {
        for (int i = 0; i < std::ssize(things); ++i) {
            if (left != framesOf(things[i].age.value_or(seconds))) continue;
            const NodeRef node = make(world, things[i]);
            place(*node, i, static_cast<int>(things.size()), options);
            holdAnimators(*node, things[i]);
        }
        // This comes after the first frame's things are made, so that a path may lead to a node of
        // theirs.
        if (left == framesOf(seconds)) {
            for (const auto& [path, active] : options.switches) world.find(path)->setActive(active);
        }
        world.step(kFrame);
    }
    Stage& stage = world.service<Stage>();
    // Set after the last step, to reach the renderers that appeared during the run too.
    if (!options.material.empty())
        stage.renderers.forEach([&](Renderer& shown) { shown.setMaterial(options.material); });
    if (options.asksForCamera() || !stage.camera()) addCamera(world, options, inScene);
}

device::Bitmap portraitSheet(World& world, const Options& options, const std::vector<Thing>& things) {
    std::vector<device::Bitmap> portraits;
    // The kind is not looked at again: once the first thing is a portrait, each name is read as
    // one.
    for (const Thing& thing : things) {
        portraits.push_back(readNamedFile(world.assets(), "sprites", thing.name,
                                          [](const Json& source) { return device::renderPortrait(source); }));
    }
    return device::Bitmap::sheet(portraits, options.columns);
}

void run(const Options& options) {
    device::Device device({.width = options.size.x, .height = options.size.y, .offscreen = true});
    World world;
    duskwend::registerComponentTypes(world.componentTypes());
    world.setScreenSize(options.size);
    const std::vector<Thing> things(options.things.begin(), options.things.end());
    if (things.front().kind == "portrait") return portraitSheet(world, options, things).savePng(options.out);
    compose(world, options, things);
    device.capture(world, options.out);
}

}  // namespace
}  // namespace view

int main(int argc, char** argv) {
    try {
        view::run(view::Options::parse(std::span(argv, argc).subspan(1)));
        return 0;
    } catch (const std::exception& failure) {
        platform::log::error("{}", failure.what());
        return 1;
    }
}
