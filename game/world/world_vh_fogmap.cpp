// The explored cells of a kingdom: mapping and the stored bits (the disc
// reveal has a file of its own).
#include "game/world/world_vh_fogmap.h"

#include <cmath>

#include "io/stream.h"
#include "scene/entity/entity.h"
#include "scene/scene/scene_clippers.h"
#include "scene/scene/scene_events.h"

namespace Game {

VhFogmap::VhFogmap()
{
    // The rectangle is copied once, so a later change of the clipper does not move this map. Its x
    // and y are the lower corner, z and w the upper one.
    const Vec4& world = xScene::ClipperCommon().Rect(xScene::eClipper::BOUND_WORLD);
    minX_ = world.x;
    minY_ = world.y;
    maxX_ = world.z;
    maxY_ = world.w;
    scaleX_ = float(kSide) / (maxX_ - minX_);
    scaleY_ = float(kSide) / (maxY_ - minY_);
    Reset();
    SetHandler(xScene::EVENT_QUANT);
    SetHandler(xEntity::EVENT_DELETING);
}

VhFogmap::VhFogmap(float minX, float minY, float maxX, float maxY)
    : minX_(minX), minY_(minY), maxX_(maxX), maxY_(maxY), scaleX_(float(kSide) / (maxX - minX)),
      scaleY_(float(kSide) / (maxY - minY))
{
    Reset();
    SetHandler(xScene::EVENT_QUANT);
    SetHandler(xEntity::EVENT_DELETING);
}

VhFogmap::~VhFogmap() = default;

// The bounds, the descriptor and the timer are kept.
void VhFogmap::Reset()
{
    pending_.clear();
    cells_.fill(0);
    blockCounts_.fill(0);
    touched_.fill(0);
}

bool VhFogmap::CellOf(float x, float y, int& i, int& j) const
{
    const float w = maxX_ - minX_;
    const float h = maxY_ - minY_;
    // Refuses an empty or reversed rectangle before the divisions below.
    if (!(w > 0.0f && h > 0.0f))
        return false;
    // Floored, so that a point left of the map is outside rather than in
    // cell 0; the negated test also keeps NaN out.
    const float fi = std::floor((x - minX_) / w * float(kSide));
    const float fj = std::floor((y - minY_) / h * float(kSide));
    // The upper edges are outside: x equal to maxX_ gives 512, one past the last cell.
    if (!(fi >= 0.0f && fi < float(kSide) && fj >= 0.0f && fj < float(kSide)))
        return false;
    i = int(fi);
    j = int(fj);
    return true;
}

bool VhFogmap::IsExplored(float x, float y) const
{
    int i = 0;
    int j = 0;
    // The order matters: Cell does not check its indices, so it may run only after CellOf has
    // accepted the point.
    return CellOf(x, y, i, j) && Cell(i, j) != 0;
}

void VhFogmap::StoreBits(xIo::eStream& stream) const
{
    std::array<uint8_t, kStoredBytes> bytes{};
    for (size_t k = 0; k < bytes.size(); ++k) {
        // The eight cells are neighbours along j. The packing relies on each being 0 or 1; a first
        // and last cell explored give 0x81.
        const uint8_t* cell = &cells_[k * 8];
        bytes[k] = uint8_t(cell[0] << 7 | cell[1] << 6 | cell[2] << 5 | cell[3] << 4 | cell[4] << 3 | cell[5] << 2 |
                           cell[6] << 1 | cell[7]);
    }
    stream.Write(bytes.data(), int(bytes.size()));
}

bool VhFogmap::LoadBits(xIo::eStream& stream, bool highestBitFirst)
{
    // A short stream is refused whole: the map keeps what it had.
    if (stream.Left() < kStoredBytes)
        return false;
    std::array<uint8_t, kStoredBytes> bytes{};
    stream.Read(bytes.data(), int(bytes.size()));
    for (size_t k = 0; k < bytes.size(); ++k)
        for (int bit = 0; bit < 8; ++bit) {
            // A byte of 0x80 explores the first of its eight cells when the highest bit comes
            // first, otherwise the last.
            const int shift = highestBitFirst ? 7 - bit : bit;
            cells_[k * 8 + size_t(bit)] = uint8_t((bytes[k] >> shift) & 1);
        }
    // The counters are not in the stream, so they must be rebuilt to agree with the new cells.
    Recount();
    return true;
}

void VhFogmap::Recount()
{
    blockCounts_.fill(0);
    touched_.fill(0);
    for (int i = 0; i < kSide; ++i)
        for (int j = 0; j < kSide; ++j) {
            const uint8_t cell = cells_[size_t(i * kSide + j)];
            // Cell (40, 70) counts for block 1 * 16 + 2 = 18 and sets bit 8 of row 40.
            blockCounts_[size_t((i / kBlock) * kBlocks + j / kBlock)] += cell;
            // Widened before the shift, because j / 8 reaches 63.
            touched_[size_t(i)] |= uint64_t(cell) << (j / 8);
        }
}

}  // namespace Game
