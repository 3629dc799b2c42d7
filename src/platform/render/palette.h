#pragma once

#include <map>
#include <optional>
#include <string>

#include "platform/core/json.h"
#include "platform/core/math.h"

namespace platform {

class Assets;
class Fields;

/// A colour to which some of a material's side colour is added when it is drawn.
struct Paint {
    Color on(const Vec3& sideColour) const { return colour + Color(sideColour * side, 0); }

    Color colour{1};
    float side = 0;
};

inline Paint mix(const Paint& from, const Paint& to, float amount) {
    return {glm::mix(from.colour, to.colour, amount), glm::mix(from.side, to.side, amount)};
}

/// Colours by name. Every palette knows "side", "side_light" and "side_dark".
class Palette {
public:
    /// `palettes/<name>.json`.
    static Palette load(Assets& assets, const std::string& name);

    /// Adds a palette by its name, an object of colours, or a list of both. Later colours replace earlier ones.
    void add(Assets& assets, const Json& source);
    /// Adds the colours of `other`, replacing those of the same name.
    void add(const Palette& other);
    void set(const std::string& name, const Paint& paint) { paints_[name] = paint; }

    /// A name or "#rrggbb[aa]". Throws an Error for anything else.
    Paint paint(const Json& value) const;
    /// Nothing when the field is absent.
    std::optional<Paint> read(Fields& fields, std::string_view key) const;

private:
    std::map<std::string, Paint> paints_;
};

}  // namespace platform
