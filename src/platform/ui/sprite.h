#pragma once

#include <memory>
#include <string>

#include "platform/ui/box.h"

namespace platform {
class Assets;
}

namespace platform::ui {

/// A picture of `sprites/`, as far as layout needs to know it. Only a device ever turns it into pixels.
struct Sprite {
    /// Use `assets.load<Sprite>(name)` to share it. Throws an Error when it is missing or has no size.
    static Sprite load(Assets& assets, const std::string& name);

    bool isSliced() const { return slice.total() != Vec2(0); }
    /// Described as posed models in JSON, where other sprites are drawings in SVG.
    bool isPortrait() const { return path.ends_with(".json"); }

    std::string name;
    /// Of its source among the assets.
    std::string path;
    /// Its native size, in layout units.
    Vec2 size{0};
    /// The borders that keep their size when it is stretched.
    Insets slice;
};

using SpriteRef = std::shared_ptr<const Sprite>;

}  // namespace platform::ui
