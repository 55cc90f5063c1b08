// The layout of a texture set: one quad per simple cell, tiles for tiling cells.
#include <cmath>

#include "game/guikit/guikit_plain_resource.h"
#include "game/guikit/guikit_texture_resource_manager.h"
#include "game/guikit/internal/guikit_pixel_math.h"
#include "game/guikit/guikit_textures_set.h"

namespace GUI {
namespace {

// The most tiles one cell is cut into; a cell needing more is drawn stretched.
constexpr float kMaxCellTiles = 65536.0f;

}  // namespace

void TexturesSet::Push(const Quad& uv, const Quad& screen, bool skip, bool filtering)
{
    records_.push_back(QuadRecord{uv, screen, skip, filtering});
}

// Adds the quads of one cell whose top left corner is at x0, y0: one for a simple, empty or
// untileable cell, otherwise one per tile. Layout calls it only after making sure that the atlas
// is there and has frames, so the record is read here without a test.
void TexturesSet::LayoutCell(const Cell& cell, const Line& row, const Line& column, float x0, float y0)
{
    const bool skip = cell.tuv < 0;
    const FrameCorners frame = FrameOf(resource_, skip ? -1 : cell.tuv);
    const float tw = (frame.uRight - frame.uLeft) * resource_->resource->width;
    const float th = (frame.vBottom - frame.vTop) * resource_->resource->height;
    // An autosize line gives the cell its current size. A fixed line uses the frame's own extent
    // instead, while Layout still steps on by the line's size.
    const float cellHeight = row.autosize ? static_cast<float>(row.size) : th;
    const float cellWidth = column.autosize ? static_cast<float>(column.size) : tw;
    const Quad whole = Internal::BoxQuad(frame.uLeft, frame.vTop, frame.uRight, frame.vBottom);
    // A frame without extent, or one too small for its cell, cannot be tiled.
    if (cell.mode == STM_SIMPLE || skip || !(tw > 0.0f) || !(th > 0.0f) ||
        std::ceil(cellHeight / th) * std::ceil(cellWidth / tw) > kMaxCellTiles) {
        // An empty cell leaves a record too, marked skip, which Draw passes over.
        Push(whole, Internal::BoxQuad(x0, y0, x0 + cellWidth, y0 + cellHeight), skip, cell.filtering);
        return;
    }
    // A partial tile counts as a whole one: a cell 20 wide with a frame 8 wide needs ceil(2.5), so
    // 3 columns. An extent of 0 gives no tiles.
    const int tileRows = static_cast<int>(std::ceil(cellHeight / th));
    const int tileColumns = static_cast<int>(std::ceil(cellWidth / tw));
    for (int ty = 0; ty < tileRows; ++ty)
        for (int tx = 0; tx < tileColumns; ++tx) {
            const float top = static_cast<float>(ty) * th, left = static_cast<float>(tx) * tw;
            float bottom = static_cast<float>(ty + 1) * th, right = static_cast<float>(tx + 1) * tw;
            float du = frame.uRight - frame.uLeft, dv = frame.vBottom - frame.vTop;
            // The last column is cut at the cell's edge and its texture span with it, so the
            // picture is cropped, not squeezed. In that cell 20 wide the third tile starts at 16,
            // its right edge moves from 24 to 20 and du is halved.
            if (cellWidth - left < tw) {
                right -= tw - (cellWidth - left);
                du = du * (cellWidth - left) / tw;
            }
            if (cellHeight - top < th) {
                bottom -= th - (cellHeight - top);
                dv = dv * (cellHeight - top) / th;
            }
            float uLeft = frame.uLeft, uRight = frame.uLeft + du, vTop = frame.vTop, vBottom = frame.vTop + dv;
            if (cell.mode == STM_MIRROR_TILING) {
                // Even tiles are the flipped ones on each axis, so the very first tile is already
                // mirrored and tile 1 appears as stored.
                if (tx % 2 == 0)
                    std::swap(uLeft, uRight);
                if (ty % 2 == 0)
                    std::swap(vTop, vBottom);
            }
            Push(Internal::BoxQuad(uLeft, vTop, uRight, vBottom), Internal::BoxQuad(x0 + left, y0 + top, x0 + right, y0 + bottom), false,
                 cell.filtering);
        }
}

// Rebuilds the quads only when the position or size differs from the last call. The cache does not
// watch the cells or the atlas, so both must be in place before the first layout. The returned
// reference is to the shared list, which the next rebuild overwrites.
const std::vector<TexturesSet::QuadRecord>& TexturesSet::Layout(const Point& position)
{
    const Point size = GetSize();
    if (cached_ && position.x == cachePosition_.x && position.y == cachePosition_.y && size.x == cacheSize_.x &&
        size.y == cacheSize_.y)
        return records_;
    // Marked before the atlas test, so a set without an atlas also caches its empty list.
    cached_ = true;
    cachePosition_ = position;
    cacheSize_ = size;
    records_.clear();
    // Room for one quad per cell; tiling cells can make the list grow beyond it.
    records_.reserve(cells_.size());
    if (!resource_ || !resource_->resource || resource_->resource->frames.empty())
        return records_;
    uint32_t y = 0;
    for (size_t r = 0; r < rows_.size(); ++r) {
        uint32_t x = 0;
        for (size_t c = 0; c < columns_.size(); ++c) {
            // Row 2, column 1 of a set with 3 columns is cell 7.
            LayoutCell(cells_[r * columns_.size() + c], rows_[r], columns_[c],
                       static_cast<float>(position.x) + static_cast<float>(x),
                       static_cast<float>(position.y) + static_cast<float>(y));
            x += columns_[c].size;
        }
        y += rows_[r].size;
    }
    return records_;
}

}  // namespace GUI
