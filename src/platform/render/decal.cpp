/*
 * Draws flat marks on the ground: a filled disc or box with an optional edge line, a fading
 * surround and, for discs, turning dashes. `configure` reads the settings, and `collect` turns
 * them into coloured rings in the draw list's ground marks. Dashes are added after the figure and
 * take the place of its solid edge line.
 */
#include "platform/render/decal.h"

#include "platform/render/draw_list.h"
#include "platform/scene/fields.h"

namespace platform {
namespace {

constexpr int kDiscSides = 48;
/// About a pixel of a battle: edges blur over this width in place of being jagged.
constexpr float kSoftness = 0.04f;
/// The part of the way from one dash to the next that is drawn, and the straight pieces it is drawn in.
constexpr float kDashLength = 0.62f;
constexpr int kDashPieces = 3;

Color withOpacity(const Color& colour, float opacity) {
    // Multiplies the opacity already there: a colour at 0.5 with 0.4 comes out at 0.2.
    return colour * Color(1, 1, 1, opacity);
}

}  // namespace

void Decal::collect(DrawList& list) {
    // Both outlines are built once and shared by all decals.
    static const std::vector<Vec2> kDisc = circleOutline(kDiscSides);
    static const std::vector<Vec2> kBox{{-1, -1}, {-1, 1}, {1, 1}, {1, -1}};
    const Mat4& toWorld = node().worldMatrix();
    const FlatBatch::Frame frame{toWorld[3], toWorld[0], toWorld[2]};
    const std::vector<Vec2>& outline = shape == Shape::Disc ? kDisc : kBox;
    const auto shown = [&](const Paint& of) { return of.on(material().side) * shownTint(); };

    // The lower limit keeps `inner - kSoftness` above zero when the edge is as wide as the radius.
    const Vec2 inner = glm::max(radius - edge, kSoftness * 2);
    const Color middle = withOpacity(shown(paint), fill.x);
    const Color rim = withOpacity(shown(paint), fill.y);
    const Color line = shown(edgePaint.value_or(paint));
    // Without a solid line the rim colour runs out to the full radius, which also leaves a ground
    // for the dashes.
    const Color solidLine = edge > 0 && dashes == 0 ? line : rim;
    // With no surround the blur ends in the same colour at zero opacity, so only its strength
    // fades and not its hue.
    const Color beyond = outside > 0 ? shown(outsidePaint) : withOpacity(solidLine, 0);
    // With radius 5, edge 0.5 and no surround the rings lie at 0, 2.475, 4.46, 4.5, 5 and 5.04,
    // the last one twice.
    list.groundMarks.addFigure(frame, outline,
                               {{0, middle},
                                {inner * 0.55f, middle},
                                {inner - kSoftness, rim},
                                {inner, solidLine},
                                {radius, solidLine},
                                {radius + kSoftness, beyond},
                                {radius + kSoftness + outside, withOpacity(beyond, 0)}});
    if (dashes > 0 && shape == Shape::Disc) addDashes(list, line);
}

// Needs `dashes` above zero, which `collect` checks, as the period is divided by it. Eight dashes
// give a period of 45 degrees: three pieces of 9.3 make a dash of 27.9 and leave a gap of 17.1.
void Decal::addDashes(DrawList& list, const Color& colour) const {
    const float period = 360.0f / static_cast<float>(dashes);
    const float piece = period * kDashLength / kDashPieces;
    const auto at = [&](float degrees, float inset) {
        // Angles start at the node's z axis and grow towards x. Scaling by the radius before
        // `toWorld` lets the dashes follow the node's turning and scale.
        const Vec2 point = Vec2(std::sin(glm::radians(degrees)), std::cos(glm::radians(degrees))) * (radius - inset);
        return node().toWorld({point.x, 0, point.y});
    };
    for (int i = 0; i < dashes * kDashPieces; ++i) {
        const int dash = i / kDashPieces;
        const float from =
            spin * list.time + period * static_cast<float>(dash) + piece * static_cast<float>(i % kDashPieces);
        list.groundMarks.addQuad({at(from, edge), at(from, 0), at(from + piece, 0), at(from + piece, edge)}, colour);
    }
}

void Decal::configure(Fields& fields) {
    Renderer::configure(fields);
    const Palette plain;
    fields.read("shape", shape, {"disc", "box"});
    fields.read("radius", radius);
    paint = plain.read(fields, "color").value_or(paint);
    fields.read("fill", fill);
    fields.read("edge", edge);
    // Unlike the other two paints this one is emptied when the field is absent, and `collect` then
    // falls back to `paint`.
    edgePaint = plain.read(fields, "edgeColor");
    fields.read("dashes", dashes);
    fields.read("spin", spin);
    fields.read("outside", outside);
    outsidePaint = plain.read(fields, "outsideColor").value_or(outsidePaint);
}

}  // namespace platform
