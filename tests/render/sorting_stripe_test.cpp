// The sorting stripe's bands and chunks, and the triangle interpolator.
#include "render/draw/sorting_stripe.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "render/context/context.h"
#include "render/draw/triangle_interpolator.h"
#include "support/throwing_handler.h"

namespace {

using namespace xRender;

// Two stripe types of the tests' own, registered at load like any.
const eEnum<DBT_SORTING_STRIPE, 0> typeA, typeB;

// A batch that logs what it is handed: "<name>[" at a start, each item's
// text, "]" at the end; it takes at most `most` items a chunk.
class eLogBatch : public eBatch {
public:
    eLogBatch(std::string& log, char name, int type, int most) : log_(log), name_(name), most_(most)
    {
        stripeType = type;
    }
    int Start(int count) const override
    {
        log_ += name_;
        log_ += '[';
        return std::min(count, most_);
    }
    void Add(const void* data) const override { log_ += static_cast<const char*>(data); }
    void End() const override { log_ += ']'; }

private:
    std::string& log_;
    char name_;
    int most_;
};

class SortingStripe : public ::testing::Test {
protected:
    SortingStripe()
    {
        context_.Add(eOperationId("sorting.stripe"), OP_NONE);
        context_.Push();
    }
    ~SortingStripe() override { eContext::Pop(); }
    void Run() { context_.Operation(eOperationId("sorting.stripe"))->Process(); }

    xTest::eThrowingHandlerGuard guard_;
    eContext context_;
    std::string log_;
};

TEST_F(SortingStripe, BandsRunFarToNearAndTypesInOrderWithinABand)
{
    const eLogBatch a(log_, 'a', typeA.Value(), 100), b(log_, 'b', typeB.Value(), 100);
    // The nearest (key 0) is band 0, the farthest (65535) band 100.
    AddSortingStripe(&a, "1", Vec3(0, 0, 0.0f));
    AddSortingStripe(&b, "2", Vec3(0, 0, 1.0f));
    AddSortingStripe(&a, "3", Vec3(0, 0, 1.0f));
    Run();
    EXPECT_EQ(log_, "a[3]b[2]a[1]");
    // All at one depth: one band, each type once, in type order.
    log_.clear();
    AddSortingStripe(&b, "4", Vec3(0, 0, 0.5f));
    AddSortingStripe(&a, "5", Vec3(0, 0, 0.5f));
    AddSortingStripe(&b, "6", Vec3(0, 0, 0.5f));
    Run();
    ASSERT_EQ(log_.size(), 9u);
    EXPECT_EQ(log_.substr(0, 5), "a[5]b");
    // The queue is empty once run.
    log_.clear();
    Run();
    EXPECT_EQ(log_, "");
}

TEST_F(SortingStripe, ABatchTakingTwoAtATimeGetsFiveItemsInThreeChunks)
{
    const eLogBatch a(log_, 'a', typeA.Value(), 2);
    for (int i = 0; i < 5; ++i)
        AddSortingStripe(&a, "x", Vec3(0, 0, 0.5f));
    Run();
    EXPECT_EQ(log_, "a[xx]a[xx]a[x]");
}

TEST_F(SortingStripe, ARefusingBatchEndsItsTypeOnly)
{
    const eLogBatch none(log_, 'n', typeA.Value(), 0), b(log_, 'b', typeB.Value(), 10);
    AddSortingStripe(&none, "1", Vec3(0, 0, 0.5f));
    AddSortingStripe(&b, "2", Vec3(0, 0, 0.5f));
    Run();
    EXPECT_EQ(log_, "n[b[2]");
}

// Queues one more item of its own batch each time it ends.
class eRequeueing : public eLogBatch {
public:
    using eLogBatch::eLogBatch;
    void End() const override
    {
        eLogBatch::End();
        AddSortingStripe(this, "n", Vec3(0, 0, 0.5f));
    }
};

TEST_F(SortingStripe, ItemsQueuedWhileItRunsWaitForTheNextFrame)
{
    const eRequeueing a(log_, 'a', typeA.Value(), 10);
    for (int i = 0; i < 3; ++i)
        AddSortingStripe(&a, "x", Vec3(0, 0, 0.1f * float(i)));
    Run();
    EXPECT_EQ(log_, "a[x]a[x]a[x]");
    log_.clear();
    Run();
    EXPECT_EQ(log_, "a[nnn]");
}

TEST_F(SortingStripe, ItemsGoNowhereWithoutAnEnabledStripeOrAType)
{
    const eLogBatch a(log_, 'a', typeA.Value(), 10), untyped(log_, 'u', -1, 10);
    AddSortingStripe(&untyped, "0", Vec3(0, 0, 0.5f));
    context_.Operation(eOperationId("sorting.stripe"))->Disable(true);
    AddSortingStripe(&a, "1", Vec3(0, 0, 0.5f));
    context_.Operation(eOperationId("sorting.stripe"))->Disable(false);
    eContext bare;
    bare.Push();
    AddSortingStripe(&a, "2", Vec3(0, 0, 0.5f));
    eContext::Pop();
    Run();
    EXPECT_EQ(log_, "");
}

TEST(TriangleInterpolator, MixesTheCornerValuesAtThePointOnThePlane)
{
    eTriangleInterpolator slope(Vec3(0, 0, 0), Vec3(1, 0, 0), Vec3(0, 1, 1));
    EXPECT_TRUE(slope.invertible);
    EXPECT_EQ(slope.axis, 2);
    slope.SetPoint(Vec2(0, 0.5f));
    EXPECT_NEAR(slope.point[2], 0.5f, 1e-6f);  // the plane's height there
    EXPECT_NEAR(slope.Interpolate(Vec3(0, 0, 1)), 0.5f, 1e-6f);
    slope.SetPoint(Vec2(0.25f, 0.25f));
    EXPECT_NEAR(slope.Interpolate(Vec3(4, 8, 12)), 4 + 4 * 0.25f + 8 * 0.25f, 1e-5f);
    // Corners on a line: the z axis stands in for the normal.
    const eTriangleInterpolator line(Vec3(0, 0, 0), Vec3(1, 1, 0), Vec3(2, 2, 0));
    EXPECT_EQ(line.plane.normal, Vec3::K);
    EXPECT_EQ(line.axis, 2);
    EXPECT_FALSE(line.invertible);
    // A wall standing along y: x is the dominant axis.
    const eTriangleInterpolator wall(Vec3(0, 0, 0), Vec3(0, 1, 0), Vec3(0, 0, 1));
    EXPECT_EQ(wall.axis, 0);
}

}  // namespace
