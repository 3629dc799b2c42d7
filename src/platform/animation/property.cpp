/*
 * Resolves an address once and from then on reads and writes its target as a Vec4, whatever the
 * kind. Node and component are held through handles that are checked at each access, so a target
 * that is gone reads as 0 and ignores writes.
 */
#include "platform/animation/property.h"

#include <algorithm>
#include <array>

#include "platform/core/error.h"
#include "platform/core/type_name.h"

namespace platform {

Property::Property(const Node& origin, std::string_view address) {
    const std::size_t colon = address.find(':');
    // Without a colon, npos + 1 wraps round to 0, so the whole address is the name.
    const std::string_view name = address.substr(colon + 1);
    node_ = *origin.find(colon == std::string_view::npos ? "" : address.substr(0, colon));

    constexpr std::array<std::string_view, 4> kOfNode = {"position", "rotation", "scale", "active"};
    // The names must stand in the order of Kind. A name not among them gives index 4, which is
    // Numbers.
    kind_ = static_cast<Kind>(std::ranges::find(kOfNode, name) - kOfNode.begin());
    if (kind_ != Kind::Numbers) return;

    const std::size_t dot = name.find('.');
    for (const auto& component : node_->components()) {
        const Component& each = *component;
        if (typeName(typeid(each)) != name.substr(0, dot)) continue;
        component_ = component.get();
        numbers_ = component->animatable(name.substr(dot + 1));
    }
    // The values travel in a Vec4, so four numbers are the most. A component that was not found
    // leaves the span empty and ends here too.
    if (numbers_.empty() || numbers_.size() > 4) throw Error("\"{}\" has no \"{}\" to animate", node_->path(), name);
}

Vec4 Property::read() const {
    Vec4 value(0);
    if (!node_) return value;
    switch (kind_) {
        case Kind::Position: return {node_->localPosition(), 0};
        case Kind::Rotation: {
            // As the shortest turn, so that blending to rest never goes the long way round.
            const Vec3 angles = toEuler(node_->localRotation());
            // An angle of 350 becomes -10. The edge lies a little above 180, so that a half turn
            // with a rounding error keeps its sign.
            return {angles - 360.0f * glm::step(Vec3(180.5f), angles), 0};
        }
        case Kind::Scale: return {node_->localScale(), 0};
        case Kind::Active: return Vec4(node_->isActive() ? 1 : 0);
        case Kind::Numbers:
            if (component_) std::ranges::copy(numbers_, &value[0]);
    }
    return value;
}

void Property::write(Vec4 value) const {
    Node* node = node_.get();
    if (!node) return;
    switch (kind_) {
        case Kind::Position: return node->setLocalPosition(value);
        case Kind::Rotation: return node->setLocalRotation(fromEuler(value));
        case Kind::Scale: return node->setLocalScale(value);
        // While blending between off and on, the switch flips halfway.
        case Kind::Active: return node->setActive(value.x >= 0.5f);
        case Kind::Numbers:
            if (component_) std::copy_n(&value[0], numbers_.size(), numbers_.begin());
    }
}

}  // namespace platform
