#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "platform/navigation/height_map.h"
#include "platform/physics/solid.h"

class dtNavMesh;
class dtNavMeshQuery;

namespace platform {

struct NavMeshSettings {
    float cellSize = 0.3f;   ///< The grain of the mesh's edges.
    float clearance = 0.3f;  ///< How far an agent's centre keeps from walls and edges.
    float maxSlope = 45;     ///< Degrees.
    float maxStep = 0.4f;    ///< A higher ledge is a cliff.
};

/// Where agents can stand, as convex polygons, and the ways across them (Recast and Detour).
class NavMesh {
public:
    /// A point on the mesh with the polygon it lies in.
    struct Place {
        Vec3 point{0};
        std::uint32_t polygon = 0;
    };

    /// Null when nothing is left to stand on. The ground plan of each obstacle is cut out of the floors.
    static std::unique_ptr<NavMesh> build(std::span<const Triangle> floors, std::span<const Solid* const> obstacles,
                                          const NavMeshSettings& settings);
    ~NavMesh();

    /// The place nearest to a point on the ground plan; none when the point is far from the mesh.
    std::optional<Place> nearest(const Vec3& point) const;
    /// Where a straight walk towards `target` ends, sliding along the edges in its way. For short steps.
    Place slide(const Place& from, const Vec3& target) const;
    /// Whether the straight line stays on the mesh.
    bool isClear(const Place& from, const Vec3& target) const;
    /// The corners to walk through, ending at `to`, or as near to it as one can get.
    std::vector<Vec3> route(const Place& from, const Place& to) const;

private:
    struct Release {
        void operator()(dtNavMesh* mesh) const;
        void operator()(dtNavMeshQuery* query) const;
    };

    explicit NavMesh(std::span<const Triangle> floors);
    Place onFloor(Place place) const;

    HeightMap heights_;
    std::unique_ptr<dtNavMesh, Release> mesh_;
    std::unique_ptr<dtNavMeshQuery, Release> query_;
};

}  // namespace platform
