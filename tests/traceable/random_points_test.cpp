/*
 * Checks how shapes draw random inside points from the one shared generator. The fixture sets a
 * fixed state before each test and restores the whole generator afterwards, so draws can be
 * predicted and other tests are not disturbed. Stored points fill up to sixteen, and shapes
 * without an interior must give up instead of searching on.
 */
#include <gtest/gtest.h>

#include "loombase/randomizer.h"
#include "traceable/box.h"
#include "traceable/sphere.h"

namespace {

using namespace xTraceable;

// Puts the shared generator at a known state for the test, and back.
class TraceableRandom : public ::testing::Test {
protected:
    void SetUp() override
    {
        saved_ = *xRnd::randomizer;
        xRnd::randomizer->state = 12345;
    }
    void TearDown() override { *xRnd::randomizer = saved_; }

private:
    xRnd::eRandomizer saved_;
};

TEST_F(TraceableRandom, FirstDrawGoesToZ)
{
    // Drawing from a copy foretells the values without moving the shared generator. Equal states
    // at the end show that the point used up three draws, the first for z.
    xRnd::eRandomizer copy = *xRnd::randomizer;
    const float u1 = float(copy.Next()) / 16777216.0f;
    const float u2 = float(copy.Next()) / 16777216.0f;
    const float u3 = float(copy.Next()) / 16777216.0f;
    const Vec3 p = eBox(Vec3(1, 1, 1)).RandomInsidePoint();
    EXPECT_TRUE(p.IsEqual(Vec3(-0.5f + u3, -0.5f + u2, -0.5f + u1), 1e-6f));
    EXPECT_EQ(xRnd::randomizer->state, copy.state);
}

TEST_F(TraceableRandom, StoredPointsTopUpToSixteen)
{
    eSphere sphere(2);
    sphere.CalculateRandomPoints();
    ASSERT_EQ(sphere.RandomPoints().size(), 16u);
    for (const Vec3& p : sphere.RandomPoints())
        EXPECT_LT(p.Norm(), 2);
    // A full list must cost no further draws, so the count stays as it was.
    const uint32_t draws = xRnd::randomizer->count;
    sphere.CalculateRandomPoints();
    EXPECT_EQ(xRnd::randomizer->count, draws);
    EXPECT_EQ(sphere.RandomPoints().size(), 16u);
}

TEST_F(TraceableRandom, ShapesWithoutInteriorStop)
{
    eSphere unloaded;
    unloaded.CalculateRandomPoints();
    EXPECT_TRUE(unloaded.RandomPoints().empty());
    EXPECT_EQ(unloaded.RandomInsidePoint(), Vec3(0, 0, 0));
    // A box flat along Z still holds points within the face tolerance.
    eBox flat(Vec3(2, 4, 0));
    flat.CalculateRandomPoints();
    EXPECT_EQ(flat.RandomPoints().size(), 16u);
    const eSphere point(0);
    EXPECT_EQ(point.RandomInsidePoint(), Vec3(0, 0, 0));
}

}  // namespace
