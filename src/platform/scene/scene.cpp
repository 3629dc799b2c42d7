/*
 * Carries components from their first start through the per-frame calls to a farewell and their
 * release. runStarts fills the two rounds that runRound walks, and runDestruction takes the doomed
 * out of them before it frees anything, because the rounds hold plain pointers. These passes must
 * follow one another: a start or a destruction run from inside a round's callback would change the
 * vector being walked.
 */
#include "platform/scene/scene.h"

#include <algorithm>

#include <fmt/core.h>

namespace platform {
namespace {

// Looks at all siblings before going deeper, but then finishes one branch before the next: with
// A/x/T and B/T, a search for T from their parent returns A/x/T.
const Node* findNamed(const Node& parent, std::string_view name) {
    for (const auto& child : parent.childNodes()) {
        if (child->name() == name) return child.get();
    }
    for (const auto& child : parent.childNodes()) {
        if (const Node* found = findNamed(*child, name)) return found;
    }
    return nullptr;
}

}  // namespace

Scene::Scene() : root_(new Node("")) {
    root_->activeInScene_ = true;
}

Node& Scene::createDormant(std::string name, Node& parent) {
    Node& node = *parent.children_.emplace_back(new Node(std::move(name)));
    node.parent_ = &parent;
    return node;
}

// Commits to the first node that bears the first name: if "a/b" meets an "a" without a "b", no
// other "a" is tried.
NodeRef Scene::find(std::string_view path) const {
    const std::size_t slash = path.find('/');
    const Node* first = findNamed(*root_, path.substr(0, slash));
    if (!first) return NodeRef::missing(fmt::format("the scene has no \"{}\"", path));
    return first->find(slash == std::string_view::npos ? "" : path.substr(slash + 1));
}

void Scene::runStarts() {
    // A start may spawn more, and those start in the same pass.
    for (std::size_t i = 0; i < unstarted_.size(); ++i) {
        Component* component = unstarted_[i].get();
        // The order of the tests matters: a component that is not live leaves the list with
        // `started_` still false, and a second entry for a started one is skipped.
        if (!component || !component->live_ || std::exchange(component->started_, true)) continue;
        fixedUpdating_.emplace_back(component);
        updating_.emplace_back(component);
        guarded(*component, [&] { component->start(); });
    }
    unstarted_.clear();
}

void Scene::runRound(Round& round, void (Component::*callback)(), bool Component::*hasNoWork) {
    // Nothing joins a round while it runs: what this round makes starts afterwards.
    bool isThinning = false;
    for (Component* component : round) {
        if (component->live_) guarded(*component, [&] { (component->*callback)(); });
        // Read after the callback, so that a flag set during the call counts at once. The erasing
        // pass is spared while no flag is set.
        isThinning = isThinning || component->*hasNoWork;
    }
    if (isThinning) std::erase_if(round, [&](const Component* component) { return component->*hasNoWork; });
}

void Scene::runDestruction() {
    if (doomedNodes_.empty() && doomedComponents_.empty()) return;

    // Everything says goodbye before anything is freed, so that each farewell still sees a whole scene.
    for (std::size_t nodes = 0, components = 0; nodes < doomedNodes_.size() || components < doomedComponents_.size();) {
        // Both sizes are read anew at each step, so whatever a farewell dooms gets its own
        // farewell in this loop.
        if (components < doomedComponents_.size()) {
            if (Component* component = doomedComponents_[components++].get()) component->retire();
        } else if (Node* node = doomedNodes_[nodes++].get()) {
            node->retireComponents();
        }
    }
    std::vector<const Component*> freed;
    for (const Handle<Component>& component : doomedComponents_) {
        if (const Component* doomed = component.get()) freed.push_back(doomed);
    }
    leaveRounds(freed);
    // The list is emptied before anything is freed, so the loop walks a vector that nobody else
    // can reach.
    for (const Handle<Component>& component : std::exchange(doomedComponents_, {})) {
        if (Component* doomed = component.get()) {
            std::erase_if(doomed->node().components_, [&](const auto& held) { return held.get() == doomed; });
        }
    }
    for (const NodeRef& node : std::exchange(doomedNodes_, {})) {
        if (!node) continue;
        // Once more, for whatever a farewell has added below it.
        node->retireComponents();
        freed.clear();
        collectComponents(*node, freed);
        leaveRounds(freed);
        // The ownership that `detach` returns is dropped here, which frees the node and all below
        // it.
        node->detach();
    }
}

void Scene::collectComponents(const Node& node, std::vector<const Component*>& all) {
    for (const auto& component : node.components_) all.push_back(component.get());
    for (const auto& child : node.children_) collectComponents(*child, all);
}

// Sorts the caller's vector, so that each member of a round costs one binary search.
void Scene::leaveRounds(std::vector<const Component*>& freed) {
    std::ranges::sort(freed);
    const auto isFreed = [&freed](const Component* component) { return std::ranges::binary_search(freed, component); };
    std::erase_if(fixedUpdating_, isFreed);
    std::erase_if(updating_, isFreed);
}

void Scene::clear(bool includingKept) {
    for (const auto& node : root_->children_) {
        if (includingKept || !node->keptAcrossScenes_) node->destroy();
    }
    runDestruction();
}

}  // namespace platform
