#pragma once
// A coarse index of obstacle areas over a rectangle: square cells, each
// with the areas whose bounding box covers it, so that a grid search asks
// only the areas near each move.
//
//     xPather::eSpatialGrid index(3.2f, boxMin, boxMax);
//     for (const xSpatial::eArea* area : found) index.Add(area);
//     const auto& near = index.Query(query);   // active, of a kind the query meets, touching its bound
#include <cstdint>
#include <vector>

#include "geometry/box.h"
#include "geometry/vec2.h"
#include "scene/scene_api.h"

namespace xGeometry {
class eBoundingObject;
}
namespace xSpatial {
class eArea;
}

namespace xPather {

class SCENE_API eSpatialGrid {
public:
    using eAreas = std::vector<const xSpatial::eArea*>;

    eSpatialGrid() = default;
    eSpatialGrid(float size, const Vec2& min, const Vec2& max);
    virtual ~eSpatialGrid();

    // Empties the index and lays it out again: columns = ⌊(max.x − min.x) /
    // size + 1⌋, rows likewise. The room of earlier layouts is kept.
    void Reset(float size, const Vec2& min, const Vec2& max);
    // Files the area into every cell its bounding box covers.
    void Add(const xSpatial::eArea* area);
    // The areas of the cells the query's bound covers, each once: active, of
    // a kind that shares a bit with the query's mask, and whose bound meets
    // the query's. The list is the index's own, overwritten by the next query.
    const eAreas& Query(const xSpatial::eArea& query);
    // The same for a shape whose bounding box is already known.
    const eAreas& Query(const xGeometry::eBoundingObject& shape, const xGeometry::eBox2& box, uint32_t mask);

    const Vec2& Min() const { return min_; }
    int32_t Columns() const { return columns_; }
    int32_t Rows() const { return rows_; }
    float CellSize() const { return size_; }
    // The areas filed in cell (column, row).
    const std::vector<uint32_t>& Cell(int32_t column, int32_t row) const
    {
        return lists_[size_t(row) * size_t(columns_) + size_t(column)];
    }

private:
    // The cell of a coordinate: truncated, clamped into [0, count − 1].
    int32_t Index(float v, float min, int32_t count) const;

    Vec2 min_{0, 0};
    int32_t columns_ = 0;
    int32_t rows_ = 0;
    float size_ = 1;
    float inverse_ = 1;
    // The first columns × rows lists are in use.
    std::vector<std::vector<uint32_t>> lists_;
    eAreas areas_;
    // Each area's bounding box, a cheap test before the shapes'.
    std::vector<xGeometry::eBox2> boxes_;
    // The query number that last gathered each area.
    std::vector<uint32_t> seen_;
    uint32_t query_ = 0;
    eAreas found_;
};

}  // namespace xPather
