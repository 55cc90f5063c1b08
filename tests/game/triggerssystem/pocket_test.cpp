// "Pocket": its variants' texts and summaries, and its keywords sending the
// gathered units home by way of a passage drawn on the game's generator.
#include <gtest/gtest.h>

#include <string>

#include "game/diplomacy/diplomacy_diplomacy.h"
#include "game/diplomacy/diplomacy_kingdoms.h"
#include "game/diplomacy/diplomacy_name_manager.h"
#include "game/extenders/extenders_codes.h"
#include "game/triggerssystem/commands/commands_pocket.h"
#include "game/units/units_units_observer.h"
#include "loombase/randomizer.h"
#include "scene/entity/entity_tags.h"
#include "tests/game/ai/orders_world.h"
#include "tests/game/support/homeland.h"
#include "tests/game/support/scene_names.h"
#include "tests/game/triggerssystem/command_texts.h"

namespace {

using Game::AI::Order;
using namespace Game::TriggerSystem;

TEST(Pocket, ANewCommandIsTagAndTheClassIsListedAsRawWithTheZoneKeyword)
{
    SC_Pocket command;
    EXPECT_STREQ(command.IR_Id(), "Pocket");
    EXPECT_EQ(CommandCode(command), "{sc_pocket_tag \"\" \"\" \"\"}");
    EXPECT_EQ(CommandSummary(command), "T: ; L: ");
    const struct {
        const char* properties;
        const char* code;
        const char* summary;
    } cases[] = {
        {"{type raw} {Units \"goblin orc\"} {Zone forest} {Kingdom north} {In_Logovo_tag caves} "
         "{Out_Logovo_tag sewers}",
         "{sc_pocket_zone \"goblin orc\" \"forest\" \"north\" \"caves\" \"sewers\"}",
         "U: goblin orc; Z: forest; K: north; L: caves"},
        {"{type tag} {Tag raiders} {In_Logovo_tag caves} {Out_Logovo_tag sewers}",
         "{sc_pocket_tag \"raiders\" \"caves\" \"sewers\"}", "T: raiders; L: caves"},
        {"{type NAME} {Name boss} {In_Logovo_tag caves}", "{sc_pocket_name \"boss\" \"caves\" \"\"}",
         "N: boss; L: caves"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.properties);
        LoadFrom(command, std::string("{properties ") + c.properties + "}");
        EXPECT_EQ(CommandCode(command), c.code);
        EXPECT_EQ(CommandSummary(command), c.summary);
    }
}

class PocketRun : public testing::Test {
protected:
    PocketRun()
    {
        for (const char* kingdom : {"north", "south", "east"})
            Game::Kingdoms::Get()->AddKingdom(Game::KingdomDescriptor(eTag(kingdom)));
        Game::Diplomacy::Get()->SetRelation(Kingdom("north"), Kingdom("south"), Game::Diplomacy::enemy);
        MissionZone("forest", 0, 0, 20);
    }

    static Game::KingdomDescriptor Kingdom(const char* name) { return Game::KingdomDescriptor(eTag(name)); }
    // A unit of the north whose orders wait to be read, listed by the units
    // observer, bearing the tag.
    xEntity::eEntity* Unit(float x, const char* raw = "goblin", const char* kingdom = "north")
    {
        xEntity::eEntity* unit = orders.Held(x, 0);
        unit->RawId(xEntity::xRaw::eId(raw));
        Homeland(unit, kingdom);
        const Game::eEntityNumber data(unit, 0);
        eEvent(Game::UnitsObserver::kUnitSpawned, &data).Send();
        xEntity::Tagged(unit, eTag("raiders"), true);
        return unit;
    }
    // A building of the kingdom at the place bearing the tag, with a home
    // and a door unless told otherwise.
    xEntity::eEntity* Building(const char* tag, float x, float y, const char* kingdom, bool home = true)
    {
        xEntity::eEntity* building = orders.world.scene.Entity({"test_nationality"}, false);
        if (home)
            building->ExtenderCreate("home");
        Homeland(building, kingdom);
        ExtenderScene::Bones(building, {"door_p"});
        OrdersWorld::Move(building, x, y);
        building->Spawn();
        xEntity::Tagged(building, eTag(tag), true);
        return building;
    }
    static const Order* Stored(const xEntity::eEntity* unit) { return OrdersWorld::Stored(unit); }

    OrdersWorld orders;
    SceneNames names;
};

// The nearest home not of an enemy kingdom, the first of two equally near;
// the passage's door is the order's point, one draw a unit.
TEST_F(PocketRun, EachUnitGoesToItsNearestNonEnemyHomeThroughADrawnPassage)
{
    xEntity::eEntity* near = Unit(0);
    xEntity::eEntity* far = Unit(100);
    Building("caves", 2, 0, "south");                       // nearest, but at war
    xEntity::eEntity* first = Building("caves", 10, 0, "east");
    Building("caves", -10, 0, "north");                     // as near as the first
    xEntity::eEntity* own = Building("caves", 95, 0, "north");
    Building("caves", 99, 0, "north", false);               // no home
    Building("sewers", 50, 50, "north", false);             // no home: never drawn
    xEntity::eEntity* sewerA = Building("sewers", 30, 40, "north");
    xEntity::eEntity* sewerB = Building("sewers", 60, 70, "north");

    const xRnd::eSeeded seeded(7);
    xRnd::eRandomizer copy = *xRnd::randomizer;
    xEntity::eEntity* sewers[] = {sewerA, sewerB};
    const xEntity::eEntity* expected[] = {sewers[copy.Next() % 2], sewers[copy.Next() % 2]};
    RunKeywords("{sc_pocket_tag \"Raiders\" \"CAVES\" \"sewers\"}");
    EXPECT_EQ(xRnd::randomizer->count, 2u);
    int i = 0;
    for (const auto& [unit, home] : {std::pair{near, first}, std::pair{far, own}}) {
        SCOPED_TRACE(i);
        ASSERT_NE(Stored(unit), nullptr);
        EXPECT_EQ(Stored(unit)->taskName, "GoHomeTask");
        EXPECT_EQ(Stored(unit)->Target(), home);
        EXPECT_EQ(Stored(unit)->position.x, expected[i]->Position().x);
        EXPECT_EQ(Stored(unit)->position.y, expected[i]->Position().y);
        EXPECT_TRUE(OrdersWorld::ToGolem(unit));
        ++i;
    }
}

// Without a home-bearing passage the line comes once and nothing is drawn
// or ordered; with no unit gathered nothing is written at all.
TEST_F(PocketRun, NoPassageWritesItsLineOnceAndNoUnitWritesNothing)
{
    xEntity::eEntity* unit = Unit(0);
    Unit(5);
    Building("caves", 10, 0, "north");
    Building("sewers", 50, 50, "north", false);
    const xRnd::eSeeded seeded(7);
    std::string console = RunKeywords("{sc_pocket_tag \"raiders\" \"caves\" \"sewers\"}");
    EXPECT_EQ(console, std::string(SetPocket::kNoSewers) + "\n");
    EXPECT_EQ(Stored(unit), nullptr);
    console = RunKeywords("{sc_pocket_tag \"raiders\" \"caves\" \"\"}");
    EXPECT_EQ(console, std::string(SetPocket::kNoSewers) + "\n");
    EXPECT_EQ(RunKeywords("{sc_pocket_tag \"nobody\" \"caves\" \"\"}"), "");
    EXPECT_EQ(xRnd::randomizer->count, 0u);
}

// The class gathers each matching unit once, of every kingdom for an empty
// one and only inside the zone; a unit without a behaviour is warned about
// and a unit without a home is passed over, each still drawing.
TEST_F(PocketRun, TheClassGathersEveryKingdomOnceAndUnitsWithoutABehaviourAreWarnedAbout)
{
    xEntity::eEntity* north = Unit(0, "goblin", "north");
    xEntity::eEntity* east = Unit(5, "orc", "east");
    xEntity::eEntity* outside = Unit(50, "goblin", "north");
    Building("caves", 10, 0, "east");
    Building("sewers", 30, 40, "north");
    xEntity::eEntity* plain = orders.world.scene.Entity({"test_nationality"});
    Homeland(plain, "north");
    names->Register(plain, "", "boss");

    const xRnd::eSeeded seeded(7);
    RunKeywords("{sc_pocket_zone \"goblin orc goblin\" \"forest\" \"\" \"caves\" \"sewers\"}");
    EXPECT_EQ(xRnd::randomizer->count, 2u);
    EXPECT_NE(Stored(north), nullptr);
    EXPECT_NE(Stored(east), nullptr);
    EXPECT_EQ(Stored(outside), nullptr);

    EXPECT_EQ(RunKeywords("{sc_pocket_name \"boss\" \"caves\" \"sewers\"}"),
              "Trying to set attack mode for entity with out behaviour\n");
    RunKeywords("{sc_pocket_zone \"goblin\" \"\" \"south\" \"caves\" \"sewers\"}");
    RunKeywords("{sc_pocket_tag \"raiders\" \"nowhere\" \"sewers\"}");
    EXPECT_EQ(xRnd::randomizer->count, 6u);
    EXPECT_EQ(Stored(outside), nullptr);
}

}  // namespace
