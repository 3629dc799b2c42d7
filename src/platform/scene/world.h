#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/random.h"
#include "platform/scene/input.h"
#include "platform/scene/scene.h"
#include "platform/scene/system.h"
#include "platform/time/clock.h"

namespace platform {

class Assets;
class ComponentTypes;
class Scheduler;
class Template;

/// A scene load in progress.
class SceneLoad {
public:
    /// Also true when the load has failed, or a later one has taken its place.
    bool isDone() const { return state_.expired(); }

private:
    friend class World;

    std::weak_ptr<const void> state_;
};

/// Everything that one running game consists of: the scene, the clock, the random source, the input and every service.
/// A program has one world; a test makes one, steps it and throws it away.
///
/// Code reaches the current world through `world()`. A world is current from its making, and while it is stepped; where
/// a test has several side by side, `makeCurrent` chooses between them.
class World {
public:
    explicit World(std::uint64_t seed = 1);
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    void makeCurrent();

    /// Runs one frame that took so many real seconds.
    void step(double seconds = 1.0 / 60);

    Clock& clock() { return clock_; }
    /// For the rules alone. What only decorates keeps a Random of its own, so that drawing cannot change a battle.
    Random& random() { return random_; }
    Input& input() { return input_; }
    Assets& assets();
    ComponentTypes& componentTypes();
    Scene& scene() { return scene_; }
    Scheduler& scheduler() { return *scheduler_; }

    /// In pixels.
    Vec2 screenSize() const { return screenSize_; }
    void setScreenSize(Vec2 size) { screenSize_ = size; }

    // Nodes. An absent parent means the top of the scene.

    NodeRef createNode(std::string name, NodeRef parent = {});
    /// Makes and wakes a copy of a template. Broken content throws an Error and leaves nothing behind.
    NodeRef instantiate(const Template& source, NodeRef parent = {});
    NodeRef instantiate(const std::string& templateName, NodeRef parent = {});
    /// At the top of the scene, in place before it wakes.
    NodeRef instantiateAt(const Template& source, Vec3 position, Quat rotation = {1, 0, 0, 0});

    /// A node anywhere in the scene by name, or by a path that starts with such a name.
    NodeRef find(std::string_view path) const { return scene_.find(path); }

    /// The first T in the scene, active or not.
    template <class T>
    Handle<T> findComponent() {
        const std::vector<Handle<T>> all = scene_.root().getAllBelow<T>();
        return all.empty() ? Handle<T>::missing(describeMissing(typeid(T))) : all.front();
    }

    /// Replaces every node that is not kept across scenes with `scenes/<name>.json`, at the start of the next frame.
    SceneLoad loadScene(std::string name);
    /// The same at once, for a program's first scene and for tests. Not from inside a frame.
    void loadSceneNow(const std::string& name);
    const std::string& sceneName() const { return sceneName_; }

    // Services: the world's one T. They are destroyed after all nodes, last made first.

    /// Made on first use. Where T is an interface it must have been provided, unless it names a `T::Default` to make.
    template <class T>
    T& service() {
        if (T* existing = findService<T>()) return *existing;
        if constexpr (requires { typename T::Default; }) {
            return provide<T>(std::make_shared<typename T::Default>());
        } else if constexpr (std::is_default_constructible_v<T>) {
            return provide<T>(std::make_shared<T>());
        } else {
            throwNotProvided(typeid(T));
        }
    }

    /// Null unless it has been made or provided.
    template <class T>
    T* findService() const {
        const std::size_t id = serviceId<T>();
        return id < services_.size() ? static_cast<T*>(services_[id]) : nullptr;
    }

    /// Sets or replaces the world's T. A replaced one lives on until the world ends, but is no longer run.
    template <class T, class Made>
    Made& provide(std::shared_ptr<Made> made) {
        Made& result = *made;
        if constexpr (std::is_polymorphic_v<T>) {
            replaceSystem(dynamic_cast<System*>(findService<T>()), dynamic_cast<System*>(made.get()));
        }
        storeService(serviceId<T>(), static_cast<T*>(made.get()), made);
        return result;
    }

    // The application around the world

    void setFocused(bool focused);
    void setPaused(bool paused);
    /// Ends the program after this frame; components are told first.
    void quit(int exitCode = 0);
    /// True once the frame in which `quit` was called has ended, and while the world is being destroyed.
    bool hasQuit() const { return hasQuit_; }
    int exitCode() const { return exitCode_; }

private:
    template <class T>
    static std::size_t serviceId() {
        static const std::size_t id = nextServiceId();
        return id;
    }
    static std::size_t nextServiceId();
    static std::string describeMissing(const std::type_info& type);
    [[noreturn]] static void throwNotProvided(const std::type_info& type);
    void storeService(std::size_t id, void* service, std::shared_ptr<void> owner);
    void replaceSystem(System* old, System* replacement);

    void run(Phase phase);
    void runPendingLoad();
    template <class Tell>
    void tellAll(Tell&& tell);

    Clock clock_;
    Random random_;
    Input input_;
    Scene scene_;
    std::unique_ptr<Scheduler> scheduler_;
    Vec2 screenSize_{540, 960};

    std::vector<void*> services_;
    std::vector<std::shared_ptr<void>> ownedServices_;
    std::vector<System*> systems_;

    std::string sceneName_;
    std::shared_ptr<const std::string> pendingScene_;
    bool focused_ = true;
    bool paused_ = false;
    bool quitting_ = false;
    bool hasQuit_ = false;
    int exitCode_ = 0;
};

/// The current world. Throws an Error when there is none.
World& world();

}  // namespace platform
