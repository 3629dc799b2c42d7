/*
 * Builds a table of named paints from JSON and looks colours up in it. Each value in an object of
 * colours goes through paint(), which resolves it against what the table holds by then, so a
 * palette must be added before colours that refer to its names.
 */
#include "platform/render/palette.h"

#include "platform/assets/named_file.h"
#include "platform/scene/fields.h"

namespace platform {

Palette Palette::load(Assets& assets, const std::string& name) {
    return readNamedFile(assets, "palettes", name, [&](const Json& content) {
        if (!content.isObject()) throw Error("a palette is an object of colours");
        Palette palette;
        palette.add(assets, content);
        return palette;
    });
}

void Palette::add(Assets& assets, const Json& source) {
    if (source.isString()) add(*assets.load<Palette>(source.asString()));
    for (const Json& item : source.items()) add(assets, item);
    for (const auto& [name, value] : source.members()) paints_[name] = paint(value);
}

void Palette::add(const Palette& other) {
    for (const auto& [name, paint] : other.paints_) paints_[name] = paint;
}

Paint Palette::paint(const Json& value) const {
    const std::string name = value.asString();
    // Looked up first, so a palette may redefine even the side names.
    if (const auto found = paints_.find(name); found != paints_.end()) return found->second;
    if (name == "side") return {{0, 0, 0, 1}, 1};
    // A side channel of 1 gives 0.42 + 0.58 = 1, and one of 0 stays at 0.42.
    if (name == "side_light") return {{0.42f, 0.42f, 0.42f, 1}, 0.58f};
    if (name == "side_dark") return {{0, 0, 0.04f, 1}, 0.7f};
    Paint plain;
    if (!value.isString() || !decode(value, plain.colour)) throw Error("unknown colour {}", value.dump());
    return plain;
}

std::optional<Paint> Palette::read(Fields& fields, std::string_view key) const {
    if (!fields.has(key)) return std::nullopt;
    return paint(fields.take(key));
}

}  // namespace platform
