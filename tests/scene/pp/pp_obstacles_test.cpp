/*
 * Checks how the name of an obstacle class becomes an id, how the id leads to the class's
 * descriptor, and how flag names get their bits. An id is the index in one process-wide table,
 * with 255 standing for no class. The first tests fill that table by hand, while the later ones
 * let it read a settings text. It reads the text on first use, so the settings must stand before
 * anything asks for the table.
 */
#include "scene/pp/pp_obstacles.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "base/global_module.h"
#include "pp_support.h"

namespace {

using xPather::eObstacleDescriptors;
using xPather::eObstacleId;
using xPather::ObstacleId;

// The process-wide table, filled for one test and deleted after it.
class ObstacleIdTest : public testing::Test {
protected:
    // "wall" goes in twice so that the lookup has to choose. The expected ids count from 0, so the
    // table must be empty when a test starts.
    void SetUp() override
    {
        for (const char* name : {"wall", "Fence", "water", "wall"})
            descriptors().push_back({name, {}});
    }
    // Destroys the table with its module, or the names would stay and shift the ids of the next
    // test.
    void TearDown() override { GlobalDestroy("scene"); }

    static eObstacleDescriptors::eDescriptors& descriptors() { return eObstacleDescriptors::Get().Descriptors(); }
};

TEST_F(ObstacleIdTest, NamesTheFirstClassOfExactlyThatName)
{
    // The table is already made by SetUp, and both ways to it must reach the same object.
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
    // More entries than ids can name: 254 is the last usable index, since 255 already means none.
    descriptors().resize(300);
    descriptors()[254].name = "last";
    descriptors()[255].name = "too far";
    EXPECT_EQ(ObstacleId("last"), eObstacleId(254));
    EXPECT_EQ(ObstacleId("too far"), eObstacleId());
}

TEST(ObstacleFlagsTest, NamesTakeTheNextBitOfSixteen)
{
    using eFlags = xPather::eObstacleFlags;
    // The bit depends on which flags were named before, so the test compares with this value and
    // not with a fixed number.
    const int first = eFlags::eDef::Get().Add("test.flag.a");
    const int again = eFlags::eDef::Get().Add("test.flag.a");
    EXPECT_EQ(first, again);
    EXPECT_EQ(eFlags::eDef::Get().Find("test.flag.a"), first);
    EXPECT_EQ(eFlags::Capacity, 16);
    eFlags flags;
    flags.Flag(first, true);
    // The flag number is a shift: number 2 would give the bits 4.
    EXPECT_EQ(flags.Bits(), uint16_t(1u << first));
}

}  // namespace

namespace {

using xPather::ObstacleDescriptor;

// The class table read from its file, once the file is there.
struct eClassFile : xTest::ePatherSettings {
    explicit eClassFile(const std::string& text) : ePatherSettings({{"/set/obstacles.set", text}}) {}
};

// The flag must be known already, so this is called after the table has been read.
uint16_t Bit(const char* flag) { return uint16_t(1u << xPather::eObstacleFlags::eDef::Get().Find(flag)); }

TEST(ObstacleClassFileTest, EachItemIsAClassWithTheFlagsItSetsAndClears)
{
    // Flags apply from left to right: the hedge sets "t.swim", takes it back with the minus sign
    // and ends with "damage" alone.
    const eClassFile file("{wall clear \"damage\" \"-\" \"damage\"}\n"
                          "{\"Moat\" \"damage\" \"t.swim\"}\n"
                          "{hedge \"t.swim\" \"-t.swim\" \"damage\"}\n"
                          "{plain}\n"
                          "{wall \"damage\"}\n");
    EXPECT_EQ(xPather::OF_DAMAGE, 0);
    // Read on first use: the flags it names are known from then on.
    ASSERT_EQ(eObstacleDescriptors::Get().Descriptors().size(), 5u);
    const struct {
        const char* name;
        uint16_t flags;
    } cases[] = {
        {"wall", 0}, {"Moat", uint16_t(Bit("damage") | Bit("t.swim"))}, {"hedge", Bit("damage")}, {"plain", 0},
    };
    for (const auto& c : cases) {
        const xPather::eObstacleId id = ObstacleId(c.name);
        ASSERT_TRUE(id.IsValid()) << c.name;
        EXPECT_EQ(ObstacleDescriptor(id).name, c.name);
        EXPECT_EQ(ObstacleDescriptor(id).flags.Bits(), c.flags) << c.name;
    }
    // Both walls are listed; the name finds the first.
    EXPECT_EQ(ObstacleId("wall"), eObstacleId(0));
    // The second wall can be reached by its id but not by its name, and it has the flag that the
    // first lacks.
    EXPECT_TRUE(ObstacleDescriptor(eObstacleId(4)).flags.Flag(xPather::OF_DAMAGE));
    // No class, or one beyond the table: a descriptor without name or flags.
    for (const eObstacleId id : {eObstacleId(), eObstacleId(5)}) {
        EXPECT_EQ(ObstacleDescriptor(id).name, "");
        EXPECT_EQ(ObstacleDescriptor(id).flags.Bits(), 0);
    }
}

TEST(ObstacleClassFileTest, WithoutTheFileThereAreNoClasses)
{
    // A missing file is no error; it leaves an empty table.
    const xTest::ePatherSettings none({});
    EXPECT_TRUE(eObstacleDescriptors::Get().Descriptors().empty());
    EXPECT_FALSE(ObstacleId("wall").IsValid());
}

TEST(ObstacleClassFileTest, AWordOtherThanClearOrAStrayValueIsReportedWithItsPlace)
{
    const struct {
        const char* text;
        const char* error;
    } cases[] = {
        {"{wall nonsense \"damage\"}", "SDL: unexpected token (pp_obstacles, 40)\n"},
        {"{wall \"damage\" 5}", "SDL: block terminator expected"},
    };
    for (const auto& c : cases) {
        // Made anew for each case, before the lambda's first use of the table sets off the
        // reading.
        const eClassFile file(c.text);
        const string text = xTest::ErrorTextOf([] { eObstacleDescriptors::Get(); });
        // Compares just the start of the report; what follows is left open.
        EXPECT_EQ(text.substr(0, std::strlen(c.error)), c.error) << c.text;
    }
}

}  // namespace
