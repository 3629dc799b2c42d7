#pragma once

#include <memory>
#include <vector>

#include "platform/scene/node.h"

namespace platform {

/// The tree of nodes and the book-keeping of their life cycle. The world drives it; game code has no need of it.
class Scene {
public:
    Scene();

    /// The hidden node from which the top-level nodes hang.
    Node& root() { return *root_; }

    /// A new last child of `parent`. It is not active in the scene until `activate` has been called on it or above.
    Node& createDormant(std::string name, Node& parent);
    void activate(Node& node) { node.refreshActivity(); }
    /// Removes a dormant node at once.
    void discard(Node& node) { node.detach(); }

    /// The node whose name is the path's first step, top-level nodes first, and from there the rest of the path.
    NodeRef find(std::string_view path) const;

    void runStarts();
    /// Call every started, live component that has such work, in the order in which they started.
    void runFixedUpdates() { runRound(fixedUpdating_, &Component::fixedUpdate, &Component::hasNoFixedUpdate_); }
    void runUpdates() { runRound(updating_, &Component::update, &Component::hasNoUpdate_); }
    void runDestruction();
    /// Destroys the top-level nodes now: all of them, or those that are not kept across scenes.
    void clear(bool includingKept);

private:
    friend class Component;
    friend class Node;

    /// Plain pointers: the round is walked every frame, and a handle would cost a second trip to memory for each
    /// component. The doomed leave the rounds before they are freed.
    using Round = std::vector<Component*>;

    void runRound(Round& round, void (Component::*callback)(), bool Component::*hasNoWork);
    static void collectComponents(const Node& node, std::vector<const Component*>& all);
    /// Takes the components that are about to be freed out of the rounds.
    void leaveRounds(std::vector<const Component*>& freed);

    std::unique_ptr<Node> root_;
    std::vector<Handle<Component>> unstarted_;
    Round fixedUpdating_;
    Round updating_;
    std::vector<NodeRef> doomedNodes_;
    std::vector<Handle<Component>> doomedComponents_;
};

}  // namespace platform
