#pragma once
// A grid of terrain nodes, row-major: the node (x, y) at y × width + x.
//
//     xScene::xLand::eCellGrid grid;
//     grid.Resize(4, 3, true, fill, {0, 0});      // 4 x 3 nodes of fill
//     grid.Resize(6, 3, true, fill, {2, 0});      // old node (x, y) now at (x + 2, y)
//     grid.At(5, 2).SetAltitude(1.5f);
#include <cstddef>
#include <cstdint>
#include <vector>

#include "base/point2.h"
#include "scene/land/land_cell.h"
#include "scene/scene_api.h"

namespace xScene::xLand {

class SCENE_API eCellGrid {
public:
    int Width() const { return width_; }
    int Height() const { return height_; }
    bool Empty() const { return cells_.empty(); }

    eCell* begin() { return cells_.data(); }
    eCell* end() { return cells_.data() + cells_.size(); }
    const eCell* begin() const { return cells_.data(); }
    const eCell* end() const { return cells_.data() + cells_.size(); }
    eCell* Data() { return cells_.data(); }
    const eCell* Data() const { return cells_.data(); }

    // The node (x, y); the caller keeps it inside the grid.
    eCell& At(int x, int y) { return cells_[size_t(y) * size_t(width_) + size_t(x)]; }
    const eCell& At(int x, int y) const { return cells_[size_t(y) * size_t(width_) + size_t(x)]; }

    // width × height new nodes; the old node (x, y) goes to (x + offset.x,
    // y + offset.y) where that lies in both grids. With fill every node no
    // old one covers gets fillCell; without fill such nodes are 0 cells.
    // Sizes below 0 count as 0.
    void Resize(int width, int height, bool fill, const eCell& fillCell, const ePoint2Generic<int>& offset);

private:
    std::vector<eCell> cells_;
    int32_t width_ = 0;
    int32_t height_ = 0;
};

}  // namespace xScene::xLand
