// The level pyramid: low nodes raised to the lowest land, and in game mode
// coarser levels holding the highest of the four nodes under each node.
#include "scene/land/internal/land_grid_math.h"
#include "scene/land/land_heightmap.h"
#include "scene/scene/scene_state.h"

namespace xScene::xLand {

using xInternal::ClampNode;
using xInternal::TruncToNode;

void eHeightmap::BuildLODData(const ePoint2Generic<int>& min, const ePoint2Generic<int>& max)
{
    GroundChanged();
    if (levels_.empty())
        return;
    const bool full = min.x == 0 && min.y == 0 && max.x == 0 && max.y == 0;
    if (full)
        FreeLODData(false);
    const ePoint2Generic<int> size = Size();
    // The level 0 region, its upper ends exclusive.
    const int rx0 = full ? 0 : std::max(min.x, 0), ry0 = full ? 0 : std::max(min.y, 0);
    const int rx1 = full ? size.x : std::min(max.x + 1, size.x);
    const int ry1 = full ? size.y : std::min(max.y + 1, size.y);

    // Nodes left at the no-land altitude rise to the lowest land.
    const int16_t lowest = eCell::ValueOf(minHeight_);
    eCellGrid& base = levels_[0]->cells;
    for (int y = ry0; y < ry1; ++y)
        for (int x = rx0; x < rx1; ++x)
            if (base.At(x, y).Altitude() < minHeight_)
                base.At(x, y).SetValue(lowest);

    // The editor works with level 0 only.
    if (!state.GameMode())
        return;
    const float limit = std::min({16 * standardCellSize, worldWidth_ * 0.5f, worldHeight_ * 0.5f});
    if (limit <= levels_[0]->cellSize)
        return;
    for (size_t k = 0;; ++k) {
        if (full) {
            const eCellGrid& below = levels_[k]->cells;
            auto level = std::make_unique<eHeightmapLOD>();
            level->cellSize = levels_[k]->cellSize * 2;
            level->halfCell = level->cellSize / 2;
            level->cells.Resize((below.Width() + 1) / 2, (below.Height() + 1) / 2, false, eCell(), {0, 0});
            levels_.push_back(std::move(level));
        } else if (k + 1 >= levels_.size()) {
            break;
        }
        const eCellGrid& src = levels_[k]->cells;
        eHeightmapLOD& dst = *levels_[k + 1];
        const int sw = src.Width(), sh = src.Height();
        const int dw = dst.cells.Width(), dh = dst.cells.Height();
        const float scale = standardCellSize / dst.cellSize;
        const int x0 = std::clamp(TruncToNode(float(rx0) * scale), 0, dw);
        const int x1 = std::clamp(TruncToNode(float(rx1) * scale) + 1, 0, dw);
        const int y0 = std::clamp(TruncToNode(float(ry0) * scale), 0, dh);
        const int y1 = std::clamp(TruncToNode(float(ry1) * scale) + 1, 0, dh);
        for (int y = y0; y < y1; ++y) {
            for (int x = x0; x < x1; ++x) {
                // In stored hundredths, so that a coarse node is never a
                // rounding below the nodes it stands for.
                int highest = noLandAltitude * int(altitudeScale);
                for (int j = 0; j < 2; ++j)
                    for (int i = 0; i < 2; ++i)
                        highest = std::max<int>(highest,
                                                src.At(ClampNode(2 * x + i, sw), ClampNode(2 * y + j, sh)).Value());
                dst.cells.At(x, y).SetValue(int16_t(highest));
            }
        }
        if (!(limit > dst.cellSize))
            break;
    }
}

}  // namespace xScene::xLand
