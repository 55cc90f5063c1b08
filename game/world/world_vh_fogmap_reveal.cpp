// The explored map's disc reveal.
//
// The rule: with W and H the world's width and height, the disc's cell
// span is i0 = floor((x - r - minX) / W * 512) up to, not including,
// i1 = floor((x + r - minX) / W * 512), j0 and j1 likewise in y, and the
// centre's cell (ci, cj) the same mapping of (x, y); cell sizes
// sx = 2r / (i1 - i0) and sy = 2r / (j1 - j0). A cell of the span on the
// map is explored when r^2 >= dx^2 + dy^2 in floats, where
// dx = trunc((i - ci) sx) and dy = trunc((j - cj) sy) are whole numbers.
// Blocks already full are passed over; every block's counter grows by the
// cells it gained.
//
// Nothing here tests cells one by one. The rule's explored cells of a row
// are one run of columns; the runs are found first (for most discs in
// whole numbers, one half width per distance from the centre's row, each
// from the one before), then each is written with a few wide stores and
// counted per block at once.
#include "game/world/world_vh_fogmap.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "geometry/vec4.h"

namespace Game {

namespace {

static_assert(std::endian::native == std::endian::little, "cells are read eight at a time, lowest first");
static_assert(VhFogmap::kSide / 8 == 64, "a row's words are the bits of one word");

constexpr int kSide = VhFogmap::kSide;
constexpr int kBlock = VhFogmap::kBlock;
constexpr int kBlocks = VhFogmap::kBlocks;
// A cell of 1 in each byte of a word.
constexpr uint64_t kOnes = 0x0101010101010101ull;
// Radii whose square stays below this are worked out in whole numbers:
// every sum of squares that decides a cell is then exact in a float.
constexpr float kWholeSquares = 4194304.0f;
// The first look multiplies where the rule divides; within this many cells
// of the map its rounding stays well below a cell.
constexpr float kFirstLookReach = 1048576.0f;

// std::trunc and std::floor without a library call: a float of 2^23 or
// more is whole already, and NaN passes through.
float Trunc(float v) { return std::fabs(v) < 8388608.0f ? float(int32_t(v)) : v; }
float Floor(float v)
{
    const float t = Trunc(v);
    return t > v ? t - 1.0f : t;
}

// v clamped to [low, high], as an int; the callers keep NaN out.
int Index(float v, int low, int high) { return int(std::clamp(v, float(low), float(high))); }

// Sets the n cells (n >= 1) at p. Up to 128 by a few stores of 16, 8 or
// 4 that may overlap, with no call; more at once.
void SetCells(uint8_t* p, int n)
{
    static constexpr uint8_t kSixteen[16] = {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
    if (n > 128) {
        std::memset(p, 1, size_t(n));
    } else if (n >= 16) {
        // From both ends inward, sixteen at a time.
        for (int k = 0;; k += 16) {
            std::memcpy(p + k, kSixteen, 16);
            std::memcpy(p + n - 16 - k, kSixteen, 16);
            if (2 * k + 32 >= n)
                break;
        }
    } else if (n >= 8) {
        std::memcpy(p, kSixteen, 8);
        std::memcpy(p + n - 8, kSixteen, 8);
    } else if (n >= 4) {
        std::memcpy(p, kSixteen, 4);
        std::memcpy(p + n - 4, kSixteen, 4);
    } else {
        p[0] = 1;
        p[n / 2] = 1;
        p[n - 1] = 1;
    }
}

// The map's storage as the reveal writes it.
struct eCells {
    uint8_t* cells;
    uint32_t* counts;
    uint64_t* touched;
};

// The disc's span on the map, rows [iBegin, iEnd) and columns
// [jBegin, jEnd), with the centre's cell, the cell sizes and the radius.
struct eDisc {
    int iBegin, iEnd, jBegin, jEnd;
    float ci, cj, sx, sy, r;
};

// The explored run [lo[i], hi[i]] of each row i from first to last.
struct eRuns {
    int first = 0;
    int last = -1;
    int16_t lo[kSide];
    int16_t hi[kSide];

    void Set(int i, int from, int to)
    {
        lo[i] = int16_t(from);
        hi[i] = int16_t(to);
    }
};

// Explores row i's columns [lo, hi]. Each block's counter grows by the
// run's cells in it less those explored before, which lie only in words of
// eight cells marked touched; a full block's cells are all explored, so it
// gains nothing, as if passed over.
void ExploreRun(const eCells& map, int i, int lo, int hi)
{
    uint8_t* row = map.cells + size_t(i) * kSide;
    uint32_t* counts = map.counts + size_t(i / kBlock) * kBlocks;
    const int k0 = lo / 8, k1 = hi / 8;
    const uint64_t words = (~uint64_t(0) << k0) & (~uint64_t(0) >> (63 - k1));
    uint64_t touched = map.touched[i] & words;
    map.touched[i] |= words;
    // Whole blocks up to the last one, that one's share, less the first
    // one's cells left of lo (one block alone comes out right too).
    const int b0 = lo / kBlock, b1 = hi / kBlock;
    for (int b = b0; b < b1; ++b)
        counts[b] += uint32_t(kBlock);
    counts[b1] += uint32_t(hi - kBlock * b1 + 1);
    counts[b0] -= uint32_t(lo - kBlock * b0);
    while (touched != 0) {
        const int k = std::countr_zero(touched);
        touched &= touched - 1;
        uint64_t word = 0;
        std::memcpy(&word, row + 8 * k, 8);
        const uint64_t first = k == k0 ? kOnes << (8 * (lo % 8)) : kOnes;
        const uint64_t last = k == k1 ? kOnes >> (8 * (7 - hi % 8)) : kOnes;
        // At most eight bytes of 0 or 1: one product sums them.
        counts[k / 4] -= uint32_t(((word & first & last) * kOnes) >> 56);
    }
    SetCells(row + lo, hi - lo + 1);
}

// A centre within a map's width of the map and a radius below 2048 world
// units. The offsets from the centre's cell are then exact whole numbers,
// so the rule is the same on both sides of the centre's row and column,
// and the scaled offsets only grow with the distance. A row at distance d
// from the centre's row explores the columns within a half width k(d) of
// the centre's column: the widest offset m with dy(m) <= isqrt(r^2 - dx^2)
// (the sums of squares involved being exact), which only shrinks as d
// grows. So k is found once per distance, each from the one before, and
// serves both rows.
void RevealWhole(const eDisc& s, eRuns& runs)
{
    const int ic = int(s.ci), jc = int(s.cj);
    const int dNear = ic < s.iBegin ? s.iBegin - ic : (ic >= s.iEnd ? ic - (s.iEnd - 1) : 0);
    const int dFar = std::max(std::abs(s.iBegin - ic), std::abs(s.iEnd - 1 - ic));
    const int mFar = std::max(std::abs(s.jBegin - jc), std::abs(s.jEnd - 1 - jc));
    const auto r2 = int64_t(s.r * s.r);
    // dy of each column offset up to the widest a row reaches (mFar is
    // 2 * kSide at most).
    int32_t dyOf[2 * kSide + 1];
    // t = isqrt(r^2 - dx^2) and the half width m: at the nearest distance
    // from the root and the offsets' dy, then each only down as dx grows.
    int64_t t = 0;
    int m = 0;
    int dEnd = dNear;
    for (; dEnd <= dFar; ++dEnd) {
        const auto dx = int64_t(float(dEnd) * s.sx);
        const int64_t left = r2 - dx * dx;
        if (left < 0)
            break;
        if (dEnd == dNear) {
            t = int64_t(std::sqrt(float(left)));
            t += (t + 1) * (t + 1) <= left;
            dyOf[0] = 0;
            for (m = 0; m < mFar; ++m) {
                dyOf[m + 1] = int32_t(float(m + 1) * s.sy);
                if (dyOf[m + 1] > t)
                    break;
            }
        }
        while (t * t > left)
            --t;
        while (m > 0 && dyOf[m] > t)
            --m;
        // Both rows at this distance that lie in the span.
        const int lo = std::max(jc - m, s.jBegin), hi = std::min(jc + m, s.jEnd - 1);
        if (ic - dEnd >= s.iBegin)
            runs.Set(ic - dEnd, lo, hi);
        if (ic + dEnd < s.iEnd)
            runs.Set(ic + dEnd, lo, hi);
    }
    runs.first = std::max(s.iBegin, ic - dEnd + 1);
    runs.last = std::min(s.iEnd - 1, ic + dEnd - 1);
}

// Any other disc, with the rule in floats as it reads. Along a row dy only
// grows with the column's distance from the centre's on either side
// (rounding keeps the order), and along a column dx likewise: a row's
// explored cells are one run, and going outward from the row nearest the
// centre's each run lies within the one before, found by narrowing it.
void RevealAny(const eDisc& s, eRuns& runs)
{
    const float r2 = s.r * s.r;
    const auto dxOf = [&](int i) { return Trunc((float(i) - s.ci) * s.sx); };
    const auto holds = [&](float dx2, int j) {
        const float dy = Trunc((float(j) - s.cj) * s.sy);
        return r2 >= dx2 + dy * dy;
    };
    const int c = Index(s.ci, s.iBegin, s.iEnd - 1);
    const float dx0 = dxOf(c);
    const float dx02 = dx0 * dx0;
    const int jc = Index(s.cj, s.jBegin, s.jEnd - 1);
    // The nearest row and column have the smallest dx and dy of the span.
    if (!holds(dx02, jc))
        return;
    int lo = jc;
    int hi = jc;
    while (lo > s.jBegin && holds(dx02, lo - 1))
        --lo;
    while (hi + 1 < s.jEnd && holds(dx02, hi + 1))
        ++hi;
    runs.Set(c, lo, hi);
    runs.first = c;
    runs.last = c;
    for (const int step : {-1, 1}) {
        int a = lo;
        int b = hi;
        for (int i = c + step; i >= s.iBegin && i < s.iEnd; i += step) {
            const float dx = dxOf(i);
            const float dx2 = dx * dx;
            while (a <= b && !holds(dx2, a))
                ++a;
            while (b > a && !holds(dx2, b))
                --b;
            if (a > b)
                break;
            runs.Set(i, a, b);
            runs.first = std::min(runs.first, i);
            runs.last = std::max(runs.last, i);
        }
    }
}

}  // namespace

// The rest of a reveal, once a block the disc's span meets is found open,
// over the map's cells, counters and touched words and its world rectangle
// {minX, minY, maxX, maxY}. Not local, so that it stays out of line and
// the first look short.
void RevealOpenDisc(uint8_t* cells, uint32_t* counts, uint64_t* touched, const Vec4& world, float x, float y, float r);

void VhFogmap::RevealDisc(float x, float y, float r)
{
    const float w = maxX_ - minX_;
    const float h = maxY_ - minY_;
    if (!(w > 0.0f && h > 0.0f) || !(r >= 0.0f))
        return;
    // A first look with products for the quotients, the span widened by a
    // cell each way for their rounding: when every block it meets is full,
    // the rule passes over them all.
    const float i0 = (x - r - minX_) * scaleX_;
    const float i1 = (x + r - minX_) * scaleX_;
    const float j0 = (y - r - minY_) * scaleY_;
    const float j1 = (y + r - minY_) * scaleY_;
    if (i0 > -kFirstLookReach && i1 < kFirstLookReach && j0 > -kFirstLookReach && j1 < kFirstLookReach) {
        const int bi0 = Index(i0 - 1.0f, 0, kSide - 1) / kBlock;
        const int bi1 = Index(i1 + 1.0f, 0, kSide - 1) / kBlock;
        const int bj0 = Index(j0 - 1.0f, 0, kSide - 1) / kBlock;
        const int bj1 = Index(j1 + 1.0f, 0, kSide - 1) / kBlock;
        const auto count = [this](int bi, int bj) { return blockCounts_[size_t(bi * kBlocks + bj)]; };
        bool full = true;
        if (bi1 - bi0 <= 1 && bj1 - bj0 <= 1) {
            // Two blocks each way at most (the same twice when one): no
            // loop to mispredict.
            full = std::min({count(bi0, bj0), count(bi0, bj1), count(bi1, bj0), count(bi1, bj1)}) >= VhFogmap::kBlockCells;
        } else {
            for (int bi = bi0; bi <= bi1; ++bi)
                for (int bj = bj0; bj <= bj1; ++bj)
                    full &= count(bi, bj) >= VhFogmap::kBlockCells;
        }
        if (full)
            return;
    }
    RevealOpenDisc(cells_.data(), blockCounts_.data(), touched_.data(), Vec4(minX_, minY_, maxX_, maxY_), x, y, r);
}

void RevealOpenDisc(uint8_t* cells, uint32_t* counts, uint64_t* touched, const Vec4& world, float x, float y, float r)
{
    const float w = world.z - world.x;
    const float h = world.w - world.y;
    const auto toI = [&](float v) { return Floor((v - world.x) / w * float(kSide)); };
    const auto toJ = [&](float v) { return Floor((v - world.y) / h * float(kSide)); };
    const float fi0 = toI(x - r);
    const float fi1 = toI(x + r);
    const float fj0 = toJ(y - r);
    const float fj1 = toJ(y + r);
    // Narrower than a cell: no row or no column (and no division by 0).
    if (!(fi1 > fi0 && fj1 > fj0))
        return;
    eDisc disc{};
    disc.sx = 2.0f * r / (fi1 - fi0);
    disc.sy = 2.0f * r / (fj1 - fj0);
    // A radius past the float range: no cell holds.
    if (!(std::isfinite(disc.sx) && std::isfinite(disc.sy)))
        return;
    disc.iBegin = Index(fi0, 0, kSide);
    disc.iEnd = Index(fi1, 0, kSide);
    disc.jBegin = Index(fj0, 0, kSide);
    disc.jEnd = Index(fj1, 0, kSide);
    if (disc.iBegin >= disc.iEnd || disc.jBegin >= disc.jEnd)
        return;
    disc.ci = toI(x);
    disc.cj = toJ(y);
    disc.r = r;
    eRuns runs;
    const auto near = [](float c) { return c >= -float(kSide) && c <= float(2 * kSide); };
    if (near(disc.ci) && near(disc.cj) && r * r < kWholeSquares)
        RevealWhole(disc, runs);
    else
        RevealAny(disc, runs);
    const eCells map{cells, counts, touched};
    for (int i = runs.first; i <= runs.last; ++i)
        if (runs.lo[i] <= runs.hi[i])
            ExploreRun(map, i, runs.lo[i], runs.hi[i]);
}

}  // namespace Game
