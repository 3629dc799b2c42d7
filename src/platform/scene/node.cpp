/*
 * Keeps the tree in which nodes own their children and components, and passes activity and
 * placement down its branches. Activity flags are settled for a whole branch before its components
 * are called, so game code sees them agree. World matrices are marked stale on a change and
 * rebuilt later from the parent's. The scene's root has no parent; parent() and path() hide it,
 * while the code here reaches it through parent_.
 */
#include "platform/scene/node.h"

#include <algorithm>

#include "platform/core/error.h"
#include "platform/core/type_name.h"
#include "platform/scene/actions.h"
#include "platform/scene/world.h"

namespace platform {
namespace {

/// Shared by the worlds of a thread, as the nodes' handles are.
thread_local std::uint64_t placeChangeCount = 0;

}  // namespace

Node::~Node() = default;

std::string Node::path() const {
    // The root's name is left out: a node "handle" in a top node "door" gives "door/handle".
    return parent() ? parent_->path() + '/' + name_ : name_;
}

void Node::setActive(bool active) {
    if (std::exchange(active_, active) != active) refreshActivity();
}

void Node::destroy() {
    // The flag keeps a node that is destroyed twice from being queued twice.
    if (!std::exchange(doomed_, true)) world().scene().doomedNodes_.emplace_back(this);
}

bool Node::isDoomed() const {
    return doomed_ || (parent_ && parent_->isDoomed());
}

NodeRef Node::parent() const {
    // A top node's parent_ is the root, which has no parent itself; callers get null instead.
    return parent_ && parent_->parent_ ? parent_ : nullptr;
}

void Node::setParent(NodeRef parent) {
    Node& adopter = parent ? *parent : world().scene().root();
    // Checked before anything changes, so a refused move leaves the tree as it was. A node counts
    // as within itself, so it cannot become its own parent either.
    if (adopter.isWithin(*this)) throw Error("\"{}\" cannot become a child of its own descendant", path());
    noteMove();
    std::unique_ptr<Node> self = detach();
    adopter.children_.push_back(std::move(self));
    parent_ = &adopter;
    invalidateMatrix();
    // Comes last because it may call game code, which must find the node fully in its new place.
    refreshActivity();
}

// Keeps the world position and rotation, which are read before the parent changes. The local scale
// stays as it is, so the size may change under a scaled parent.
void Node::setParentInPlace(NodeRef parent) {
    const Vec3 worldPosition = position();
    const Quat worldRotation = rotation();
    setParent(parent);
    setPosition(worldPosition);
    setRotation(worldRotation);
}

// The caller must keep the returned pointer, since it is now the node's sole owner, and must set
// parent_ again. The root cannot be detached.
std::unique_ptr<Node> Node::detach() {
    const auto place = parent_->children_.begin() + siblingIndex();
    std::unique_ptr<Node> self = std::move(*place);
    parent_->children_.erase(place);
    parent_ = nullptr;
    return self;
}

NodeRef Node::child(int index) const {
    if (index >= 0 && index < childCount()) return children_[index].get();
    return NodeRef::missing(fmt::format("\"{}\" has no child number {}", path(), index));
}

std::vector<NodeRef> Node::children() const {
    std::vector<NodeRef> all;
    all.reserve(children_.size());
    for (const auto& child : children_) all.emplace_back(child.get());
    return all;
}

int Node::siblingIndex() const {
    const auto& siblings = parent_->children_;
    return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<Node>::get) - siblings.begin());
}

void Node::setSiblingIndex(int index) {
    Node* holder = parent_;
    std::unique_ptr<Node> self = detach();
    // The index counts places among the other siblings, as the node is already out: moving a to 2
    // in a, b, c, d gives b, c, a, d.
    holder->children_.insert(holder->children_.begin() + std::clamp(index, 0, holder->childCount()), std::move(self));
    parent_ = holder;
}

NodeRef Node::find(std::string_view path) const {
    // A handle grants what the node's own handle would; constness does not reach through the tree.
    Node* node = const_cast<Node*>(this);
    for (std::string_view rest = path; node && !rest.empty();) {
        const std::string_view step = rest.substr(0, rest.find('/'));
        // Drops the step and its slash; the last step has no slash, hence the limit. "../lamp"
        // goes to the parent, then to its child "lamp".
        rest.remove_prefix(std::min(step.size() + 1, rest.size()));
        if (step == "..") {
            node = node->parent_;
        } else if (step != ".") {
            const auto found = std::ranges::find(node->children_, step, &Node::name_);
            node = found == node->children_.end() ? nullptr : found->get();
        }
    }
    // The root may be passed through, so "../lamp" works from a top node, but a path that ends
    // there is a miss. An empty path gives the node itself.
    if (node && node->parent_) return node;
    return NodeRef::missing(this->path().insert(0, "\"").append("\" has no \"").append(path).append("\""));
}

bool Node::isWithin(const Node& ancestor) const {
    return this == &ancestor || (parent_ && parent_->isWithin(ancestor));
}

Component& Node::attach(std::unique_ptr<Component> component) {
    // Just links the two; no life-cycle call is made here.
    component->node_ = this;
    return *components_.emplace_back(std::move(component));
}

std::string Node::describeMissing(const std::type_info& type) const {
    return '"' + path() + "\" has no " + typeName(type);
}

bool Node::send(std::string_view action, const Json& argument) {
    return offer(action, &argument);
}

bool Node::answers(std::string_view action) const {
    return offer(action, nullptr);
}

bool Node::offer(std::string_view action, const Json* argument) const {
    Actions actions(action, argument);
    // Goes by index because an action may attach components and so move the list's storage. The
    // search does not stop at a match: when two components list the name, both run.
    for (std::size_t i = 0; i < components_.size(); ++i) {
        Component& component = *components_[i];
        guarded(component, [&] { component.expose(actions); });
    }
    // Found is set before the action runs, so an action that throws still counts as answered.
    return actions.found_;
}

void Node::refreshActivity() {
    // Compares with the parent, so it must not be called on the root. Under an inactive parent,
    // switching a node on ends here.
    if (activeInScene_ == (active_ && parent_->activeInScene_)) return;
    updateActiveFlags();
    refreshComponents();
}

void Node::updateActiveFlags() {
    activeInScene_ = active_ && parent_->activeInScene_;
    for (const auto& child : children_) child->updateActiveFlags();
}

// The two walks below call game code, which may add components and move nodes: hence the indices and copies.

void Node::refreshComponents() {
    for (std::size_t i = 0; i < components_.size(); ++i) components_[i]->refresh();
    for (const NodeRef& child : children()) {
        // A child that is switched off itself was inactive before and stays so; its branch has
        // nothing to be told.
        if (child->active_) child->refreshComponents();
    }
}

void Node::retireComponents() {
    for (std::size_t i = 0; i < components_.size(); ++i) components_[i]->retire();
    for (const NodeRef& child : children()) {
        // A child that game code has meanwhile moved elsewhere is spared.
        if (child->parent_ == this) child->retireComponents();
    }
}

void Node::setLocalPosition(Vec3 position) {
    noteMove();
    localPosition_ = position;
    invalidateMatrix();
}

void Node::setLocalRotation(Quat rotation) {
    noteMove();
    localRotation_ = rotation;
    invalidateMatrix();
}

void Node::setLocalScale(Vec3 scale) {
    noteMove();
    localScale_ = scale;
    invalidateMatrix();
}

void Node::setPosition(Vec3 position) {
    // The parent's scale counts too: under a parent at x = 10 scaled by 2, world x = 14 becomes
    // local 2.
    setLocalPosition(parent() ? parent_->toLocal(position) : position);
}

Quat Node::rotation() const {
    // Multiplied from the rotations alone, as a matrix would mix in the scales.
    return parent() ? parent_->rotation() * localRotation_ : localRotation_;
}

void Node::setRotation(Quat rotation) {
    setLocalRotation(parent() ? glm::inverse(parent_->rotation()) * rotation : rotation);
}

void Node::lookAt(Vec3 point) {
    const Vec3 direction = directionOf(point - position());
    if (direction != Vec3(0)) setRotation(lookRotation(direction));
}

Vec3 Node::toLocal(Vec3 worldPoint) const {
    const Vec3 local(glm::inverse(worldMatrix()) * Vec4(worldPoint, 1));
    // A node scaled to nothing has no inverse; every point of it is its origin.
    return isFinite(local) ? local : Vec3(0);
}

// Climbs past nodes whose local transform is the identity, since their world matrix equals their
// parent's, and marks those it passes. The climb ends at the root at the latest.
const Node& Node::placeGiver() const {
    const Node* node = this;
    while (node->parent_ && node->localPosition_ == Vec3(0) && node->localRotation_ == Quat(1, 0, 0, 0) &&
           node->localScale_ == Vec3(1)) {
        node->isPlacedByParent_ = true;
        node = node->parent_;
    }
    return *node;
}

std::uint64_t Node::placeChanges() {
    return placeChangeCount;
}

void Node::placeMoves() {
    ++placeChangeCount;
}

void Node::invalidateMatrix() {
    // Below a stale node everything is stale already.
    if (std::exchange(matrixIsStale_, true)) return;
    for (const auto& child : children_) child->invalidateMatrix();
}

void Node::rebuildMatrix() const {
    Mat4 local = glm::mat4_cast(localRotation_);
    // Scaling the columns applies scale before rotation, and the position comes last. With scale
    // 2, a quarter turn about z and position (5, 0, 0), the point (1, 0, 0) goes to (5, 2, 0).
    for (int axis = 0; axis < 3; ++axis) local[axis] *= localScale_[axis];
    local[3] = Vec4(localPosition_, 1);
    // Asks through worldMatrix() because the parent's stored matrix may itself be stale.
    worldMatrix_ = parent_ ? parent_->worldMatrix() * local : local;
    matrixIsStale_ = false;
}

}  // namespace platform
