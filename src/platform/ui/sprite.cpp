/*
 * Finds a sprite's source by name and takes from it what layout needs. A portrait's size comes
 * from its completed JSON; a drawing's size and slice borders come from attributes of the SVG
 * root, found by text search instead of parsing. Both ways end in the same size check in load.
 */
#include "platform/ui/sprite.h"

#include <algorithm>
#include <sstream>

#include "platform/assets/named_file.h"
#include "platform/core/error.h"
#include "platform/core/json_values.h"
#include "platform/render/portrait_file.h"

namespace platform::ui {
namespace {

/// The text of an attribute of an SVG document's root element; empty when there is none.
std::istringstream rootAttribute(std::string_view document, std::string_view name) {
    // A document without a root gives npos, which the min turns into an empty string where substr
    // would throw.
    std::string root(document.substr(std::min(document.find("<svg"), document.size())));
    root.erase(std::min(root.find('>'), root.size()));
    std::ranges::replace_if(
        root, [](unsigned char letter) { return letter < ' '; }, ' ');
    // The leading blank keeps "width" from matching inside "stroke-width". Line breaks and tabs
    // were made blanks above so that they count too.
    const std::string opening = fmt::format(" {}=", name);
    const std::size_t at = root.find(opening);
    if (at == std::string::npos) return {};
    // The character before begin is the opening quote, so the value ends at the next quote of the
    // same kind.
    const std::size_t begin = std::min(at + opening.size() + 1, root.size());
    return std::istringstream(root.substr(begin, root.find(root[begin - 1], begin) - begin));
}

void measureDrawing(Sprite& sprite, std::string_view document) {
    // A missing attribute leaves its side at 0, which load refuses.
    rootAttribute(document, "width") >> sprite.size.x;
    rootAttribute(document, "height") >> sprite.size.y;

    std::istringstream sides = rootAttribute(document, "data-slice");
    if (sides.view().empty()) return;
    Insets& slice = sprite.slice;
    // The order is left, top, right, bottom: "8 4 9 6" gives bottomLeft (8, 6) and topRight (9,
    // 4).
    sides >> slice.bottomLeft.x >> slice.topRight.y >> slice.topRight.x >> slice.bottomLeft.y;
    if (!sides || slice.total().x > sprite.size.x || slice.total().y > sprite.size.y) {
        throw Error("{}: data-slice must be \"left top right bottom\", within the sprite's size", sprite.path);
    }
}

}  // namespace

Sprite Sprite::load(Assets& assets, const std::string& name) {
    Sprite sprite;
    sprite.name = name;
    sprite.path = requireFile(assets, "sprites", name);

    if (sprite.isPortrait()) {
        decode(completePortrait(assets, assets.readJson(sprite.path))["size"], sprite.size);
    } else {
        measureDrawing(sprite, assets.read(sprite.path));
    }
    if (sprite.size.x <= 0 || sprite.size.y <= 0) throw Error("{}: the sprite has no width and height", sprite.path);
    return sprite;
}

}  // namespace platform::ui
