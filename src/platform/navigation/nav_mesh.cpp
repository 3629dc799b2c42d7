/*
 * Answers where agents can stand and walk by joining Detour's queries with the exact heights of
 * the floors. Detour finds the polygon and the spot on the ground plan, and onFloor then corrects
 * the height of that place. A route tries the straight line first and searches for a path only
 * when that is blocked; its corners do not pass through onFloor.
 */
#include "platform/navigation/nav_mesh.h"

#include <recastnavigation/DetourNavMesh.h>
#include <recastnavigation/DetourNavMeshQuery.h>

#include <array>

namespace platform {
namespace {

constexpr int kMaxPolygons = 256;
constexpr int kMaxCorners = 32;
constexpr int kMaxSlidePolygons = 16;

/// Tall enough for a flyer set down on the ground to find the air above it.
constexpr float kSearchHeight = 12;
constexpr float kSearchWidth = 6;

const dtQueryFilter kAnyPolygon;

}  // namespace

void NavMesh::Release::operator()(dtNavMesh* mesh) const {
    dtFreeNavMesh(mesh);
}

void NavMesh::Release::operator()(dtNavMeshQuery* query) const {
    dtFreeNavMeshQuery(query);
}

NavMesh::NavMesh(std::span<const Triangle> floors)
    : heights_(floors), mesh_(dtAllocNavMesh()), query_(dtAllocNavMeshQuery()) {}

// Members go in reverse order, so the query is freed before the mesh it points to.
NavMesh::~NavMesh() = default;

std::optional<NavMesh::Place> NavMesh::nearest(const Vec3& point) const {
    if (!isFinite(point)) return std::nullopt;
    // The search starts at floor height. With the floor at 3, a point at 20 is 17 away and is
    // turned down, while a point over no floor keeps its own height and passes.
    const Vec3 level = onFloor({point}).point;
    if (std::abs(level.y - point.y) > kSearchHeight) return std::nullopt;

    // Most points asked about are on the mesh already, and a narrow search is much cheaper.
    for (const float width : {0.f, kSearchWidth}) {
        const Vec3 reach(width, kSearchHeight, width);
        Place place;
        query_->findNearestPoly(&level.x, &reach.x, &kAnyPolygon, &place.polygon, &place.point.x);
        // With no width the search can still return a polygon whose bounding box alone reaches the
        // point. Its nearest point then lies elsewhere on the plan, and the wide search decides
        // instead.
        const bool isOver = place.point.x == point.x && place.point.z == point.z;
        if (place.polygon != 0 && (isOver || width > 0)) return onFloor(place);
    }
    return std::nullopt;
}

NavMesh::Place NavMesh::slide(const Place& from, const Vec3& target) const {
    std::array<dtPolyRef, kMaxSlidePolygons> crossed{};
    int count = 0;
    Vec3 end = from.point;
    query_->moveAlongSurface(from.polygon, &from.point.x, &target.x, &kAnyPolygon, &end.x, crossed.data(), &count,
                             kMaxSlidePolygons);
    // The last polygon crossed is the one that holds the end point. A failed query crosses none,
    // and the walker stays where it is.
    return count > 0 ? onFloor({end, crossed[static_cast<std::size_t>(count) - 1]}) : from;
}

bool NavMesh::isClear(const Place& from, const Vec3& target) const {
    constexpr float kWholeWay = 0.999f;
    dtRaycastHit hit{};
    const dtStatus status = query_->raycast(from.polygon, &from.point.x, &target.x, &kAnyPolygon, 0, &hit);
    // Detour sets t to FLT_MAX when no wall is met. A wall in the last thousandth is let pass,
    // which is 0.01 on a line of 10.
    return dtStatusSucceed(status) && hit.t >= kWholeWay;
}

std::vector<Vec3> NavMesh::route(const Place& from, const Place& to) const {
    if (isClear(from, to.point)) return {to.point};

    std::array<dtPolyRef, kMaxPolygons> polygons;
    int polygonCount = 0;
    // If the goal cannot be reached, the path ends at the polygon nearest to it, and the last
    // corner below is the goal clamped to that polygon.
    query_->findPath(from.polygon, to.polygon, &from.point.x, &to.point.x, &kAnyPolygon, polygons.data(), &polygonCount,
                     kMaxPolygons);
    if (polygonCount == 0) return {};

    std::array<Vec3, kMaxCorners> corners;
    int cornerCount = 0;
    query_->findStraightPath(&from.point.x, &to.point.x, polygons.data(), polygonCount, &corners[0].x, nullptr, nullptr,
                             &cornerCount, kMaxCorners);
    // One corner is only the start, so there is nowhere to go. A full buffer yields the first 31
    // corners after it.
    if (cornerCount < 2) return {};
    return {corners.begin() + 1, corners.begin() + cornerCount};  // The first corner is `from` itself.
}

NavMesh::Place NavMesh::onFloor(Place place) const {
    place.point.y = heights_.heightAt(place.point.x, place.point.z).value_or(place.point.y);
    return place;
}

}  // namespace platform
