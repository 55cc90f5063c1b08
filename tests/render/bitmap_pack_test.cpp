/*
 * Checks the atlas packer from both ends: the candidate sizes it chooses from, ordered by area and
 * then squareness, and the placements it returns for lists of pictures. The pack cases fix the
 * chosen size but not where each picture lands, so another layout of the same size still passes. A
 * last test covers a quality preset's memory requirement.
 */
#include <gtest/gtest.h>

#include <vector>

#include "render/bitmap/bitmap_pack.h"
#include "render/bitmap/bitmap_quality.h"
#include "render/device/screen_info.h"

namespace {

using namespace xRender::xBitmap;

TEST(Pack, SmallestSquarerSizeThatTakesEveryPicture)
{
    // For the 300-high case, 200 rules out a width of 128 beside a height of 512, so 256 × 512 is
    // the first to hold both.
    const struct {
        std::vector<ePoint2Generic<int>> pictures;
        bool fits;
        ePoint2Generic<int> size;
    } cases[] = {
        {{{100, 60}}, true, {128, 64}},
        {{{5000, 10}}, false, {}},
        // Equal areas: the square first.
        {{{64, 64}, {64, 64}, {64, 64}, {64, 64}}, true, {128, 128}},
        // No power-of-two area between 8192 and 16384.
        {{{64, 64}, {64, 64}, {64, 64}}, true, {128, 128}},
        // Longest side first: the 300 decides that 512 is needed.
        {{{10, 300}, {200, 20}}, true, {256, 512}},
        // More than 4096 x 4096 in all.
        {{{4096, 4096}, {1, 1}}, false, {}},
    };
    for (const auto& c : cases) {
        std::vector<ePlacement> requests;
        // The index ties each request to its picture, so the checks below hold even when packing
        // reorders the list.
        for (size_t i = 0; i < c.pictures.size(); ++i)
            requests.push_back({int(i), nullptr, {0, 0, c.pictures[i].x, c.pictures[i].y}});
        ePoint2Generic<int> size{};
        ASSERT_EQ(Pack(requests, &size), c.fits) << c.pictures.size();
        if (!c.fits) {
            continue;
        }
        EXPECT_EQ(size.x, c.size.x) << c.pictures[0].x;
        EXPECT_EQ(size.y, c.size.y) << c.pictures[0].x;
        // Every picture inside, keeping its size, none overlapping.
        for (size_t i = 0; i < requests.size(); ++i) {
            const eRect& r = requests[i].rect;
            EXPECT_TRUE(r.left >= 0 && r.top >= 0 && r.right <= size.x && r.bottom <= size.y);
            EXPECT_EQ(r.Width() * r.Height(), c.pictures[size_t(requests[i].index)].x * c.pictures[size_t(requests[i].index)].y);
            for (size_t j = 0; j < i; ++j) {
                const eRect& o = requests[j].rect;
                // Edges are half-open: 0..64 and 64..128 touch without overlapping, since 64 < 64
                // is false.
                EXPECT_FALSE(r.left < o.right && o.left < r.right && r.top < o.bottom && o.top < r.bottom);
            }
        }
    }
}

TEST(Pack, CandidatesByAreaThenSquareness)
{
    const std::vector<ePoint2Generic<int>>& c = PackCandidates();
    // 13 × 13: either side is one of the 13 powers of two from 1 to 4096.
    ASSERT_EQ(c.size(), 169u);
    EXPECT_EQ(c.front().x * c.front().y, 1);
    EXPECT_EQ(c.back().x + c.back().y, 8192);
    for (size_t i = 1; i < c.size(); ++i) {
        const long a = long(c[i - 1].x) * c[i - 1].y, b = long(c[i].x) * c[i].y;
        ASSERT_LE(a, b);
        if (a == b) {
            // At area 8192, 64 × 128 (difference 64) precedes 32 × 256 (difference 224).
            EXPECT_LE(std::abs(c[i - 1].x - c[i - 1].y), std::abs(c[i].x - c[i].y));
        }
    }
}

TEST(QualityPresets, RequirementsNeedMoreMemoryThanThePresetSays)
{
    eQualityPreset preset;
    preset.memory = 64;
    // Without a device record the device has 0.
    EXPECT_FALSE(preset.RequirenmentsOk());
}

}  // namespace
