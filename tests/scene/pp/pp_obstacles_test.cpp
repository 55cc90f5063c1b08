#include "scene/pp/pp_obstacles.h"

#include <gtest/gtest.h>

#include "base/global_module.h"

namespace {

using xPather::eObstacleDescriptors;
using xPather::eObstacleId;
using xPather::ObstacleId;

// The process-wide table, filled for one test and deleted after it.
class ObstacleIdTest : public testing::Test {
protected:
    void SetUp() override
    {
        for (const char* name : {"wall", "Fence", "water", "wall"})
            descriptors().push_back({name, {}});
    }
    void TearDown() override { GlobalDestroy("scene"); }

    static eObstacleDescriptors::eDescriptors& descriptors() { return eObstacleDescriptors::Get().Descriptors(); }
};

TEST_F(ObstacleIdTest, NamesTheFirstClassOfExactlyThatName)
{
    EXPECT_EQ(eObstacleDescriptors::GM_Find(), &eObstacleDescriptors::Get());
    const struct {
        const char* name;
        int id;
    } cases[] = {
        {"wall", 0}, {"Fence", 1}, {"water", 2},
        // Unknown, or known in another case: none.
        {"fence", 255}, {"WALL", 255}, {"", 255}, {"lava", 255},
    };
    for (const auto& c : cases)
        EXPECT_EQ(int(ObstacleId(c.name).Get()), c.id) << c.name;
    EXPECT_FALSE(ObstacleId("lava").IsValid());
}

TEST_F(ObstacleIdTest, ClassesBeyondWhatAnIdHoldsAreNone)
{
    descriptors().resize(300);
    descriptors()[254].name = "last";
    descriptors()[255].name = "too far";
    EXPECT_EQ(ObstacleId("last"), eObstacleId(254));
    EXPECT_EQ(ObstacleId("too far"), eObstacleId());
}

TEST(ObstacleFlagsTest, NamesTakeTheNextBitOfSixteen)
{
    using eFlags = xPather::eObstacleFlags;
    const int first = eFlags::eDef::Get().Add("test.flag.a");
    const int again = eFlags::eDef::Get().Add("test.flag.a");
    EXPECT_EQ(first, again);
    EXPECT_EQ(eFlags::eDef::Get().Find("test.flag.a"), first);
    EXPECT_EQ(eFlags::Capacity, 16);
    eFlags flags;
    flags.Flag(first, true);
    EXPECT_EQ(flags.Bits(), uint16_t(1u << first));
}

}  // namespace
