/*
 * Does the geometry of one frame: turns a View into a clip matrix, tells whether a ball or a box
 * is in the picture, and fills a FlatBatch with unlit triangles. Figures come from addFigure,
 * which lays scaled loops of an outline into the batch's vertex and index lists. addShadow gives
 * it a circle, after asking the view whether the shadow can be seen.
 */
#include "platform/render/draw_list.h"

#include <cmath>
#include <glm/gtc/constants.hpp>

namespace platform {
namespace {

glm::u8vec4 premultiplied(const Color& colour, float glow) {
    const Vec4 plain = glm::clamp(colour, 0.0f, 1.0f);
    // At alpha 0.5, white becomes 128 in all four bytes. A glow of 1 takes the alpha byte to 0, so
    // the colour only adds light. The 0.5 at the end rounds to the nearest byte.
    return glm::u8vec4(Vec4(Vec3(plain), 1 - glow) * plain.a * 255.0f + 0.5f);
}

}  // namespace

Mat4 View::worldToClip() const {
    const float halfDepth = (farPlane - nearPlane) / 2;
    const Vec3 centre = eye + forward * (nearPlane + halfDepth);
    // Measures the distance from the centre in half extents. With planes at -100 and 300 the
    // centre is at depth 100, so they land on -1 and 1.
    const auto row = [&](const Vec3& axis, float half) { return Vec4(axis, -glm::dot(axis, centre)) / half; };
    return glm::transpose(Mat4(row(right, halfSize.x), row(up, halfSize.y), row(forward, halfDepth), {0, 0, 0, 1}));
}

bool View::sees(const Vec3& centre, float radius) const {
    return std::abs(glm::dot(centre - eye, right)) <= halfSize.x + radius &&
           std::abs(glm::dot(centre - eye, up)) <= halfSize.y + radius;
}

bool View::sees(const Bounds& bounds, const Mat4& toWorld) const {
    constexpr float kRoomToSway = 0.5f;
    const Vec3 offset = Vec3(toWorld * Vec4(bounds.centre(), 1)) - eye;
    const auto within = [&](const Vec3& axis, float half) {
        // The axis is taken into the model's space, where the box is straight. Its absolute parts
        // times the half size give the box's reach along it.
        const float reach = glm::dot(glm::abs(axis * glm::mat3(toWorld)), bounds.size() / 2.0f);
        return std::abs(glm::dot(offset, axis)) <= half + reach + kRoomToSway;
    };
    return within(right, halfSize.x) && within(up, halfSize.y);
}

void FlatBatch::addFigure(const Frame& frame, std::span<const Vec2> outline, std::initializer_list<Band> bands,
                          float glow) {
    const auto sides = static_cast<std::uint32_t>(outline.size());
    std::uint32_t inner = 0;
    std::uint32_t innerCount = 0;
    for (const Band& band : bands) {
        const glm::u8vec4 colour = premultiplied(band.colour, glow);
        const auto outer = static_cast<std::uint32_t>(vertices.size());
        // A band of scale 0 is a single point, from which the next loop is filled as a fan.
        const std::uint32_t count = band.scale.x > 0 ? sides : 1;
        for (const Vec2& point : outline.first(count)) {
            vertices.push_back(
                {frame.centre + frame.x * point.x * band.scale.x + frame.y * point.y * band.scale.y, colour});
        }
        // The first band has nothing inside it to join, and a strip that is clear on both sides is
        // left out.
        const bool shows =
            innerCount > 0 && count > 1 && (band.colour.a > 0 || vertices[inner].colour != glm::u8vec4(0));
        for (std::uint32_t i = 0; shows && i < sides; ++i) {
            const std::uint32_t next = (i + 1) % sides;
            indices.insert(indices.end(), {inner + i % innerCount, outer + i, outer + next});
            if (innerCount > 1) indices.insert(indices.end(), {inner + i, outer + next, inner + next});
        }
        inner = outer;
        innerCount = count;
    }
}

void FlatBatch::addQuad(const std::array<Vec3, 4>& corners, const Color& colour) {
    const auto first = static_cast<std::uint32_t>(vertices.size());
    for (const Vec3& corner : corners) vertices.push_back({corner, premultiplied(colour, 0)});
    indices.insert(indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
}

std::vector<Vec2> circleOutline(int sides) {
    std::vector<Vec2> outline;
    for (int side = 0; side < sides; ++side) {
        const float angle = glm::two_pi<float>() * static_cast<float>(side) / static_cast<float>(sides);
        outline.emplace_back(std::sin(angle), std::cos(angle));
    }
    return outline;
}

void DrawList::addShadow(const Mat4& toWorld, const Vec2& radii, const Color& colour, bool inTheAir) {
    static const std::vector<Vec2> kOutline = circleOutline(12);
    Vec3 centre = toWorld[3];
    if (inTheAir) centre.y = light.groundLevel;
    // The shadow turns with the model but stays level when the model tips over.
    const float scale = glm::length(Vec3(toWorld[0]));
    const float heading = std::atan2(-toWorld[0].z, toWorld[0].x);
    const Vec3 across(std::cos(heading), 0, -std::sin(heading));
    const FlatBatch::Frame frame{centre, across * radii.x * scale, Vec3(-across.z, 0, across.x) * radii.y * scale};
    if (!view.sees(centre, std::max(radii.x, radii.y) * scale)) return;
    // One middle point and two loops of 12 make 25 vertices: a fan of 12 triangles, then a ring of
    // 24 that fades to nothing.
    groundMarks.addFigure(frame, kOutline, {{0, colour}, {kShadowCore, colour}, {1, Vec4(0)}});
}

}  // namespace platform
