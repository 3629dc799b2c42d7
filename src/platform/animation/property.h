#pragma once

#include <span>

#include "platform/scene/node.h"

namespace platform {

/// One thing in the scene that a track can write: part of a node's transform, its switch, or numbers of a component.
class Property {
public:
    /// Finds "path:property" from `origin`. Throws an Error when there is no such thing.
    Property(const Node& origin, std::string_view address);

    Vec4 read() const;
    /// Does nothing once the node or component is gone.
    void write(Vec4 value) const;

private:
    enum class Kind { Position, Rotation, Scale, Active, Numbers };

    Kind kind_ = Kind::Numbers;
    NodeRef node_;
    Handle<Component> component_;
    std::span<float> numbers_;
};

}  // namespace platform
