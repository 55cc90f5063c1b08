// "Building exist" and "Building upgrade": their texts and summaries, and
// which of a kingdom's buildings each counts: by prototype or tag, by
// construction and upgrade, inside or reaching into a zone.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "base/event.h"
#include "game/diplomacy/diplomacy_kingdoms.h"
#include "game/triggerssystem/terms/terms_building_exist.h"
#include "game/triggerssystem/terms/terms_building_upgrade.h"
#include "geometry/bounding_object.h"
#include "geometry/box.h"
#include "scene/entity/entity_tags.h"
#include "scene/entity/entity_zones.h"
#include "tests/game/buildings/building_support.h"
#include "tests/game/triggerssystem/command_texts.h"
#include "tests/support/console_capture.h"

namespace {

using Game::TriggerSystem::SC_CheckUpgrade;
using Game::TriggerSystem::ST_Building_Exist;

// Checks two trigger conditions on a kingdom's buildings, first as text and then as counts. Made
// creates a term through the registry by name, for the test of codes, summaries and stored form.
// The BuildingTermsRun fixture places buildings in a small world and calls the static checks
// Holds, ByRaw and ByTag directly, or goes through RunKeywords where the printed result matters. A
// building's state has to be complete before a check is called, since the tests add buildings
// between checks and expect the count to follow.
template <class T>
std::unique_ptr<T> Made(const char* name)
{
    // Held by a smart pointer from the start, so a term of another type is deleted when the cast
    // fails.
    std::unique_ptr<xHelper::eScriptTerm> made(xHelper::eScriptTerm::IR_Create(name));
    T* term = dynamic_cast<T*>(made.get());
    if (term)
        made.release();
    // Ownership passes on only after a successful cast. For an unknown name or another type the
    // result is null, which the callers assert against.
    return std::unique_ptr<T>(term);
}

TEST(BuildingTerms, ANewTermAndItsTextsAndSummaries)
{
    auto exist = Made<ST_Building_Exist>("Building exist");
    ASSERT_NE(exist, nullptr);
    // A new term asks for exactly one building: the count is 1 and the operation is equality. The
    // leading space belongs to the code.
    EXPECT_EQ(CommandCode(*exist), " {ST_Building_Exist \"\" \"\" \"\" 1 \"==\"}");
    EXPECT_EQ(CommandSummary(*exist), "K:; B:; Z:; C:1");
    LoadFrom(*exist, "{properties {Kingdom North} {Building \"buildings/farm\"} {Zone yard} {Count 2} {Operation \">=\"}}");
    EXPECT_EQ(CommandCode(*exist), " {ST_Building_Exist \"North\" \"buildings/farm\" \"yard\" 2 \">=\"}");
    EXPECT_EQ(CommandSummary(*exist), "K:North; B:buildings/farm; Z:yard; C:2");
    // The stored form is compared byte for byte, line endings included. The path and the operation
    // are quoted, the plain words are not.
    EXPECT_EQ(Stored(*exist), "{properties\r\n\t {Kingdom North}\r\n\t{Building \"buildings/farm\"}\r\n\t{Zone yard}\r\n\t"
                              "{Count 2}\r\n\t{Operation \">=\"}\r\n}\r\n");

    auto upgrade = Made<SC_CheckUpgrade>("Building upgrade");
    ASSERT_NE(upgrade, nullptr);
    EXPECT_EQ(CommandCode(*upgrade), "{sc_building_upgrade_class \"\" 1 1 \"\" \"\"}");
    EXPECT_EQ(CommandSummary(*upgrade), "B: ; U: 1; C: 1; K: ");
    LoadFrom(*upgrade, "{properties {Building \"buildings/farm\"} {Upgrade 3} {Count 2} {Zone yard} {Kingdom north}}");
    EXPECT_EQ(CommandSummary(*upgrade), "B: buildings/farm; U: 3; C: 2; K: north");
    // The tag's values are its own; the prototype's stay for the way back.
    LoadFrom(*upgrade, "{properties {type tag} {Tag mills} {Kingdom south}}");
    EXPECT_EQ(CommandCode(*upgrade), "{sc_building_upgrade_tag \"mills\" 1 1 \"\" \"south\"}");
    EXPECT_EQ(CommandSummary(*upgrade), "T: mills; U: 1; C: 1; K: south");
    LoadFrom(*upgrade, "{properties {type raw}}");
    EXPECT_EQ(CommandCode(*upgrade), "{sc_building_upgrade_class \"buildings/farm\" 3 2 \"yard\" \"north\"}");
    // The check of the mission's names passes it by: nothing is written.
    xTest::eConsoleCapture console;
    // The term is still alive and names a kingdom, a zone and a prototype that this test has not
    // set up, so a check that looked at it would have had something to report.
    eEvent(SC_CheckUpgrade::kCheck).Send();
    EXPECT_EQ(console.Text(), "");
}

// North's and south's buildings beside a round zone "yard" of radius 5
// about (50, 50).
class BuildingTermsRun : public testing::Test {
protected:
    BuildingTermsRun()
    {
        for (const char* kingdom : {"north", "south"})
            Game::Kingdoms::Get()->AddKingdom(Game::KingdomDescriptor(eTag(kingdom)));
        MissionZone("yard", 50, 50, 5);
    }

    // The last two states set the same in_build flag. What tells them apart is the level: the
    // tests place a first construction at level 0 and an upgrade at level 1 or 2.
    enum State { kFinished, kFirstConstruction, kUpgrading };
    // A building of the prototype and kingdom (none for null) at the level,
    // standing at the place, listed by the building observer.
    xEntity::eEntity* Placed(const char* raw, const char* kingdom, State state = kFinished, int level = 0,
                             float x = 0.0f, float y = 0.0f)
    {
        xEntity::eEntity* entity = world.Building(100.0f, 100.0f, {}, false);
        entity->RawId(xEntity::xRaw::eId(raw));
        entity->SetPlacementMatrix(Matrix34(Matrix34::ID.Rotation(), Vec3(x, y, 0)), nullptr);
        if (kingdom)
            BuildingWorld::Kingdom(entity, kingdom);
        BuildingWorld::Level(entity, level);
        // Prototype, place, kingdom and level are in place before the spawn; the construction flag
        // is set after it.
        entity->Spawn();
        BuildingWorld::Of(entity)->in_build = state != kFinished;
        return entity;
    }
    // Gives the building a boundary whose ground rectangle runs between the
    // corners.
    static void Boundary(xEntity::eEntity* entity, Vec2 min, Vec2 max)
    {
        auto* zones = static_cast<xEntity::eZones*>(entity->ExtenderCreate("zones"));
        auto* box = new xGeometry::eBoundingTemplate<xGeometry::eBox3Special>;
        box->min = Vec3(min.x, min.y, 0);
        box->max = Vec3(max.x, max.y, 4);
        zones->BoundaryZone().SetSource(box);
    }
    static bool Exist(const char* kingdom, const char* zone, int count, const char* operation = "==")
    {
        // The prototype is fixed, so a test using this helper varies only the kingdom, zone, count
        // and operation.
        return ST_Building_Exist::Holds(kingdom, "buildings/farm", zone, count, operation);
    }

    BuildingWorld world;
};

// Finished buildings count, and upgraded ones while the upgrade goes on;
// not those under their first construction, of another kind or kingdom, or
// without a kingdom.
TEST_F(BuildingTermsRun, BuildingExistCountsTheKingdomsWorkingBuildingsOfTheKind)
{
    // No farm stands yet, and 0 is less than 1.
    EXPECT_TRUE(Exist("north", "", 1, "<<"));
    EXPECT_FALSE(Exist("north", "", 1));
    Placed("buildings/farm", "north");
    EXPECT_TRUE(Exist("north", "", 1));
    Placed("buildings/farm", "north", kFinished, 2);
    EXPECT_FALSE(Exist("north", "", 1)) << "two are not exactly one";
    EXPECT_TRUE(Exist("North", "", 2));
    // Each of the next four fails one condition: under construction, wrong prototype, wrong
    // kingdom, no kingdom. The count therefore stays at 2.
    Placed("buildings/farm", "north", kFirstConstruction);
    Placed("buildings/mill", "north");
    Placed("buildings/farm", "south");
    Placed("buildings/farm", nullptr);
    EXPECT_TRUE(Exist("north", "", 2));
    Placed("buildings/farm", "north", kUpgrading, 1);
    EXPECT_TRUE(Exist("north", "", 3));
    // Prototype names match in any case and with either slash.
    EXPECT_TRUE(ST_Building_Exist::Holds("north", "Buildings\\Farm", "", 3, "=="));
    EXPECT_TRUE(Exist("south", "", 1));
    // The count is 3, so equality would hold. An operation the term does not know, or an empty
    // one, makes it false.
    EXPECT_FALSE(Exist("north", "", 3, "="));
    EXPECT_FALSE(Exist("north", "", 3, ""));
}

TEST_F(BuildingTermsRun, BuildingExistInAZoneCountsWhatReachesIntoIt)
{
    // This farm has no boundary given and is counted by standing at the centre of the yard.
    Placed("buildings/farm", "north", kFinished, 0, 50, 50);
    xEntity::eEntity* reaching = Placed("buildings/farm", "north", kFinished, 0, 40, 40);
    // The farm stands outside the yard, but its corner (47, 47) is about 4.24 from the centre,
    // less than the radius of 5.
    Boundary(reaching, Vec2(38, 38), Vec2(47, 47));
    xEntity::eEntity* beside = Placed("buildings/farm", "north", kFinished, 0, 40, 40);
    // The corner (46, 46) is about 5.66 from the centre, so the farm is not counted. It does
    // overlap the square around the circle, from 45 to 55, so a test against that square would
    // wrongly count it.
    Boundary(beside, Vec2(38, 38), Vec2(46, 46));
    Placed("buildings/farm", "north", kFinished, 0, 80, 80);
    xTest::eConsoleCapture console;
    EXPECT_TRUE(Exist("north", "yard", 2));
    // Without a zone all four farms count, which shows that the zone alone removed two of them.
    EXPECT_TRUE(Exist("north", "", 4));
    EXPECT_EQ(console.Text(), "");
}

TEST_F(BuildingTermsRun, BuildingExistWithAnUnknownKingdomOrZoneWritesItsLineAndIsFalse)
{
    Placed("buildings/farm", "north");
    // The count asked for is 0, so an unknown kingdom treated as one without buildings would make
    // the condition true. The result has to be false all the same.
    const struct {
        const char* call;
        const char* line;
    } cases[] = {
        {"{con {ST_Building_Exist \"east\" \"buildings/farm\" \"\" 0 \"==\"}}",
         "Error in building exist trigger condition. Kingdom <east> not found\n"},
        {"{con {ST_Building_Exist \"\" \"buildings/farm\" \"\" 0 \"==\"}}",
         "Error in building exist trigger condition. Kingdom <> not found\n"},
        {"{con {ST_Building_Exist \"north\" \"buildings/farm\" \"moat\" 0 \"==\"}}",
         "Error in building exist trigger condition. Zone <moat> not found\n"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(RunKeywords(c.call), std::string(c.line) + "0\n") << c.call;
    EXPECT_EQ(RunKeywords("{con {ST_Building_Exist \"north\" \"buildings/farm\" \"\" 1 \"==\"}}"), "1\n");
}

// North's farms: one finished at the first level, one upgraded once, one
// at the second upgrade with a third under way, one under its first
// construction; beside them a south farm and a north farm without
// upgrades.
TEST_F(BuildingTermsRun, BuildingUpgradeCountsTheLevelsReachedAndNotTheOnesUnderWay)
{
    Placed("buildings/farm", "north");
    Placed("buildings/farm", "north", kFinished, 1);
    Placed("buildings/farm", "north", kUpgrading, 2);
    Placed("buildings/farm", "north", kFirstConstruction);
    Placed("buildings/farm", "south", kFinished, 3);
    // Built by hand because Placed sets a level on each building, and this one must have none.
    xEntity::eEntity* plain = world.Building(100.0f, 100.0f, {}, false);
    plain->RawId(xEntity::xRaw::eId("buildings/farm"));
    BuildingWorld::Kingdom(plain, "north");
    plain->Spawn();
    // Levels start at 0, so a finished farm at level n meets upgrades up to n + 1. A count of 0 or
    // less never holds, and upgrade 0 gives the same answer as 1. The lowest int is included
    // because taking one from it would overflow.
    const struct {
        int upgrade;
        int count;
        bool holds;
    } cases[] = {
        {1, 3, true}, {1, 4, false}, {2, 1, true}, {2, 2, false}, {3, 1, false},
        {1, 0, false}, {1, -1, false}, {0, 3, true}, {-2147483647 - 1, 1, true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SC_CheckUpgrade::ByRaw("Buildings/Farm", c.upgrade, c.count, "", "North"), c.holds)
            << c.upgrade << " " << c.count;
    // The southern farm is finished at level 3, which just meets upgrade 4.
    EXPECT_EQ(SC_CheckUpgrade::ByRaw("buildings/farm", 4, 1, "", "south"), true);
    // An empty kingdom is looked up as a name; it does not stand for any kingdom.
    EXPECT_EQ(SC_CheckUpgrade::ByRaw("buildings/farm", 1, 1, "", ""), false) << "no farm of the empty kingdom";
    EXPECT_EQ(SC_CheckUpgrade::ByRaw("buildings/mill", 1, 1, "", "north"), false);
    // An empty prototype gives no answer at all, unlike the mill above, which is a valid question
    // answered with false.
    EXPECT_EQ(SC_CheckUpgrade::ByRaw("", 1, 1, "", "north"), std::nullopt);
}

TEST_F(BuildingTermsRun, BuildingUpgradeByTagInsideAZone)
{
    // The yard reaches from 45 to 55 along this line, so the first two farms are inside and the
    // third is not. At level 1 all three meet upgrade 2.
    for (float x : {50.0f, 51.0f, 80.0f}) {
        xEntity::eEntity* farm = Placed("buildings/farm", "north", kFinished, 1, x, 50);
        xEntity::Tagged(farm, eTag("fields"), true);
    }
    // This entity bears the tag but is no building. Were it counted, the request for four below
    // would hold.
    xEntity::Tagged(world.scene.Entity({"health"}), eTag("fields"), true);
    EXPECT_EQ(SC_CheckUpgrade::ByTag("Fields", 2, 2, "yard", "north"), true);
    EXPECT_EQ(SC_CheckUpgrade::ByTag("fields", 2, 3, "yard", "north"), false);
    // All three farms count here, whereas the exist condition reports an unknown zone and is
    // false.
    EXPECT_EQ(SC_CheckUpgrade::ByTag("fields", 2, 3, "moat", "north"), true) << "an unknown zone limits nothing";
    EXPECT_EQ(SC_CheckUpgrade::ByTag("fields", 2, 4, "", "north"), false);
    EXPECT_EQ(SC_CheckUpgrade::ByTag("", 1, 1, "", "north"), std::nullopt);
    // The missing answer for an empty tag reaches the script as an error, not as 0.
    EXPECT_EQ(RunKeywords("{con {sc_building_upgrade_tag \"\" 1 1 \"\" \"north\"}}"), "<error>\n");
    EXPECT_EQ(RunKeywords("{con {sc_building_upgrade_tag \"fields\" 1 1 \"\" \"north\"}}"), "1\n");
}

}  // namespace
