/*
 * Turns skins into painted vertices and triangles, joins pieces under a move, and lays the
 * finished piece out as a Mesh. Piece::painted makes the vertices, with normals blended by Fans,
 * and gives each triangle a kind. Piece::add keeps that kind while it copies pieces into groups.
 * Piece::sortInto comes last, since it gives the vertices away, and it sorts the triangles by kind
 * into ranges of one index list.
 */
#include "platform/render/mesh_builder.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_inverse.hpp>
#include <map>

#include "platform/render/draw_list.h"
#include "platform/render/noise.h"

namespace platform {
namespace {

using curves::unitOrZero;

constexpr float kSliceLength = 4;
/// What lies wholly farther out than this has slices of its own, which only a wide screen draws.
constexpr float kMiddleHalfWidth = 12.5f;
/// A face is capped when its normal rises at least this much.
constexpr float kCapSlope = 0.6f;
constexpr int kShadowSides = 10;

std::uint8_t toByte(float unit) {
    // Clamped first, so that a value outside 0 to 1 cannot wrap round in the byte.
    return static_cast<std::uint8_t>(std::lround(std::clamp(unit, 0.0f, 1.0f) * 255));
}

glm::i8vec3 packDirection(const Vec3& direction) {
    // Scaled by 127, so that both -1 and 1 fit in a signed byte. A zero direction stays zero.
    return glm::i8vec3(unitOrZero(direction) * 127.0f);
}

/// The faces that meet at each point of a skin.
class Fans {
public:
    // A square cut into two triangles counts 45 + 45 degrees at a corner on the cut and 90 at the
    // others. The clamp keeps acos from giving NaN when rounding takes a cosine past 1.
    explicit Fans(const Skin& skin) : faces_(skin.points.size()) {
        for (const auto& triangle : skin.triangles) {
            for (int corner = 0; corner < 3; ++corner) {
                const Vec3& place = skin.points[triangle[corner]].place;
                const Vec3 next = unitOrZero(skin.points[triangle[(corner + 1) % 3]].place - place);
                const Vec3 last = unitOrZero(skin.points[triangle[(corner + 2) % 3]].place - place);
                // Weighted by angle, a face counts the same however it was cut into triangles.
                faces_[triangle[corner]].push_back(
                    {unitOrZero(glm::cross(next, last)), std::acos(std::clamp(glm::dot(next, last), -1.0f, 1.0f))});
            }
        }
    }

    /// The mean normal of the faces at `point` whose own is at least `likeness` (a cosine) like `normal`.
    Vec3 blend(int point, const Vec3& normal, float likeness) const {
        Vec3 sum(0);
        for (const Face& face : faces_[point]) {
            if (glm::dot(face.normal, normal) >= likeness) sum += face.normal * face.angle;
        }
        // Not of unit length; packDirection sees to that.
        return sum;
    }

private:
    struct Face {
        Vec3 normal;
        float angle;
    };

    std::vector<std::vector<Face>> faces_;
};

MeshVertex paintPoint(const Skin::Point& point, const Finish& finish, bool capped) {
    Paint paint = capped ? *finish.cap : finish.paint;
    if (finish.fade && !capped) paint = mix(paint, *finish.fade, point.along);
    // With a cap the mottling goes on the capped faces only, and without one on everything.
    if (finish.mottle && capped == finish.cap.has_value()) {
        // Sampled in the shape's own space, before any move, so all copies of a part have the same
        // blotches.
        const float blotch = smoothNoise(point.place / finish.mottleSize, finish.seed);
        paint = mix(paint, *finish.mottle, glm::smoothstep(0.3f, 0.7f, blotch));
    }
    const Color& colour = paint.colour;
    return {.place = point.place,
            .joint = finish.joint,
            .colour = {toByte(colour.r), toByte(colour.g), toByte(colour.b),
                       toByte(colour.a * finish.opacity * point.opacity)},
            .side = toByte(paint.side),
            .glow = toByte(finish.glow),
            .sway = toByte(finish.sway * point.along),
            .water = toByte(finish.water)};
}

/// Its column (-1, 0 or 1) and its row.
std::pair<int, int> sliceOf(const Piece& piece, const Piece::Triangle& triangle) {
    Bounds bounds;
    for (const std::uint32_t corner : triangle.corners) bounds.include(piece.vertices[corner].place);
    // Only a triangle wholly beyond the limit leaves the middle: one from x = 12 to 14 stays in
    // column 0, one from 13 to 14 goes to column 1.
    const int column = (bounds.min.x > kMiddleHalfWidth) - (bounds.max.x < -kMiddleHalfWidth);
    // Rounded down rather than towards zero, or the rows on both sides of z = 0 would merge. A
    // centre at z = -1 is in row -1, one at z = 9 in row 2.
    return {column, static_cast<int>(std::floor(bounds.centre().z / kSliceLength))};
}

template <class Wanted>
std::vector<Mesh::Range> appendSlices(const Piece& piece, Mesh& mesh, bool sliced, Wanted wanted) {
    // The map puts the slices in order of column, then of z. Within a slice the triangles keep the
    // piece's order.
    std::map<std::pair<int, int>, std::vector<std::uint32_t>> slices;
    for (const Piece::Triangle& triangle : piece.triangles) {
        if (!wanted(triangle.kind)) continue;
        auto& slice = slices[sliced ? sliceOf(piece, triangle) : std::pair(0, 0)];
        slice.insert(slice.end(), triangle.corners.begin(), triangle.corners.end());
    }
    std::vector<Mesh::Range> ranges;
    for (const auto& [number, indices] : slices) {
        // Taken before the indices are appended, so the old size is where this range starts.
        Mesh::Range& range = ranges.emplace_back(Mesh::Range{mesh.indices.size(), indices.size(), {}});
        for (const std::uint32_t index : indices) range.bounds.include(piece.vertices[index].place);
        mesh.indices.insert(mesh.indices.end(), indices.begin(), indices.end());
    }
    return ranges;
}

Mesh::Range appendWhole(const Piece& piece, Mesh& mesh, Piece::Kind wanted) {
    // Unsliced, all triangles fall into one slice in the order of the file, or into none if no
    // triangle is of this kind.
    const auto ranges = appendSlices(piece, mesh, false, [wanted](Piece::Kind kind) { return kind == wanted; });
    return ranges.empty() ? Mesh::Range{} : ranges.front();
}

}  // namespace

Piece Piece::painted(const Skin& skin, const Finish& finish) {
    // Below any cosine, so that every face at a point counts.
    constexpr float kAnyFace = -2;
    const Fans fans(skin);
    // The small allowance lets faces at exactly the crease angle blend despite rounding. For a
    // faceted finish it leaves about 2.6 degrees, so only faces in nearly the same plane blend.
    const float likeness = std::cos(glm::radians(finish.faceted ? 0 : skin.crease)) - 1e-3f;
    Piece piece;
    // A point becomes several vertices where its faces differ in normal or colour. A cube's corner
    // has three if the crease is below 90 degrees, and one if all its faces blend.
    std::vector<std::vector<std::uint32_t>> versionsOfPoint(skin.points.size());
    const auto vertexFor = [&](int point, const Vec3& faceNormal) {
        MeshVertex vertex = paintPoint(skin.points[point], finish, finish.cap && faceNormal.y >= kCapSlope);
        vertex.normal = packDirection(fans.blend(point, faceNormal, likeness));
        for (const std::uint32_t version : versionsOfPoint[point]) {
            const MeshVertex& known = piece.vertices[version];
            if (known.normal == vertex.normal && known.colour == vertex.colour) return version;
        }
        // Takes in all faces at the point and so is the same for each version of it. That is why
        // the search above need not compare it.
        vertex.swell = packDirection(fans.blend(point, faceNormal, kAnyFace));
        piece.vertices.push_back(vertex);
        return versionsOfPoint[point].emplace_back(static_cast<std::uint32_t>(piece.vertices.size() - 1));
    };
    for (const auto& [a, b, c] : skin.triangles) {
        const Vec3& origin = skin.points[a].place;
        const Vec3 normal = unitOrZero(glm::cross(skin.points[b].place - origin, skin.points[c].place - origin));
        // unitOrZero gives a length of 1 or 0, and 0.5 tells them apart.
        if (glm::length(normal) < 0.5f) continue;  // It has no area.
        const std::array corners{vertexFor(a, normal), vertexFor(b, normal), vertexFor(c, normal)};
        // One see-through corner is enough, since the opacity is shaded across the whole triangle.
        const bool seeThrough = finish.water > 0 || std::ranges::any_of(corners, [&](std::uint32_t corner) {
                                    return piece.vertices[corner].colour.a < 255;
                                });
        const Kind solid = finish.outlined ? Kind::Outlined : Kind::Plain;
        piece.triangles.push_back({corners, seeThrough ? Kind::Translucent : solid});
    }
    return piece;
}

Piece Piece::shadow(const Vec2& radii) {
    // The soft rim takes its width from the shorter radius: radii of (2, 1) give a blur of 0.3
    // around an ellipse of 3.4 by 1.4.
    const float blur = std::min(radii.x, radii.y) * (1 - kShadowCore);
    Skin skin = shapes::patch(shapes::ellipse((radii - blur) * 2.0f, kShadowSides), blur);
    for (Skin::Point& point : skin.points) point.place.y = kShadowLift;
    Finish finish;
    finish.paint.colour = kShadowColour;
    finish.glow = 1;
    Piece piece = painted(skin, finish);
    // The shadow colour's alpha has made these Translucent, and sortInto would put them in the
    // wrong range.
    for (Triangle& triangle : piece.triangles) triangle.kind = Kind::Shadow;
    return piece;
}

void Piece::add(const Piece& other, const Mat4& move) {
    const auto offset = static_cast<std::uint32_t>(vertices.size());
    // The inverse transpose keeps normals upright on their faces when a move stretches unevenly.
    // Its scale does not matter, as packDirection normalises again.
    const glm::mat3 turn = glm::inverseTranspose(glm::mat3(move));
    for (MeshVertex vertex : other.vertices) {
        vertex.place = move * Vec4(vertex.place, 1);
        vertex.normal = packDirection(turn * Vec3(vertex.normal));
        vertex.swell = packDirection(turn * Vec3(vertex.swell));
        vertices.push_back(vertex);
    }
    const bool mirrored = glm::determinant(turn) < 0;
    for (Triangle triangle : other.triangles) {
        for (std::uint32_t& corner : triangle.corners) corner += offset;
        // Mirroring reverses the order of a triangle's corners as seen from outside. Swapping two
        // restores it, so the face still points outwards.
        if (mirrored) std::swap(triangle.corners[1], triangle.corners[2]);
        triangles.push_back(triangle);
    }
}

void Piece::sortInto(Mesh& mesh) && {
    const auto isSolid = [](Kind kind) { return kind == Kind::Outlined || kind == Kind::Plain; };
    // The indices count from the piece's first vertex, so the mesh must have no vertices of its
    // own. Its `scenery` and `outlineWidth` must be set by now.
    mesh.solid = appendSlices(*this, mesh, mesh.scenery, isSolid);
    mesh.shadows = appendSlices(*this, mesh, mesh.scenery, [](Kind kind) { return kind == Kind::Shadow; });
    mesh.translucent = appendWhole(*this, mesh, Kind::Translucent);
    // Appends triangles that are already in `solid` a second time, as a range of their own.
    if (mesh.outlineWidth > 0) mesh.outlined = appendWhole(*this, mesh, Kind::Outlined);
    for (const MeshVertex& vertex : vertices) mesh.bounds.include(vertex.place);
    mesh.vertices = std::move(vertices);
}

}  // namespace platform
