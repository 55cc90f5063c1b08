// The construction conditions a pattern meets where it stands.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "game/buildings/buildings_build_area_shape.h"
#include "game/buildings/buildings_build_area_snapshot.h"
#include "game/buildings/buildings_constructor.h"
#include "game/buildings/buildings_construction_conditions.h"
#include "game/buildings/buildings_prohibited_zones.h"
#include "game/buildings/buildings_sewers.h"
#include "game/diplomacy/diplomacy_kingdoms.h"
#include "game/units/units_settings.h"
#include "game/utility/utility_describe.h"
#include "scene/entity/entity_api_physics.h"
#include "scene/helper/helper_zones.h"
#include "scene/scene/scene_fog.h"
#include "support/console_capture.h"
#include "tests/game/buildings/placing_support.h"
#include "tests/game/support/current_player.h"

namespace {

const Game::KingdomDescriptor north(eTag("north"));

// A condition made by its name.
bool Passes(const char* name, const xEntity::eEntity* pattern, const Game::KingdomDescriptor& kingdom = north,
            uint32_t flags = 0)
{
    // The name has to be one the factory knows, since the result is used at once. The condition is
    // made anew for each call, so no answer can linger from the one before.
    return Game::CreateBuildingCondition(name)->Check(pattern, kingdom, flags);
}

xHelper::eZone* MissionZone(const char* kind, const char* id, float x, float y, float radius = 0)
{
    auto* zone = static_cast<xHelper::eZone*>(xHelper::eMissionZones::Get()->Item_Create(kind));
    zone->Id(xHelper::eRemapableId(id));
    zone->Position(Vec3(x, y, 0));
    // The radius counts for circles only; for another kind of zone it is ignored.
    if (auto* circle = dynamic_cast<xHelper::eZoneCircle*>(zone))
        circle->Radius(radius);
    return zone;
}

// The setting is global, so the destructor switches it off again for the tests that follow. The
// capture starts with the object, which is why tests make one just before the check whose line
// they want to read.
struct FailReasons {
    FailReasons() { Game::BuildingConditionSettings::showFailReason = true; }
    ~FailReasons() { Game::BuildingConditionSettings::showFailReason = false; }
    xTest::eConsoleCapture console;
};

class ConstructionConditionsTest : public testing::Test {
protected:
    PlacingWorld world;
};

// Alike under a snapshot, where the units' queries of one run share their
// leaves: a unit filed meanwhile is found.
TEST_F(ConstructionConditionsTest, OnlyUnitsOfAnotherKingdomInTheAreaBlock)
{
    for (const bool snapshot : {false, true}) {
        PlacingWorld city;
        Game::BuildingObserver::Get();
        // The optional lets one loop body run with and without a snapshot, and keeps the snapshot
        // current until the pass ends.
        std::optional<Game::BuildAreaSnapshot> areas;
        if (snapshot)
            areas.emplace();
        EXPECT_EQ(Game::BuildAreaSnapshot::Current(), snapshot ? &*areas : nullptr);
        xEntity::eEntity* pattern = city.Pattern(0, 0, 3);
        // The units are added after the snapshot was taken, so the condition must not answer from
        // a unit list frozen at that moment.
        city.Unit(1, 1, "north");
        city.Unit(8, 0, "south");   // outside the area
        EXPECT_TRUE(Passes("FreeFromUnits", pattern)) << snapshot;
        // The pattern reaches 3 from its centre, so a unit at -1 stands in the area while the one
        // at 8 does not.
        xEntity::eEntity* foe = city.Unit(-1, 0, "south");
        FailReasons reasons;
        EXPECT_FALSE(Passes("FreeFromUnits", pattern)) << snapshot;
        EXPECT_EQ(reasons.console.Text(), "Condition FreeFromUnits failed. " + Utility::DescribeEntity(foe) + "\n");
        // For the south the north's unit blocks in turn.
        EXPECT_FALSE(Passes("FreeFromUnits", pattern, Game::KingdomDescriptor(eTag("south")))) << snapshot;
    }
}

// Two squares of half extent 2: only the placed one's area is widened by
// 1.5, so they must stand more than 2.5 half extents apart.
TEST_F(ConstructionConditionsTest, OtherBuildingsAndSewersKeepTheirDistance)
{
    struct Row {
        float apart;
        bool sewer;
        bool passes;
    };
    // The pattern reaches 2 and the placed building 2 x 1.5 = 3, together 5: at 4.8 the areas
    // meet, at 5.2 they do not. Both kinds of building are tried on each side of that distance.
    const Row rows[] = {{4.8f, false, false}, {5.2f, false, true}, {4.8f, true, false}, {5.2f, true, true}};
    for (const Row& row : rows) {
        PlacingWorld city;
        xEntity::eEntity* pattern = city.Pattern(0, 0, 2);
        // A sewer is placed with its own extender, while an ordinary building is also passed
        // through Listed before its condition is asked.
        if (row.sewer)
            city.Placed(row.apart, 0, 2, {"sewers"});
        else
            PlacingWorld::Listed(city.Placed(row.apart, 0, 2));
        const char* name = row.sewer ? "FreeFromSewers" : "FreeFromOtherBuilding";
        FailReasons reasons;
        EXPECT_EQ(Passes(name, pattern), row.passes) << name << " " << row.apart;
        const std::string said = reasons.console.Text();
        // A line is printed exactly when the condition refuses.
        EXPECT_EQ(said.empty(), row.passes) << said;
        if (!row.passes) {
            // The printed text says "FreeFromOtherBuildings", while the condition is created as
            // "FreeFromOtherBuilding".
            const char* line =
                row.sewer ? "Condition FreeFromSewers failed. " : "Condition FreeFromOtherBuildings failed. ";
            // Searching backwards from position 0 can match only at the start, so this tests the
            // beginning of the line without fixing the rest.
            EXPECT_EQ(said.rfind(line, 0), 0u) << said;
        }
        // A snapshot's areas answer alike, with the same line.
        const Game::BuildAreaSnapshot snapshot;
        ASSERT_EQ(Game::BuildAreaSnapshot::Current(), &snapshot);
        // A fresh capture, so the second text holds only the second check. This object goes first
        // and turns the setting off, which matters to nothing after it in the pass.
        FailReasons again;
        EXPECT_EQ(Passes(name, pattern), row.passes) << name << " " << row.apart;
        EXPECT_EQ(again.console.Text(), said);
    }
}

// Reports fog at each position, so the answer of the condition depends on the flags alone.
class FoggedEverywhere : public xScene::xFog::eFog {
public:
    bool PositionFogged(const Vec3&) const override { return true; }
};

// Plain TEST and not the fixture: the fixture would build its world before the body could replace
// the fog's factory.
TEST(ConstructionFogTest, AFoggedPlacePassesOnlyWhenTheFogIsIgnored)
{
    const auto saved = xScene::xFog::eFog::static_info.create;
    xScene::xFog::eFog::static_info.create = [] () -> xScene::eExtender* { return new FoggedEverywhere; };
    {
        // The inner block ends the world before the saved factory is put back, so the replacement
        // covers the world's whole life.
        PlacingWorld world;
        xEntity::eEntity* pattern = world.Pattern(0, 0, 2);
        EXPECT_FALSE(Passes("FogOfWar", pattern));
        EXPECT_TRUE(Passes("FogOfWar", pattern, north, Game::BuildingCondition::kIgnoreFog));
    }
    xScene::xFog::eFog::static_info.create = saved;
}

// The current player's kingdom is rich; the builder's is asked.
TEST_F(ConstructionConditionsTest, MoneyIsTheGivenKingdomsAndIgnoredByPlaceFinders)
{
    Game::Kingdoms* kingdoms = Game::Kingdoms::Get();
    // North has 50 and south, the current player's kingdom, 1000, for a price of 100. Asking the
    // wrong kingdom would let the first check pass.
    kingdoms->AddKingdom(north)->SetGold(50);
    kingdoms->AddKingdom(Game::KingdomDescriptor(eTag("south")))->SetGold(1000);
    MakeCurrentPlayer(Game::KingdomDescriptor(eTag("south")));
    world.Prototype("house", 2);
    auto* constructor = Game::BuildingConstructor::Get();
    // The pattern is made through the constructor, so that its price comes along with it.
    constructor->SetPattern(xEntity::xRaw::eId("house"), Game::Cost(100, 0), north);
    xEntity::eEntity* pattern = constructor->Pattern();
    ASSERT_NE(pattern, nullptr);
    EXPECT_FALSE(Passes("EnoughtMoney", pattern));
    // The flag that ignores the fog lifts the money condition as well.
    EXPECT_TRUE(Passes("EnoughtMoney", pattern, north, Game::BuildingCondition::kIgnoreFog));
    kingdoms->FindKingdom(north.tag)->SetGold(150);
    EXPECT_TRUE(Passes("EnoughtMoney", pattern));
    // A kingdom that does not exist pays nothing.
    EXPECT_FALSE(Passes("EnoughtMoney", pattern, Game::KingdomDescriptor(eTag("east"))));
    // The constructor, not the test, holds the pattern, so it is released while the world still
    // stands.
    constructor->ReleasePattern();
}

TEST_F(ConstructionConditionsTest, ProhibitedZonesRefuseTheAreaTheyMeet)
{
    xEntity::eEntity* pattern = world.Pattern(0, 0, 2);
    EXPECT_TRUE(Passes("AllowedZone", pattern));
    auto* zones = Game::ProhibitedBuildingsZones::Get();
    auto* zone = static_cast<xHelper::eZoneCircle*>(zones->zones.Item_Create("circle"));
    zone->Id(xHelper::eRemapableId("no_houses"));
    // The area ends at x = 2. With a radius of 2.5 the circle begins at 5 - 2.5 = 2.5 and stays
    // clear; with 3.5 it begins at 1.5 and overlaps.
    zone->Position(Vec3(5, 0, 0));
    zone->Radius(2.5f);
    EXPECT_TRUE(Passes("AllowedZone", pattern));
    zone->Radius(3.5f);
    // The radius was changed after a check had already used the zone, so its area is brought up to
    // date before the next one.
    zone->UpdateArea();
    FailReasons reasons;
    EXPECT_FALSE(Passes("AllowedZone", pattern));
    EXPECT_EQ(reasons.console.Text(), "Condition AllowedZone failed\n");
}

// Taken into a snapshot, the zones that lie clear of the area are passed
// over: each answer stays the exact test's, at the edge too.
TEST_F(ConstructionConditionsTest, ProhibitedZonesAnswerAlikeUnderASnapshot)
{
    struct Row {
        const char* kind;
        float x;
        float y;
        float radius;   // a circle's; a square's side for "poly"
        bool passes;
    };
    // The area reaches 2 from the origin. 4.5 - 2.5 = 2 only touches it and already counts as
    // meeting. The corner (2, 2) is about 2.83 from (4, 4), so a radius of 2.8 misses it and 2.9
    // does not. A radius of -7.5 works like 7.5: from -9 it reaches -1.5.
    const Row rows[] = {
        {"circle", 4.5f, 0, 2.5f, false},    // touches the side
        {"circle", 4.6f, 0, 2.5f, true},     // just off it
        {"circle", 4, 4, 2.8f, true},        // in the bounds, off the corner
        {"circle", 4, 4, 2.9f, false},       // over the corner
        {"circle", -9, 0, -7.5f, false},     // a negative radius reaches as far
        {"poly", 2.1f, -0.5f, 1, true},      // a square beside the side
        {"poly", 1.9f, -0.5f, 1, false},     // over it
        {"poly", -3.2f, 2.5f, 1, true},      // off a corner
    };
    Game::BuildingObserver::Get();
    auto* zones = Game::ProhibitedBuildingsZones::Get();
    xEntity::eEntity* pattern = world.Pattern(0, 0, 2);
    for (const Row& row : rows) {
        zones->zones.Clear();
        auto* zone = static_cast<xHelper::eZone*>(zones->zones.Item_Create(row.kind));
        zone->Id(xHelper::eRemapableId("no_houses"));
        zone->Position(Vec3(row.x, row.y, 0));
        // A polygon's points are relative to its position, so the square runs from x to x + radius
        // and from y to y + radius: at 1.9 it overlaps the area, at 2.1 it does not.
        if (auto* circle = dynamic_cast<xHelper::eZoneCircle*>(zone))
            circle->Radius(row.radius);
        else
            static_cast<xHelper::eZonePolygonal*>(zone)->Points() = {
                Vec2(0, 0), Vec2(0, row.radius), Vec2(row.radius, row.radius), Vec2(row.radius, 0)};
        // Asked first without a snapshot, so a wrong row shows here and a fault of the sorting out
        // only below.
        EXPECT_EQ(Passes("AllowedZone", pattern), row.passes) << row.kind << " " << row.x << " " << row.y;
        const Game::BuildAreaSnapshot snapshot;
        ASSERT_EQ(Game::BuildAreaSnapshot::Current(), &snapshot);
        EXPECT_EQ(Passes("AllowedZone", pattern), row.passes) << row.kind << " " << row.x << " " << row.y;
    }
    // The zones are reached through a global Get, so the last row's zone is removed for the tests
    // that follow.
    zones->zones.Clear();
}

TEST_F(ConstructionConditionsTest, ABuildingThatNeedsASpecialZoneStandsInsideOneOfItsRaw)
{
    xEntity::eEntity* pattern = world.Pattern(0, 0, 2, "mill");
    pattern->Flag(Game::GetNeedSpecialZoneFlag(), true);
    // A class of its own, so zones of other targets are not meant for it.
    static_cast<Game::EntityClasses*>(pattern->ExtenderCreate("test_entity_classes"))->Add(Game::EntityClasses::Tags().building);
    EXPECT_FALSE(Passes("CheckSpecialZone", pattern));
    MissionZone("circle", "river", 0, 0, 10);        // no "@": never a special zone
    MissionZone("circle", "pond@farm", 0, 0, 10);    // another kind's
    EXPECT_FALSE(Passes("CheckSpecialZone", pattern));
    // The name is right but the circle is 30 away with a radius of 5, so the place still refuses.
    xHelper::eZone* own = MissionZone("circle", "a@b@mill", 30, 0, 5);   // the target follows the last "@"
    EXPECT_FALSE(Passes("CheckSpecialZone", pattern));
    // Two corners, at (-2, 2) and (-2, -2), are about 5.4 from the new centre and thus outside the
    // radius of 5, yet the check passes: not every corner has to lie in the zone.
    own->Position(Vec3(3, 0, 0));
    own->UpdateArea();
    EXPECT_TRUE(Passes("CheckSpecialZone", pattern));
}

TEST_F(ConstructionConditionsTest, APlainBuildingKeepsAwayFromSpecialCircles)
{
    xEntity::eEntity* pattern = world.Pattern(0, 0, 2);
    // The distance at which the pattern's own radius and a circle of radius 4 just touch. The
    // zones stand 0.5 on either side of it.
    const float reach = xEntity::Radius(pattern) + 4.0f;
    MissionZone("circle", "lake", reach - 0.5f, 0, 4);   // without "@" it never matters
    EXPECT_TRUE(Passes("CheckSpecialZone", pattern));
    xHelper::eZone* special = MissionZone("circle", "lake@mill", reach + 0.5f, 0, 4);
    EXPECT_TRUE(Passes("CheckSpecialZone", pattern));
    special->Position(Vec3(reach - 0.5f, 0, 0));
    EXPECT_FALSE(Passes("CheckSpecialZone", pattern));
    // Widened, the same circle reaches from further away.
    special->Position(Vec3(reach + 0.5f, 0, 0));
    // Widened by 1.5 the circle reaches 6 instead of 4, which more than covers the extra 0.5 of
    // distance.
    Game::UnitSettings::specialBuildingZoneWidening = 1.5f;
    EXPECT_FALSE(Passes("CheckSpecialZone", pattern));
    // The widening is a global setting and must go back to 1, or later tests would measure with
    // the wider circles.
    Game::UnitSettings::specialBuildingZoneWidening = 1.0f;
}

TEST_F(ConstructionConditionsTest, TheBuildAreaShapeSaysWhatIsMissing)
{
    xTest::eConsoleCapture console;
    // Null gives an empty box at the origin and prints nothing.
    const xGeometry::eObb2 none = Game::GetBuildAreaShape(nullptr);
    EXPECT_EQ(none.center, Vec2(0, 0));
    EXPECT_EQ(none.axis, Vec2(1, 0));
    EXPECT_EQ(none.extent, Vec2(0, 0));
    EXPECT_TRUE(console.Text().empty());
    // Two ways of having no build area, no zones extender at all and one without that zone, each
    // with a message of its own. The result is an empty box, so a caller can go on.
    xEntity::eEntity* bare = world.At(4, 4);
    bare->Spawn();
    Game::GetBuildAreaShape(bare);
    xEntity::eEntity* zoned = world.At(4, 4, {"zones"});
    zoned->Spawn();
    const xGeometry::eObb2 missing = Game::GetBuildAreaShape(zoned);
    EXPECT_EQ(missing.extent, Vec2(0, 0));
    const auto lines = console.Lines();
    // An assertion, because both lines are read by index below.
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_NE(lines[0].find(" line 76"), std::string::npos) << lines[0];
    EXPECT_NE(lines[1].find(" line 87"), std::string::npos) << lines[1];
    EXPECT_EQ(lines[0].rfind("Can't find build area zone in building ", 0), 0u);
    // A pattern's stored box stands where the pattern stands.
    xEntity::eEntity* pattern = world.Pattern(7, -3, 2);
    EXPECT_EQ(Game::GetBuildAreaShape(pattern).center, Vec2(7, -3));
    EXPECT_EQ(Game::GetBuildAreaShape(pattern).extent, Vec2(2, 2));
}

}  // namespace
