#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/core/json.h"
#include "platform/core/math.h"
#include "platform/scene/component.h"

namespace platform {

/// An object of the scene: a named place in the tree that carries components. The world makes nodes
/// (World::createNode, World::instantiate) and owns them.
class Node final : public Object {
public:
    ~Node() override;

    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    /// The names from the top of the scene down to this node, joined by slashes.
    std::string path() const;
    const std::string& tag() const { return tag_; }
    void setTag(std::string tag) { tag_ = std::move(tag); }
    int layer() const { return layer_; }
    void setLayer(int layer) { layer_ = layer; }

    /// The node's own switch.
    bool isActive() const { return active_; }
    /// Whether the node and all its ancestors are switched on.
    bool isActiveInScene() const { return activeInScene_; }
    void setActive(bool active);

    /// Removes the node and all below it at the end of the frame. Until then it works and is found as before.
    void destroy();
    /// Whether `destroy` was called on this node or an ancestor.
    bool isDoomed() const;
    /// Lets a top-level node outlive scene loads.
    void keepAcrossScenes() { keptAcrossScenes_ = true; }

    // The tree

    /// Absent for a top-level node.
    NodeRef parent() const;
    /// Becomes the last child of `parent` (absent: top-level), keeping its local transform.
    void setParent(NodeRef parent);
    /// The same, but staying where it is in the world.
    void setParentInPlace(NodeRef parent);
    int childCount() const { return static_cast<int>(children_.size()); }
    /// Absent when out of range.
    NodeRef child(int index) const;
    /// A copy, so the tree may change while it is walked.
    std::vector<NodeRef> children() const;
    /// No copy, for the walks of every frame; the tree must not change meanwhile.
    const std::vector<std::unique_ptr<Node>>& childNodes() const { return children_; }
    int siblingIndex() const;
    /// Clamped to the siblings there are.
    void setSiblingIndex(int index);
    /// A descendant by slash path, active or not. ".." is the parent, and "." or "" the node itself.
    NodeRef find(std::string_view path) const;
    /// Whether this is `ancestor` or lies below it.
    bool isWithin(const Node& ancestor) const;

    // Components

    /// Adds a component, which wakes at once if the node is active.
    template <class T>
    Handle<T> add() {
        auto made = std::make_unique<T>();
        Handle<T> handle(made.get());
        attach(std::move(made)).refresh();
        return handle;
    }

    /// The first component that is a T.
    template <class T>
    Handle<T> get() const {
        if (T* found = tryGet<T>()) return found;
        return Handle<T>::missing(describeMissing(typeid(T)));
    }

    /// The same as a pointer that may be null: quicker where absence is common. T may be any interface.
    template <class T>
    T* tryGet() const {
        for (const auto& component : components_) {
            if (auto* found = dynamic_cast<T*>(component.get())) return found;
        }
        return nullptr;
    }

    /// The T on this node or its nearest ancestor that has one.
    template <class T>
    Handle<T> getAbove() const {
        for (const Node* node = this; node; node = node->parent_) {
            if (T* found = node->tryGet<T>()) return found;
        }
        return Handle<T>::missing(describeMissing(typeid(T)));
    }

    /// Every T on this node and below it, active or not, parents first.
    template <class T>
    std::vector<Handle<T>> getAllBelow() const {
        std::vector<Handle<T>> all;
        collect(all);
        return all;
    }

    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    /// Runs the named action on every component here that exposes it; false when none does.
    bool send(std::string_view action, const Json& argument = {});
    /// Whether `send` would reach anything.
    bool answers(std::string_view action) const;

    // Transform. The plain names are in world space.

    const Vec3& localPosition() const { return localPosition_; }
    void setLocalPosition(Vec3 position);
    const Quat& localRotation() const { return localRotation_; }
    void setLocalRotation(Quat rotation);
    const Vec3& localScale() const { return localScale_; }
    void setLocalScale(Vec3 scale);

    Vec3 position() const { return Vec3(worldMatrix()[3]); }
    void setPosition(Vec3 position);
    Quat rotation() const;
    void setRotation(Quat rotation);
    Vec3 eulerAngles() const { return toEuler(rotation()); }
    void setEulerAngles(Vec3 degrees) { setRotation(fromEuler(degrees)); }
    Vec3 forward() const { return rotation() * kForward; }
    /// Turns its forward to a point; stays as it is when it stands on the point.
    void lookAt(Vec3 point);

    /// From the node's own space to the world.
    const Mat4& worldMatrix() const {
        if (matrixIsStale_) rebuildMatrix();
        return worldMatrix_;
    }
    /// This node, or the nearest ancestor whose world matrix is this node's because all below it on the way stand just
    /// where their parents do: a troop's trigger volumes and their holder are placed by the troop. Contacts place
    /// hundreds of volumes a step, and every node they need not touch spares a trip to memory. The answer holds for
    /// as long as `placeChanges` stays the same.
    const Node& placeGiver() const;
    /// Moves on whenever a node that `placeGiver` passed over is moved against its parent or gets another parent.
    static std::uint64_t placeChanges();
    Vec3 toWorld(Vec3 localPoint) const { return Vec3(worldMatrix() * Vec4(localPoint, 1)); }
    Vec3 toLocal(Vec3 worldPoint) const;

private:
    friend class Scene;
    friend class Template;

    explicit Node(std::string name) : name_(std::move(name)) {}

    Component& attach(std::unique_ptr<Component> component);
    /// Leaves the parent and hands over its ownership.
    std::unique_ptr<Node> detach();
    /// Brings the flags of this subtree up to date, and then tells its components.
    void refreshActivity();
    void updateActiveFlags();
    void refreshComponents();
    void retireComponents();
    bool offer(std::string_view action, const Json* argument) const;
    void invalidateMatrix();
    void rebuildMatrix() const;
    /// Called when the node's own transform or its parent changes.
    void noteMove() {
        if (std::exchange(isPlacedByParent_, false)) placeMoves();
    }
    static void placeMoves();
    std::string describeMissing(const std::type_info& type) const;

    template <class T>
    void collect(std::vector<Handle<T>>& all) const {
        for (const auto& component : components_) {
            if (auto* found = dynamic_cast<T*>(component.get())) all.emplace_back(found);
        }
        for (const auto& child : children_) child->collect(all);
    }

    std::string name_;
    std::string tag_;
    int layer_ = 0;
    bool active_ = true;
    bool activeInScene_ = false;
    bool doomed_ = false;
    bool keptAcrossScenes_ = false;
    mutable bool matrixIsStale_ = true;
    /// `placeGiver` passed over it, and so a move of it must be told.
    mutable bool isPlacedByParent_ = false;

    /// Top-level nodes hang from the scene's hidden root, the only node without a parent.
    Node* parent_ = nullptr;
    std::vector<std::unique_ptr<Node>> children_;
    std::vector<std::unique_ptr<Component>> components_;

    Vec3 localPosition_{0};
    Quat localRotation_{1, 0, 0, 0};
    Vec3 localScale_{1};
    mutable Mat4 worldMatrix_{1};
};

}  // namespace platform
