// The explored cells of a kingdom: mapping, reveals and the stored bits.
#include "game/world/world_vh_fogmap.h"

#include <algorithm>
#include <cmath>

#include "io/stream.h"
#include "scene/entity/entity.h"
#include "scene/scene/scene_clippers.h"
#include "scene/scene/scene_events.h"

namespace Game {

namespace {

// Far enough outside the map that clamping changes no cell that a loop
// visits, near enough that the int conversion is defined.
constexpr float kClampLow = -1.0f;
constexpr float kClampHigh = float(VhFogmap::kSide) + 1.0f;

int Clamped(float index) { return int(std::clamp(index, kClampLow, kClampHigh)); }

}  // namespace

VhFogmap::VhFogmap()
{
    const Vec4& world = xScene::ClipperCommon().Rect(xScene::eClipper::BOUND_WORLD);
    minX_ = world.x;
    minY_ = world.y;
    maxX_ = world.z;
    maxY_ = world.w;
    Reset();
    SetHandler(xScene::EVENT_QUANT);
    SetHandler(xEntity::EVENT_DELETING);
}

VhFogmap::VhFogmap(float minX, float minY, float maxX, float maxY)
    : minX_(minX), minY_(minY), maxX_(maxX), maxY_(maxY)
{
    Reset();
    SetHandler(xScene::EVENT_QUANT);
    SetHandler(xEntity::EVENT_DELETING);
}

VhFogmap::~VhFogmap() = default;

void VhFogmap::Reset()
{
    pending_.clear();
    cells_.fill(0);
    blockCounts_.fill(0);
}

bool VhFogmap::CellOf(float x, float y, int& i, int& j) const
{
    const float w = maxX_ - minX_;
    const float h = maxY_ - minY_;
    if (!(w > 0.0f && h > 0.0f))
        return false;
    // Floored, so that a point left of the map is outside rather than in
    // cell 0; the negated test also keeps NaN out.
    const float fi = std::floor((x - minX_) / w * float(kSide));
    const float fj = std::floor((y - minY_) / h * float(kSide));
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
    return CellOf(x, y, i, j) && Cell(i, j) != 0;
}

// The disc's cell span [i0, i1) x [j0, j1) (its last row and column left
// out, as ever), cell sizes from the span, and a cell explored when the
// whole-number offsets of its index from the centre's, scaled by the cell
// size, fall within r. Blocks already full are skipped.
void VhFogmap::RevealDisc(float x, float y, float r)
{
    const float w = maxX_ - minX_;
    const float h = maxY_ - minY_;
    if (!(w > 0.0f && h > 0.0f) || !(r >= 0.0f))
        return;
    const auto toI = [&](float v) { return std::floor((v - minX_) / w * float(kSide)); };
    const auto toJ = [&](float v) { return std::floor((v - minY_) / h * float(kSide)); };
    const float ci = toI(x);
    const float cj = toJ(y);
    const float fi0 = toI(x - r);
    const float fi1 = toI(x + r);
    const float fj0 = toJ(y - r);
    const float fj1 = toJ(y + r);
    // Narrower than a cell: no row or no column (and no division by 0).
    if (!(fi1 > fi0 && fj1 > fj0))
        return;
    const float sx = 2.0f * r / (fi1 - fi0);
    const float sy = 2.0f * r / (fj1 - fj0);
    const int i0 = Clamped(fi0);
    const int i1 = Clamped(fi1);
    const int j0 = Clamped(fj0);
    const int j1 = Clamped(fj1);
    const float r2 = r * r;
    for (int bi = std::max(i0 / kBlock, 0); bi < std::min(i1 / kBlock + 1, kBlocks); ++bi) {
        for (int bj = std::max(j0 / kBlock, 0); bj < std::min(j1 / kBlock + 1, kBlocks); ++bj) {
            uint32_t& count = blockCounts_[size_t(bi * kBlocks + bj)];
            if (count >= uint32_t(kBlockCells))
                continue;
            const int iEnd = std::min(i1, kBlock * bi + kBlock);
            const int jBegin = std::max(j0, kBlock * bj);
            const int jEnd = std::min(j1, kBlock * bj + kBlock);
            for (int i = std::max(i0, kBlock * bi); i < iEnd; ++i) {
                const float dx = std::trunc((float(i) - ci) * sx);
                const float rest = r2 - dx * dx;
                if (rest < 0.0f)
                    continue;
                uint8_t* row = &cells_[size_t(i * kSide)];
                for (int j = jBegin; j < jEnd; ++j) {
                    const float dy = std::trunc((float(j) - cj) * sy);
                    if (row[j] == 0 && r2 >= dx * dx + dy * dy) {
                        row[j] = 1;
                        ++count;
                    }
                }
            }
        }
    }
}

void VhFogmap::StoreBits(xIo::eStream& stream) const
{
    std::array<uint8_t, kStoredBytes> bytes{};
    for (size_t k = 0; k < bytes.size(); ++k) {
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
            const int shift = highestBitFirst ? 7 - bit : bit;
            cells_[k * 8 + size_t(bit)] = uint8_t((bytes[k] >> shift) & 1);
        }
    Recount();
    return true;
}

void VhFogmap::Recount()
{
    blockCounts_.fill(0);
    for (int i = 0; i < kSide; ++i)
        for (int j = 0; j < kSide; ++j)
            blockCounts_[size_t((i / kBlock) * kBlocks + j / kBlock)] += cells_[size_t(i * kSide + j)];
}

}  // namespace Game
