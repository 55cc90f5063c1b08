// Resizing a grid of terrain nodes.
#include "scene/land/land_cell_grid.h"

#include <algorithm>

namespace xScene::xLand {

void eCellGrid::Resize(int width, int height, bool fill, const eCell& fillCell, const ePoint2Generic<int>& offset)
{
    width = std::max(width, 0);
    height = std::max(height, 0);
    std::vector<eCell> cells(size_t(width) * size_t(height), fill ? fillCell : eCell());
    // The old nodes that land inside the new grid, as ranges of old indices.
    const int x0 = std::max(0, -offset.x), x1 = std::min(width_, width - offset.x);
    const int y0 = std::max(0, -offset.y), y1 = std::min(height_, height - offset.y);
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x)
            cells[size_t(y + offset.y) * size_t(width) + size_t(x + offset.x)] = At(x, y);
    cells_.swap(cells);
    width_ = width;
    height_ = height;
}

}  // namespace xScene::xLand
