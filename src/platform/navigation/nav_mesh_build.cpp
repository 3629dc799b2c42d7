// Recast's pipeline: floors become voxels, the voxels one can stand on become regions, and regions become polygons.

#include <recastnavigation/DetourNavMesh.h>
#include <recastnavigation/DetourNavMeshBuilder.h>
#include <recastnavigation/DetourNavMeshQuery.h>
#include <recastnavigation/Recast.h>

#include <algorithm>
#include <cmath>

#include "platform/navigation/nav_mesh.h"

namespace platform {
namespace {

constexpr float kCellHeight = 0.1f;
constexpr int kHeadroomCells = 10;
constexpr float kMaxEdgeErrorCells = 1.f;
constexpr int kMaxEdgeCells = 40;
// Counted in cells, so the area depends on cellSize: at 0.3 an isolated patch under 16 cells, or
// 1.44 square units, is dropped. Regions under 400 cells are merged into a neighbour where
// possible.
constexpr int kSmallestIslandCells = 16;
constexpr int kSmallestRegionCells = 400;
// Bounds a path search. When the nodes run out, Detour settles for the path to the nearest polygon
// it has reached.
constexpr int kSearchNodes = 1024;

template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

// Carries one build through its stages: voxelise fills open_, cutOut blocks parts of it, trace
// turns the rest into polygons_, and load hands those to Detour. Each stage reads what the earlier
// ones left, so the order is fixed. The settings are held by reference and must outlive the
// builder.
class Builder {
public:
    explicit Builder(const NavMeshSettings& settings)
        : settings_(settings), stepCells_(static_cast<int>(std::lround(settings.maxStep / kCellHeight))) {}

    bool voxelise(std::span<const Triangle> floors) {
        Bounds bounds;
        for (const auto& [a, b, c] : floors) {
            for (const Vec3& corner : {a, b, c}) bounds.include(corner, settings_.cellSize);
        }
        int width = 0, depth = 0;
        rcCalcGridSize(&bounds.min.x, &bounds.max.x, settings_.cellSize, &width, &depth);
        const Owned<rcHeightfield> voxels(rcAllocHeightfield(), rcFreeHeightField);
        if (!rcCreateHeightfield(&context_, *voxels, width, depth, &bounds.min.x, &bounds.max.x, settings_.cellSize,
                                 kCellHeight)) {
            return false;
        }

        const float leastUpright = std::cos(glm::radians(settings_.maxSlope));
        for (const Triangle& triangle : floors) {
            const Vec3 normal = triangle.normal();
            // Multiplying by the length works for a normal of any size and avoids a division by
            // zero. At 45 degrees the factor is 0.707: a normal of (3, 4, 0) passes with 4 > 3.54,
            // and (4, 3, 0) is too steep.
            const bool isWalkable = normal.y > leastUpright * glm::length(normal);
            // Steep triangles are drawn too, as closed area. Left out, they would let the ground
            // beneath them count as topmost.
            rcRasterizeTriangle(&context_, &triangle.a.x, &triangle.b.x, &triangle.c.x,
                                isWalkable ? RC_WALKABLE_AREA : RC_NULL_AREA, *voxels, stepCells_);
        }
        // This has to come before the compact heightfield, which takes over only the spans that
        // are still walkable.
        keepTopmost(*voxels);
        return rcBuildCompactHeightfield(&context_, kHeadroomCells, stepCells_, *voxels, *open_);
    }

    void cutOut(const Solid& obstacle) {
        // The range reaches one step past both ends, so that floor slightly below or above the
        // obstacle is cut as well: from 1 to 3 with a step of 0.4 it is 0.6 to 3.4.
        const float low = obstacle.bounds().min.y - settings_.maxStep;
        const float high = obstacle.bounds().max.y + settings_.maxStep;
        for (const Triangle& triangle : obstacle.triangles()) {
            // Seen from above, the upward faces already cover the ground plan; walls have no area
            // there and undersides would only repeat it.
            if (triangle.normal().y <= 0) continue;
            const std::array corners{triangle.a, triangle.b, triangle.c};
            rcMarkConvexPolyArea(&context_, &corners[0].x, 3, low, high, RC_NULL_AREA, *open_);
        }
        for (const Hull& hull : obstacle.hulls()) {
            if (!hull.isRound()) continue;
            const Vec3 foot(hull.points[0].x, low, hull.points[0].z);
            rcMarkCylinderArea(&context_, &foot.x, hull.radius, high - low, RC_NULL_AREA, *open_);
        }
    }

    bool trace() {
        const Owned<rcContourSet> contours(rcAllocContourSet(), rcFreeContourSet);
        // Rounded up so that the clearance is not cut short: 0.5 over cells of 0.3 becomes 2
        // cells, or 0.6.
        const int clearanceCells = static_cast<int>(std::ceil(settings_.clearance / settings_.cellSize));
        // Erosion runs after all the cutting, so obstacles get the same clearance as outer edges.
        // The regions need the distance field, and the chain stops at the first stage that fails.
        return rcErodeWalkableArea(&context_, clearanceCells, *open_) && rcBuildDistanceField(&context_, *open_) &&
               rcBuildRegions(&context_, *open_, 0, kSmallestIslandCells, kSmallestRegionCells) &&
               rcBuildContours(&context_, *open_, kMaxEdgeErrorCells, kMaxEdgeCells, *contours) &&
               rcBuildPolyMesh(&context_, *contours, DT_VERTS_PER_POLYGON, *polygons_) && polygons_->npolys > 0;
    }

    bool load(dtNavMesh& mesh) {
        // Detour's default filter rejects a polygon without flags, so zeros here would leave every
        // query empty-handed.
        std::fill_n(polygons_->flags, polygons_->npolys, 1);
        dtNavMeshCreateParams params{};
        params.verts = polygons_->verts;
        params.vertCount = polygons_->nverts;
        params.polys = polygons_->polys;
        params.polyAreas = polygons_->areas;
        params.polyFlags = polygons_->flags;
        params.polyCount = polygons_->npolys;
        params.nvp = polygons_->nvp;
        std::copy_n(polygons_->bmin, 3, params.bmin);
        std::copy_n(polygons_->bmax, 3, params.bmax);
        params.walkableHeight = kHeadroomCells * kCellHeight;
        params.walkableRadius = settings_.clearance;
        params.walkableClimb = settings_.maxStep;
        params.cs = settings_.cellSize;
        params.ch = kCellHeight;
        params.buildBvTree = true;

        unsigned char* data = nullptr;
        int size = 0;
        // DT_TILE_FREE_DATA passes the buffer to the mesh, which frees it along with the tile;
        // nothing here may free it after a successful init.
        return dtCreateNavMeshData(&params, &data, &size) && dtStatusSucceed(mesh.init(data, size, DT_TILE_FREE_DATA));
    }

private:
    /// Ground that lies under a hill is not a cave.
    static void keepTopmost(rcHeightfield& voxels) {
        for (int cell = 0; cell < voxels.width * voxels.height; ++cell) {
            // Spans are linked from the bottom up, so one that has a next is not the top: a column
            // of three loses its lower two. The top span keeps its area, and if that is steep the
            // whole column is closed.
            for (rcSpan* span = voxels.spans[cell]; span && span->next; span = span->next) span->area = RC_NULL_AREA;
        }
    }

    const NavMeshSettings& settings_;
    int stepCells_;
    rcContext context_{false};
    Owned<rcCompactHeightfield> open_{rcAllocCompactHeightfield(), rcFreeCompactHeightfield};
    Owned<rcPolyMesh> polygons_{rcAllocPolyMesh(), rcFreePolyMesh};
};

}  // namespace

std::unique_ptr<NavMesh> NavMesh::build(std::span<const Triangle> floors, std::span<const Solid* const> obstacles,
                                        const NavMeshSettings& settings) {
    Builder builder(settings);
    if (floors.empty() || !builder.voxelise(floors)) return nullptr;
    for (const Solid* obstacle : obstacles) builder.cutOut(*obstacle);

    // The constructor is private, which rules out make_unique. Only the floors go into the height
    // map, so obstacles do not raise the ground. On a failure below, the result releases its
    // Detour objects itself.
    std::unique_ptr<NavMesh> result(new NavMesh(floors));
    if (!builder.trace() || !builder.load(*result->mesh_)) return nullptr;
    if (dtStatusFailed(result->query_->init(result->mesh_.get(), kSearchNodes))) return nullptr;
    return result;
}

}  // namespace platform
