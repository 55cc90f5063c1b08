// The coarse index of obstacle areas of a grid search.
#include "scene/pp/pp_spatial_grid.h"

#include <algorithm>
#include <cmath>

#include "geometry/dispatch.h"
#include "scene/spatial/spatial_area.h"

namespace xPather {
namespace {

// A layout is never larger than this many cells a side: the search boxes
// are bounded well inside it.
constexpr float kMaxSide = float(1 << 15);

int32_t Count(float extent, float inverse)
{
    const float n = std::floor(extent * inverse + 1);
    // Written as a negation so that NaN also ends up as one cell.
    if (!(n >= 1))
        return 1;
    return n < kMaxSide ? int32_t(n) : int32_t(kMaxSide);
}

}  // namespace

eSpatialGrid::eSpatialGrid(float size, const Vec2& min, const Vec2& max) { Reset(size, min, max); }

eSpatialGrid::~eSpatialGrid() = default;

void eSpatialGrid::Reset(float size, const Vec2& min, const Vec2& max)
{
    // Taken before columns_ and rows_ change: only the lists of the old layout can hold entries,
    // and clearing them keeps their memory for the next one.
    const size_t used = size_t(columns_) * size_t(rows_);
    for (size_t i = 0; i < used; ++i)
        lists_[i].clear();
    areas_.clear();
    boxes_.clear();
    found_.clear();
    size_ = size;
    inverse_ = 1 / size;
    min_ = min;
    columns_ = Count(max.x - min.x, inverse_);
    rows_ = Count(max.y - min.y, inverse_);
    const size_t cells = size_t(columns_) * size_t(rows_);
    if (lists_.size() < cells)
        lists_.resize(cells);
}

int32_t eSpatialGrid::Index(float v, float min, int32_t count) const
{
    // Coordinates outside the layout fall into the border cells, for areas and queries alike, so
    // areas out there are still found. With min 0, size 3.2 and 4 cells, 5 gives cell 1 and 50
    // gives cell 3. The comparison is made in float because converting an out-of-range value to
    // int is undefined.
    const float at = (v - min) * inverse_;
    if (!(at > 0))
        return 0;
    return at < float(count - 1) ? int32_t(at) : count - 1;
}

// Needs a layout from Reset. The pointer is kept but the box is a snapshot, so the area must
// outlive its entry, and one that moves later is not filed anew.
void eSpatialGrid::Add(const xSpatial::eArea* area)
{
    xSpatial::eInterval x, y, z;
    area->GetIntervals(x, y, z);
    const uint32_t index = uint32_t(areas_.size());
    areas_.push_back(area);
    boxes_.push_back({Vec2(x.begin, y.begin), Vec2(x.end, y.end)});
    // seen_ survives Reset and may be longer than areas_, so an old slot is stamped over. The
    // current number is never a match later, as Query counts up before it compares.
    if (seen_.size() < areas_.size())
        seen_.push_back(query_);
    else
        seen_[index] = query_;
    const int32_t c0 = Index(x.begin, min_.x, columns_), c1 = Index(x.end, min_.x, columns_);
    const int32_t r0 = Index(y.begin, min_.y, rows_), r1 = Index(y.end, min_.y, rows_);
    for (int32_t r = r0; r <= r1; ++r)
        for (int32_t c = c0; c <= c1; ++c)
            lists_[size_t(r) * size_t(columns_) + size_t(c)].push_back(index);
}

const eSpatialGrid::eAreas& eSpatialGrid::Query(const xSpatial::eArea& query)
{
    xSpatial::eInterval x, y, z;
    query.GetIntervals(x, y, z);
    // The query area must have a bound, as it is dereferenced here.
    return Query(*query.Bound(), xGeometry::eBox2{Vec2(x.begin, y.begin), Vec2(x.end, y.end)}, query.Mask());
}

const eSpatialGrid::eAreas& eSpatialGrid::Query(const xGeometry::eBoundingObject& shape, const xGeometry::eBox2& box,
                                                uint32_t mask)
{
    found_.clear();
    if (areas_.empty())
        return found_;
    // When the counter wraps to 0, old stamps could match new numbers, so all are wiped and
    // counting restarts at 1.
    if (++query_ == 0) {
        std::fill(seen_.begin(), seen_.end(), 0u);
        query_ = 1;
    }
    const int32_t c0 = Index(box.min.x, min_.x, columns_), c1 = Index(box.max.x, min_.x, columns_);
    const int32_t r0 = Index(box.min.y, min_.y, rows_), r1 = Index(box.max.y, min_.y, rows_);
    for (int32_t r = r0; r <= r1; ++r)
        for (int32_t c = c0; c <= c1; ++c)
            for (const uint32_t index : lists_[size_t(r) * size_t(columns_) + size_t(c)]) {
                if (seen_[index] == query_)
                    continue;
                // Stamped before the tests, so an area that fails them is not tested again in the
                // next cell.
                seen_[index] = query_;
                const xGeometry::eBox2& bounds = boxes_[index];
                // Strict comparisons: boxes that merely touch go on to the exact test.
                if (bounds.min.x > box.max.x || box.min.x > bounds.max.x || bounds.min.y > box.max.y ||
                    box.min.y > bounds.max.y)
                    continue;
                const xSpatial::eArea* area = areas_[index];
                if (area->Active() && (area->Kind() & mask) != 0 && area->Bound() &&
                    xGeometry::Intersecting(shape, *area->Bound()))
                    found_.push_back(area);
            }
    return found_;
}

}  // namespace xPather
