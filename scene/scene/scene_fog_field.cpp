// The field of revealed cells.
#include "scene/scene/scene_fog_field.h"

#include <algorithm>
#include <cmath>

#include "geometry/box.h"
#include "scene/scene/internal/scene_fog_settings.h"
#include "scene/scene/scene_clippers.h"
#include "scene/scene/scene_fog_area.h"

namespace xScene::xFog {
namespace {

// Clears the cells of the samples the area holds; Area is the class whose
// Inside is called, so that a final one is inlined.
template <class Area>
void Clear(const Area& area, std::vector<bool>& bits, const Vec4& bounds, int32_t columns, int32_t rows,
           float cellWidth, float cellHeight)
{
    xGeometry::eBox2 box;
    area.GetBound(box);
    const float minX = std::max(box.min.x, bounds.x), minY = std::max(box.min.y, bounds.y);
    const float maxX = std::min(box.max.x, bounds.z), maxY = std::min(box.max.y, bounds.w);
    // Written as negated comparisons so that a NaN in the area's bound also ends here, before the
    // divisions below turn it into step counts.
    if (!(maxX >= minX) || !(maxY >= minY))
        return;
    // Whole cells only: an overlap 10 wide with cells of 3 gives 3 steps, sampled at maxX, maxX -
    // 3 and maxX - 6. An overlap narrower than one cell gives no step and clears nothing.
    const int32_t stepsX = int32_t((maxX - minX) / cellWidth), stepsY = int32_t((maxY - minY) / cellHeight);
    for (int32_t j = 0; j < stepsY; ++j) {
        const float y = maxY - float(j) * cellHeight;
        // The half cell taken off keeps a sample on the far edge in the last row: with 10 rows of
        // height 3 from 0, y = 30 gives 9.5 and so row 9, and y = 27 gives row 8.
        const int32_t row = int32_t((y - bounds.y) / cellHeight - 0.5f);
        if (row < 0 || row >= rows)
            continue;
        const size_t base = size_t(row) * size_t(columns);
        for (int32_t i = 0; i < stepsX; ++i) {
            const float x = maxX - float(i) * cellWidth;
            const int32_t column = int32_t((x - bounds.x) / cellWidth - 0.5f);
            if (column < 0 || column >= columns)
                continue;
            // The bit is tested first to spare the Inside call on cells already cleared. Bits only
            // go from true to false here, so areas add up in any order.
            if (bits[base + size_t(column)] && area.Inside(Vec2(x, y)))
                bits[base + size_t(column)] = false;
        }
    }
}

}  // namespace

void eField::Prepare()
{
    Prepare(ClipperCommon().Rect(eClipper::BOUND_WORLD), xInternal::fieldCellSize);
}

void eField::Prepare(const Vec4& rect, float cellSize)
{
    // NaN, 0 and negative sizes would make the counts unbounded.
    const float size = cellSize >= kMinCellSize ? cellSize : kMinCellSize;
    // A reversed rectangle counts as empty: one cell of size 0, which Update leaves fogged.
    const float width = std::max(rect.z - rect.x, 0.0f), height = std::max(rect.w - rect.y, 0.0f);
    bounds_ = rect;
    // Truncation widens the cells to fill the rectangle: width 100 at size 3 gives 33 columns of
    // about 3.03. The minimum of 1 keeps the divisions below from dividing by zero.
    columns_ = std::max(1, int32_t(width / size));
    rows_ = std::max(1, int32_t(height / size));
    cellWidth_ = width / float(columns_);
    cellHeight_ = height / float(rows_);
    bits_.assign(size_t(columns_) * size_t(rows_), true);
}

void eField::Update(const eArea& area)
{
    if (bits_.empty() || !(cellWidth_ > 0) || !(cellHeight_ > 0))
        return;
    if (const eAreaCircle* circle = area.AsCircle())
        Clear(*circle, bits_, bounds_, columns_, rows_, cellWidth_, cellHeight_);
    else
        Clear(area, bits_, bounds_, columns_, rows_, cellWidth_, cellHeight_);
}

}  // namespace xScene::xFog
