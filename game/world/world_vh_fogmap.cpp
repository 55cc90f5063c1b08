// The explored cells of a kingdom: mapping, reveals and the stored bits.
#include "game/world/world_vh_fogmap.h"

#include <algorithm>
#include <cmath>
#include <cstring>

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

// std::trunc, std::floor and std::ceil without a library call: a float of
// 2^23 or more is whole already, and NaN passes through.
float Trunc(float v) { return std::fabs(v) < 8388608.0f ? float(int32_t(v)) : v; }
float Floor(float v)
{
    const float t = Trunc(v);
    return t > v ? t - 1.0f : t;
}
float Ceil(float v)
{
    const float t = Trunc(v);
    return t < v ? t + 1.0f : t;
}

// The number of explored cells (bytes of 0 or 1) in [cells, cells + n),
// eight at a time: the bytes of a word summed by one multiplication.
int Explored(const uint8_t* cells, int n)
{
    int sum = 0;
    int k = 0;
    for (; k + 8 <= n; k += 8) {
        uint64_t word = 0;
        std::memcpy(&word, cells + k, 8);
        sum += int((word * 0x0101010101010101ull) >> 56);
    }
    for (; k < n; ++k)
        sum += cells[k];
    return sum;
}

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
//
// Within a row the rule holds on one run of columns about the centre's:
// the scaled offset only grows with the distance from it, the same on both
// sides. So each row's run is found once (from the square root, settled by
// the rule itself at its ends) and filled at once; a row's run is worked
// out only when a block it crosses is not full yet.
void VhFogmap::RevealDisc(float x, float y, float r)
{
    const float w = maxX_ - minX_;
    const float h = maxY_ - minY_;
    if (!(w > 0.0f && h > 0.0f) || !(r >= 0.0f))
        return;
    const auto toI = [&](float v) { return Floor((v - minX_) / w * float(kSide)); };
    const auto toJ = [&](float v) { return Floor((v - minY_) / h * float(kSide)); };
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

    // The rule for a column offset m (whole, >= 0) given the row's dx^2.
    const auto holds = [&](float dx2, int m) {
        const float dy = Trunc(float(m) * sy);
        return r2 >= dx2 + dy * dy;
    };
    // Rows at the same distance d from the centre's have the same dx, and
    // |dx| grows with d, so the half width k(d) of a row's run (the largest
    // m the rule holds for; -1 for none) only shrinks: worked out once per
    // distance, each from the one before.
    const int dFar = int(std::max(std::fabs(float(i0) - ci), std::fabs(float(i1 - 1) - ci)));
    const int dCount = std::min(dFar, kSide + 2) + 1;
    int halfWidth[kSide + 3];
    // Only once a block is found open: a fully explored stretch costs the
    // block tests alone.
    const auto findWidths = [&] {
        int k = -1;
        for (int d = 0; d < dCount; ++d) {
            const float dx = Trunc(float(d) * sx);
            const float dx2 = dx * dx;
            if (d == 0) {
                if (holds(dx2, 0)) {
                    // |dy| may reach floor(sqrt(r^2 - dx^2)); m * sy stays below that + 1.
                    const float reach = Floor(std::sqrt(std::max(r2 - dx2, 0.0f))) + 1.0f;
                    k = std::max(int(std::min(Ceil(reach / sy), float(kSide) + 2.0f)) - 1, 0);
                    while (k < kSide + 2 && holds(dx2, k + 1))
                        ++k;
                }
            }
            while (k >= 0 && !holds(dx2, k))
                --k;
            halfWidth[d] = k;
        }
    };
    bool widthsKnown = false;
    // The row's run of columns [first, last] of the map; empty when first
    // > last.
    struct Run {
        int first = 1;
        int last = 0;
    };
    const auto runOf = [&](int i) {
        Run run;
        const float offset = std::fabs(float(i) - ci);
        const int d = int(offset);
        if (d >= dCount || halfWidth[d] < 0)
            return run;
        const int k = halfWidth[d];
        const float lo = std::max(cj - float(k), 0.0f);
        const float hi = std::min(cj + float(k), float(kSide - 1));
        if (lo <= hi) {
            run.first = int(lo);
            run.last = int(hi);
        }
        return run;
    };

    const int bjBegin = std::max(j0 / kBlock, 0);
    const int bjEnd = std::min(j1 / kBlock + 1, kBlocks);
    for (int bi = std::max(i0 / kBlock, 0); bi < std::min(i1 / kBlock + 1, kBlocks); ++bi) {
        bool open = false;
        for (int bj = bjBegin; bj < bjEnd && !open; ++bj)
            open = blockCounts_[size_t(bi * kBlocks + bj)] < uint32_t(kBlockCells);
        if (!open)
            continue;
        if (!widthsKnown) {
            findWidths();
            widthsKnown = true;
        }
        const int iBegin = std::max(i0, kBlock * bi);
        const int iEnd = std::min(i1, kBlock * bi + kBlock);
        Run rows[kBlock];
        for (int i = iBegin; i < iEnd; ++i)
            rows[i - iBegin] = runOf(i);
        // A block nothing explored yet needs no count of what is: this call
        // sets each of its cells once at most.
        bool untouched[kBlocks] = {};
        for (int bj = bjBegin; bj < bjEnd; ++bj)
            untouched[bj] = blockCounts_[size_t(bi * kBlocks + bj)] == 0;
        for (int i = iBegin; i < iEnd; ++i) {
            const Run& run = rows[i - iBegin];
            const int first = std::max(run.first, j0);
            const int last = std::min(run.last, j1 - 1);
            if (first > last)
                continue;
            uint8_t* row = &cells_[size_t(i * kSide)];
            // The counters first, from the cells as they were; then the
            // row's run at once (a full block's cells are 1 already).
            for (int bj = std::max(first / kBlock, bjBegin); bj <= last / kBlock && bj < bjEnd; ++bj) {
                uint32_t& count = blockCounts_[size_t(bi * kBlocks + bj)];
                if (count >= uint32_t(kBlockCells))
                    continue;
                const int from = std::max(first, kBlock * bj);
                const int to = std::min(last, kBlock * bj + kBlock - 1);
                const int explored = untouched[bj] ? 0 : Explored(row + from, to - from + 1);
                count += uint32_t(to - from + 1 - explored);
            }
            std::memset(row + first, 1, size_t(last - first + 1));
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
