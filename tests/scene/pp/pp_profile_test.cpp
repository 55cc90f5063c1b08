/*
 * Checks a pather profile from its raw cost tables up to the definitions read from a settings
 * file. The first tests build profiles in memory and look up penalties by index, by land cell and
 * by obstacle id. The later ones write a class table and a profile table to disk; the first access
 * to the global tables reads them, and the settings guard destroys them at its end. Slope curves
 * are tested both through the file and directly through the sampling function.
 */
#include "scene/pp/pp_profile.h"

#include <gtest/gtest.h>

#include <cstring>
#include <stdexcept>
#include <string>
#include <vector>

#include "pp_support.h"
#include "scene/pp/pp_obstacles.h"
#include "scene/pp/pp_profiles.h"

namespace {

using xPather::eObstacleId;
using xPather::eProfile;
using xScene::xLand::eCell;

// A cell of the given slope and path-planning classes over noisy altitude,
// II class and no-normals bits, so that a wrong shift or mask shows.
eCell Cell(uint32_t slope, uint32_t pp) { return eCell(0x8000ABCDu | 0x07F00000u | slope << 27 | pp << 16); }

// A profile whose entry i is i + offset in both tables.
eProfile Numbered()
{
    eProfile profile("foot");
    for (int i = 0; i < eProfile::ClassCount; ++i) {
        // The different fractions tell the two tables apart, and both are exact in a float, so the
        // tests can compare with plain equality.
        profile.SlopePenalty(i) = float(i) + 0.25f;
        profile.TerrainPenalty(i) = float(i) + 0.5f;
    }
    return profile;
}

TEST(PatherProfileTest, PenaltiesComeFromTheCellsOwnClass)
{
    const eProfile profile = Numbered();
    const struct {
        uint32_t slope, pp;
    } cases[] = {{0, 0}, {15, 0}, {0, 15}, {7, 3}, {3, 7}, {15, 15}};
    // Slope and terrain classes differ in most cases, so a lookup with the other field's class
    // fails; 15 fills all four bits of a field.
    for (const auto& c : cases) {
        const eCell cell = Cell(c.slope, c.pp);
        EXPECT_EQ(profile.SlopePenalty(cell), float(c.slope) + 0.25f) << c.slope << " " << c.pp;
        EXPECT_EQ(profile.TerrainPenalty(cell), float(c.pp) + 0.5f) << c.slope << " " << c.pp;
    }
}

TEST(PatherProfileTest, NewProfileCrossesNoGroundAndPaysNoSlope)
{
    const eProfile profile("wheel");
    EXPECT_EQ(profile.Name(), "wheel");
    for (int i = 0; i < eProfile::ClassCount; ++i) {
        EXPECT_EQ(profile.SlopePenalty(i), 0.0f) << i;
        EXPECT_EQ(profile.TerrainPenalty(i), -1.0f) << i;
    }
    EXPECT_EQ(profile.NetworkSlot(), -1);
}

TEST(PatherProfileTest, IndexOutsideTheTablesIsRefused)
{
    const eProfile profile = Numbered();
    // One below the range, one above it, and the smallest int, which is spelled as a subtraction
    // because its digits alone do not fit an int before negation.
    for (int index : {-1, 16, -2147483647 - 1}) {
        EXPECT_THROW(profile.SlopePenalty(index), std::out_of_range) << index;
        EXPECT_THROW(profile.TerrainPenalty(index), std::out_of_range) << index;
    }
}

TEST(PatherProfileTest, ObstacleCostBeyondTheTableIsImpassable)
{
    eProfile profile("foot");
    // Ids 0 to 2 have entries. Id 3 is the first beyond them and, like 254 and the default id,
    // costs 100000; with an empty table even id 0 does.
    profile.ObstacleCosts() = {5.0f, 0.0f, 7.5f};
    const struct {
        eObstacleId id;
        float cost;
    } cases[] = {
        {eObstacleId(0), 5.0f},   {eObstacleId(1), 0.0f},      {eObstacleId(2), 7.5f},
        {eObstacleId(3), 100000}, {eObstacleId(254), 100000}, {eObstacleId(), 100000},
    };
    for (const auto& c : cases)
        EXPECT_EQ(profile.ObstacleCost(c.id), c.cost) << int(c.id.Get());
    EXPECT_EQ(eProfile().ObstacleCost(eObstacleId(0)), 100000);
}

}  // namespace

namespace {

using xPather::eProfiles;

// The order sets the index into a profile's obstacle costs: wall 0, hedge 1, moat 2.
constexpr const char* kClasses = "{wall \"damage\"} {hedge} {moat}";

// The profile table read from its file beside the class table.
struct eProfileFile : xTest::ePatherSettings {
    // Both files must exist before the first profile is asked for, because obstacle names in a
    // profile are looked up in the class table.
    explicit eProfileFile(const std::string& profiles)
        : ePatherSettings({{"/set/obstacles.set", kClasses}, {"/set/pp_profiles.set", profiles}})
    {
    }
};

std::vector<float> All(float cost) { return std::vector<float>(eProfile::ClassCount, cost); }
std::vector<float> Slope(const eProfile& p) { return {p.SlopePenalties().begin(), p.SlopePenalties().end()}; }
std::vector<float> Terrain(const eProfile& p) { return {p.TerrainPenalties().begin(), p.TerrainPenalties().end()}; }

TEST(PatherProfileFileTest, ABaseIsCopiedAndOverriddenOnlyWhereTheBlockSays)
{
    const eProfileFile file("{\"a\" {radius 2} {terrains 0} {slope {0 0.5}} {priority 7} {network \"roads\"}}\n"
                            "{\"b\" from \"a\" {radius 3}}\n"
                            "{\"c\" {slope {45 1} {0 0}} {linearpath 1} {ignoreworldbound 1} {later 1 {x 2}}}\n"
                            "{\"d\" {obstacles 5} {terrains 1 \"water\" 3} {blockers \"damage\"} {slope}}\n"
                            "{\"e\" {obstacles \"hedge\" -3 \"moat\" 2} {network} {blockers clear \"damage\" \"-damage\"}}\n");
    const eProfile* a = xPather::Profile("a");
    const eProfile* b = xPather::Profile("b");
    ASSERT_TRUE(a && b);
    EXPECT_EQ(eProfiles::Get().Default(), a);
    EXPECT_EQ(b->Name(), "b");
    EXPECT_EQ(b->radius, 3);
    // The override in "b" must land in its own copy and leave the base as it was.
    EXPECT_EQ(a->radius, 2);
    EXPECT_EQ(Terrain(*b), All(0));
    // A curve of one point is flat, so 0.5 holds for all slope classes.
    EXPECT_EQ(Slope(*b), All(0.5f));
    EXPECT_EQ(b->priority, 7);
    EXPECT_TRUE(b->usesNetwork);
    EXPECT_EQ(b->networkName, "roads");

    const eProfile* c = xPather::Profile("c");
    ASSERT_TRUE(c);
    // Linear between 0 and 45 degrees, impassable beyond: 50.625 and up.
    std::vector<float> slope = All(-1);
    // Class i stands for i * 5.625 degrees, so class 8 is exactly 45. Class 4, at 22.5 degrees,
    // costs 0.5. The file lists 45 before 0, so the points have to be sorted first.
    for (int i = 0; i <= 8; ++i)
        slope[size_t(i)] = float(i) * 5.625f / 45;
    EXPECT_EQ(Slope(*c)[8], 1.0f);
    for (int i = 0; i < eProfile::ClassCount; ++i)
        EXPECT_FLOAT_EQ(Slope(*c)[size_t(i)], slope[size_t(i)]) << i;
    EXPECT_TRUE(c->linearPath);
    EXPECT_TRUE(c->ignoreWorldBound);
    EXPECT_EQ(Terrain(*c), All(-1));
    // "c" names neither radius, terrain nor network, so the values of a new profile remain.
    EXPECT_EQ(c->radius, 1.5f);
    EXPECT_FALSE(c->usesNetwork);

    const eProfile* d = xPather::Profile("d");
    ASSERT_TRUE(d);
    // A number without a name fills the entries of all three classes.
    EXPECT_EQ(d->ObstacleCosts(), std::vector<float>(3, 5.0f));
    std::vector<float> terrain = All(1);
    // The named entry after the general 1 changes class 4 alone.
    terrain[4] = 3;
    EXPECT_EQ(Terrain(*d), terrain);
    EXPECT_TRUE(d->blockers.Flag(xPather::OF_DAMAGE));
    // An empty slope block counts as a curve without points and makes every slope impassable,
    // unlike a missing block, which leaves the slopes free.
    EXPECT_EQ(Slope(*d), All(-1));

    const eProfile* e = xPather::Profile("e");
    ASSERT_TRUE(e);
    // The wall is not named and stays impassable, the hedge's negative cost turns into 100000, and
    // the moat keeps its 2.
    EXPECT_EQ(e->ObstacleCosts(), (std::vector<float>{100000, 100000, 2}));
    EXPECT_TRUE(e->usesNetwork);
    EXPECT_EQ(e->networkName, "");
    // The words apply in order: "-damage" takes away the flag that "damage" has just set.
    EXPECT_EQ(e->blockers.Bits(), 0);
    EXPECT_EQ(xPather::Profile("f"), nullptr);
}

TEST(PatherProfileFileTest, BadDefinitionsAreReportedWithTheirTexts)
{
    const struct {
        const char* text;
        const char* error;
        size_t listed;
    } cases[] = {
        {"{\"a\" {obstacles 5 \"nosuch\" 1}}", "Unknown obstacle (pp_profile, 122)\n", 1},
        {"{\"a\" from \"b\"} {\"b\"}", "Pather profile not defined (pp_profile, 78)\n", 1},
        {"{\"a\"} {\"a\" {radius 4}}", "Pather profile already defined (pp_profile, 64)\n", 2},
        {"{\"a\" form \"b\"}", "SDL: unexpected token (pp_profile, 72)\n", 1},
    };
    for (const auto& c : cases) {
        const eProfileFile file(c.text);
        const string text = xTest::ErrorTextOf([] { eProfiles::Get(); });
        // Only the start of the report is compared, up to the length of the expected text; what
        // follows it is left open.
        EXPECT_EQ(text.substr(0, std::strlen(c.error)), c.error) << c.text;
        // A profile is listed before it is read.
        EXPECT_EQ(eProfiles::Get().Profiles().size(), c.listed) << c.text;
    }
}

TEST(PatherProfileFileTest, SlopeIsSampledFromTheSortedCurve)
{
    const eProfile::ePenalties none = xPather::SampleSlope({});
    EXPECT_EQ(std::vector<float>(none.begin(), none.end()), All(-1));
    const eProfile::ePenalties one = xPather::SampleSlope({{30, 2}});
    EXPECT_EQ(std::vector<float>(one.begin(), one.end()), All(2));
    // Up to the first angle its cost; two equal angles take the later cost above.
    const eProfile::ePenalties steps = xPather::SampleSlope({{11.25f, 1}, {22.5f, 2}, {22.5f, 4}, {90, 4}});
    EXPECT_EQ(steps[0], 1);
    EXPECT_EQ(steps[2], 1);
    // Class 3 is 16.875 degrees, midway between 11.25 and 22.5, hence midway between 1 and 2.
    EXPECT_FLOAT_EQ(steps[3], 1.5f);
    // Exactly at the doubled angle of 22.5 the earlier cost 2 still holds; the 4 begins with the
    // next class, at 28.125 degrees.
    EXPECT_EQ(steps[4], 2);
    EXPECT_EQ(steps[5], 4);
    EXPECT_EQ(steps[15], 4);
}

}  // namespace
