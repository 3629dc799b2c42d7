/*
 * Drives one game frame by frame and holds its scene, clock, input and services. step() fixes the
 * order in which systems, components and scheduled work run, while loadScene() and quit() only
 * leave a note that step() acts on at its start and its end. Provided services that are also
 * systems are listed in systems_, and run() takes them through each phase. The constructor,
 * step(), tellAll() and the destructor make their world the thread's current one, which is what
 * world() returns.
 */
#include "platform/scene/world.h"

#include <atomic>

#include "platform/assets/assets.h"
#include "platform/core/error.h"
#include "platform/core/log.h"
#include "platform/scene/component_types.h"
#include "platform/scene/template.h"
#include "platform/time/scheduler.h"

namespace platform {
namespace {

/// The worlds of this thread; the last is the current one.
thread_local std::vector<World*> worlds;

// Keeps one failing piece of work from ending the frame. Only std::exception is caught; anything
// else passes through.
template <class Work>
void logFailure(Work&& work) {
    try {
        work();
    } catch (const std::exception& failure) {
        log::error("{}", failure.what());
    }
}

}  // namespace

// The list is per thread, so a thread that has made no world gets the Error even while another
// thread has one.
World& world() {
    if (worlds.empty()) throw Error("there is no world");
    return *worlds.back();
}

World::World(std::uint64_t seed) : random_(seed), scheduler_(std::make_unique<Scheduler>(clock_)) {
    makeCurrent();
}

World::~World() {
    makeCurrent();
    // Set before the teardown, so that farewells and service destructors can already see it
    // through hasQuit().
    hasQuit_ = true;
    // A farewell may ask for a singleton and so bring it back.
    while (scene_.root().childCount() > 0) scene_.clear(true);
    scheduler_->sweep();
    while (!ownedServices_.empty()) {
        // Taken off the list before it dies, at the end of this pass. A service that its
        // destructor brings into being is appended and destroyed by a later pass.
        const std::shared_ptr<void> last = std::move(ownedServices_.back());
        ownedServices_.pop_back();
    }
    // Done last, so world() still finds this world during the teardown; afterwards the one before
    // it is current again.
    std::erase(worlds, this);
}

void World::makeCurrent() {
    std::erase(worlds, this);
    worlds.push_back(this);
}

void World::step(double seconds) {
    makeCurrent();
    clock_.beginFrame(seconds);
    runPendingLoad();
    run(Phase::Receive);
    input_.beginFrame();
    run(Phase::Input);
    scene_.runStarts();
    // Runs as often as the owed time allows: with 0.05 s owed and a step of 0.02 s it runs twice,
    // and 0.01 s carries over.
    while (clock_.nextFixedStep()) {
        scene_.runFixedUpdates();
        run(Phase::Contacts);
        scene_.runStarts();
    }
    scene_.runUpdates();
    scheduler_->runDue();
    scene_.runStarts();
    run(Phase::Agents);
    run(Phase::Animation);
    // So that what this frame has spawned is never drawn before it has set itself up.
    scene_.runStarts();
    run(Phase::Layout);
    scheduler_->runEndOfFrame();
    scene_.runDestruction();
    scheduler_->sweep();
    run(Phase::Send);
    if (quitting_ && !hasQuit_) {
        tellAll([](Component& component) { component.onApplicationQuit(); });
        hasQuit_ = true;
    }
}

void World::run(Phase phase) {
    // Goes by index and rereads the size because a system may provide another while it runs. That
    // one is appended and still gets this phase.
    for (std::size_t i = 0; i < systems_.size(); ++i) {
        if (systems_[i]) logFailure([&] { systems_[i]->run(phase); });
    }
}

Assets& World::assets() {
    return service<Assets>();
}

ComponentTypes& World::componentTypes() {
    return service<ComponentTypes>();
}

NodeRef World::createNode(std::string name, NodeRef parent) {
    Node& node = scene_.createDormant(std::move(name), parent ? *parent : scene_.root());
    scene_.activate(node);
    return node;
}

NodeRef World::instantiate(const Template& source, NodeRef parent) {
    Node& node = source.build(scene_, parent ? *parent : scene_.root());
    scene_.activate(node);
    return node;
}

NodeRef World::instantiate(const std::string& templateName, NodeRef parent) {
    return instantiate(*assets().load<Template>(templateName), parent);
}

NodeRef World::instantiateAt(const Template& source, Vec3 position, Quat rotation) {
    Node& node = source.build(scene_, scene_.root());
    node.setLocalPosition(position);
    node.setLocalRotation(rotation);
    scene_.activate(node);
    return node;
}

SceneLoad World::loadScene(std::string name) {
    // Dropping the previous name expires the SceneLoad that watched it, so an overtaken load
    // counts as done.
    pendingScene_ = std::make_shared<const std::string>(std::move(name));
    SceneLoad load;
    load.state_ = pendingScene_;
    return load;
}

void World::runPendingLoad() {
    // The member is emptied first, so a load requested during this one waits for the next frame.
    // The local pointer keeps isDone() false until the load has ended or failed.
    if (const auto name = std::exchange(pendingScene_, nullptr)) logFailure([&] { loadSceneNow(*name); });
}

void World::loadSceneNow(const std::string& name) {
    // Read first: a scene that is not there must not cost the player the one they have.
    const Template source = Template::loadScene(assets(), name);
    scene_.clear(false);
    sceneName_ = name;
    for (const NodeRef& node : source.buildChildren(scene_)) scene_.activate(*node);
}

template <class Tell>
void World::tellAll(Tell&& tell) {
    makeCurrent();
    for (const Handle<Component>& component : scene_.root().getAllBelow<Component>()) {
        if (component->node().isActiveInScene()) guarded(*component, [&] { tell(*component); });
    }
}

void World::setFocused(bool focused) {
    if (std::exchange(focused_, focused) == focused) return;
    tellAll([&](Component& component) { component.onApplicationFocus(focused); });
}

void World::setPaused(bool paused) {
    if (std::exchange(paused_, paused) == paused) return;
    tellAll([&](Component& component) { component.onApplicationPause(paused); });
}

void World::quit(int exitCode) {
    // The first call decides: quit(2) followed by quit(0) leaves 2.
    if (!std::exchange(quitting_, true)) exitCode_ = exitCode;
}

std::size_t World::nextServiceId() {
    static std::atomic<std::size_t> count;
    return count++;
}

void World::storeService(std::size_t id, void* service, std::shared_ptr<void> owner) {
    // Ids are shared by all worlds, so this one may skip some: storing id 5 in a table of 3 grows
    // it to 6, and the gaps are null, meaning not made.
    if (id >= services_.size()) services_.resize(id + 1);
    services_[id] = service;
    // The entry is cleared before its service dies, so that an older service's destructor cannot reach it.
    ownedServices_.emplace_back(service, [this, id, owner = std::move(owner)](void* dying) mutable {
        // After a replacement the entry already holds the newer service and is left alone.
        if (services_[id] == dying) services_[id] = nullptr;
        owner.reset();
    });
}

void World::replaceSystem(System* old, System* replacement) {
    // Blanked rather than erased, so that positions stay valid for a run() in progress.
    if (old) std::ranges::replace(systems_, old, nullptr);
    if (replacement) systems_.push_back(replacement);
}

std::string World::describeMissing(const std::type_info& type) {
    return "the scene has no " + typeName(type);
}

void World::throwNotProvided(const std::type_info& type) {
    throw Error("the world has not been given a {}", typeName(type));
}

}  // namespace platform
