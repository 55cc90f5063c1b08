// "Waypoint" and "Update behaviour": their variants' texts and summaries,
// the mode by name, and their keywords ordering the picked units with a
// behaviour along a waypoint group or back to their everyday behaviour.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/diplomacy/diplomacy_kingdoms.h"
#include "game/diplomacy/diplomacy_name_manager.h"
#include "game/extenders/extenders_codes.h"
#include "game/triggerssystem/commands/commands_update_behaviour.h"
#include "game/triggerssystem/commands/commands_waypoint.h"
#include "game/triggerssystem/triggerssystem_named_choice.h"
#include "game/units/units_units_observer.h"
#include "scene/entity/entity_tags.h"
#include "scene/helper/helper_zones.h"
#include "script/stack.h"
#include "tests/game/ai/orders_world.h"
#include "tests/game/support/log_capture.h"
#include "tests/game/support/scene_names.h"
#include "tests/game/triggerssystem/command_texts.h"

namespace {

using Game::AI::Order;
using namespace Game::TriggerSystem;

// One command object is loaded again for each case, so the table also shows what a load leaves
// alone. The code text is the variant's keyword, its quoted arguments and the mode's number, while
// the summary shows no mode and, for raw units, puts the zone before the kingdom.
TEST(Waypoint, ANewCommandIsRawAndPacificAndEachTypeHasItsText)
{
    SC_Waypoint command;
    EXPECT_STREQ(command.IR_Id(), "Waypoint");
    EXPECT_EQ(CommandCode(command), "{sc_waypoint_raw \"\" \"\" \"\" \"\" 0}");
    EXPECT_EQ(CommandSummary(command), "U: ; Z: ; K: ; P: ");
    xRix::eBrowseItems modes;
    // A mode's place in this list is the number written into the code text: "pacific" is 0,
    // "aggressive" 1 and "ultra_agressive" 2. The last name must keep this spelling, since stored
    // missions are read and written by it.
    GetChoiceNames(modes, Game::AI::kWaypointTaskTypes, xRix::eItemsDefault);
    EXPECT_EQ(modes.items, (strings{"pacific", "aggressive", "ultra_agressive"}));
    const struct {
        const char* properties;
        const char* code;
        const char* summary;
    } cases[] = {
        {"{type raw} {Unit knight} {Kingdom north} {Zone gate} {Path road} {Mode Aggressive}",
         "{sc_waypoint_raw \"knight\" \"north\" \"gate\" \"road\" 1}", "U: knight; Z: gate; K: north; P: road"},
        {"{type tag} {Tag raiders} {Zone gate} {Path road} {Mode ultra_agressive}",
         "{sc_waypoint_tag \"raiders\" \"gate\" \"road\" 2}", "T: raiders; Z: gate; P: road"},
        {"{type name} {Name boss} {Path road}", "{sc_waypoint_name \"boss\" \"\" \"road\" 0}", "N: boss; Z: ; P: road"},
        {"{type script} {Path road} {Mode pacific}", "{sc_waypoint_script \"road\" 0}", "; P: road"},
    };
    // The variants keep separate values. The tag case sets the zone "gate" and mode 2, yet the
    // name case after it, which gives neither, still yields an empty zone and mode 0.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.properties);
        LoadFrom(command, std::string("{properties ") + c.properties + "}");
        EXPECT_EQ(CommandCode(command), c.code);
        EXPECT_EQ(CommandSummary(command), c.summary);
    }
    // Naming just the type brings back what the tag case loaded three cases earlier, untouched by
    // the name and script loads in between. The mode is stored by its name, not as 2.
    LoadFrom(command, "{properties {type tag}}");
    EXPECT_EQ(Stored(command), "{properties\r\n\t {type tag}\r\n\t{Tag raiders}\r\n\t{Zone gate}\r\n\t"
                               "{Path road}\r\n\t{Mode ultra_agressive}\r\n}\r\n");
}

TEST(UpdateBehaviour, ANewCommandIsTagAndTheClassIsListedAsRaw)
{
    SC_UpdateBehaviour command;
    EXPECT_STREQ(command.IR_Id(), "Update behaviour");
    EXPECT_EQ(CommandCode(command), "{sc_everyday_behaviour_tag \"\" \"\"}");
    EXPECT_EQ(CommandSummary(command), "T: ; Z: ");
    // The type is read in any case, and the stored word "raw" leads to the keyword ending in
    // "class". Several prototypes travel as one quoted argument with spaces between them, followed
    // by the kingdom and the zone.
    LoadFrom(command, "{properties {type RAW} {Units \"knight archer\"} {Zone gate}}");
    EXPECT_EQ(CommandCode(command), "{sc_everyday_behaviour_class \"knight archer\" \"\" \"gate\"}");
    EXPECT_EQ(CommandSummary(command), "U: knight archer; K: ; Z: gate");
    LoadFrom(command, "{properties {type name} {Name boss}}");
    EXPECT_EQ(CommandCode(command), "{sc_everyday_behaviour_name \"boss\" \"\"}");
    EXPECT_EQ(CommandSummary(command), "N: boss; Z: ");
}

// Runs the keywords on units in a small world and reads back the order each unit was left with.
// The tests tell a picked unit from a passed one by position, tag, name, prototype or kingdom.
class UnitOrdersRun : public testing::Test {
protected:
    UnitOrdersRun()
    {
        // The units stand at y 50, so x alone decides: 50 to 52 fall inside this zone and 80 falls
        // outside.
        MissionZone("gate", 50, 50, 5);
    }

    // A unit whose orders wait to be read, listed by the units observer
    // under its kingdom.
    xEntity::eEntity* Held(float x, const char* raw, const char* kingdom = "norland")
    {
        xEntity::eEntity* unit = orders.Held(x, 50);
        unit->RawId(xEntity::xRaw::eId(raw));
        // The prototype and the kingdom are set before the spawn event is sent, so that whoever
        // handles the event finds both in place.
        Game::Extender<Game::EntityNationality>(unit)->SetKingdom(Game::KingdomDescriptor(eTag(kingdom)));
        const Game::eEntityNumber data(unit, 0);
        eEvent(Game::UnitsObserver::kUnitSpawned, &data).Send();
        return unit;
    }
    // Hides the free Stored that takes a command, so inside the fixture the name means a unit's
    // order. Null means that no order was given.
    static const Order* Stored(const xEntity::eEntity* unit) { return OrdersWorld::Stored(unit); }

    OrdersWorld orders;
    SceneNames names;
};

// Units without a behaviour are passed over; every unit is switched before
// the first is ordered.
TEST_F(UnitOrdersRun, TheTagOrdersItsUnitsWithABehaviourInsideTheZone)
{
    xEntity::eEntity* inside = Held(50, "knight");
    xEntity::eEntity* outside = Held(80, "knight");
    // Tagged like the others but made without a behaviour. Nothing is checked on it; the run has
    // to get past it and still order the rest.
    xEntity::eEntity* plain = orders.world.scene.Entity({"test_unit"});
    for (xEntity::eEntity* unit : {inside, outside, plain})
        xEntity::Tagged(unit, eTag("raiders"), true);
    // The tag is matched in any case: "Raiders" finds units tagged "raiders".
    RunKeywords("{sc_waypoint_tag \"Raiders\" \"gate\" \"road\" 0}");
    ASSERT_NE(Stored(inside), nullptr);
    EXPECT_EQ(Stored(inside)->taskName, "WaypointTimidTask");
    EXPECT_EQ(Stored(inside)->pathName, "road");
    EXPECT_TRUE(OrdersWorld::ToGolem(inside));
    EXPECT_EQ(Stored(outside), nullptr);
    // An empty zone sets no limit, so the unit at x 80 that the first run left out is now ordered.
    RunKeywords("{sc_waypoint_tag \"raiders\" \"\" \"road\" 2}");
    ASSERT_NE(Stored(outside), nullptr);
    EXPECT_EQ(Stored(outside)->taskName, "WaypointBoldTask");
    EXPECT_TRUE(Stored(outside)->isAggressive);
}

// Bold for "aggressive" and "ultra_agressive", forced only for the last; a
// mode of none of the three gives no order and switches nothing.
TEST_F(UnitOrdersRun, TheModesTasksAndAModeOfNoneOrdersNothing)
{
    const struct {
        int mode;
        const char* task;
        bool forced;
    } cases[] = {{0, "WaypointTimidTask", false}, {1, "WaypointBoldTask", false}, {2, "WaypointBoldTask", true},
                 {7, nullptr, false}, {-1, nullptr, false}};
    float x = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode);
        // Each case has its own unit and name, such as "boss0" or "boss-1", so an order from one
        // mode can't be mistaken for the result of the next.
        const std::string name = "boss" + std::to_string(c.mode);
        xEntity::eEntity* unit = Held(x += 3, "knight");
        names->Register(unit, "", name);
        RunKeywords("{sc_waypoint_name \"" + name + "\" \"\" \"road\" " + std::to_string(c.mode) + "}");
        // A null task marks a mode outside 0 to 2. The strategy is checked too, because a unit
        // switched but left without an order would otherwise go unnoticed.
        if (!c.task) {
            EXPECT_EQ(Stored(unit), nullptr);
            EXPECT_FALSE(OrdersWorld::ToGolem(unit));
            continue;
        }
        ASSERT_NE(Stored(unit), nullptr);
        EXPECT_EQ(Stored(unit)->taskName, c.task);
        EXPECT_EQ(Stored(unit)->isAggressive, c.forced);
    }
    // A name that no entity carries must simply end the run quietly.
    RunKeywords("{sc_waypoint_name \"nobody\" \"\" \"road\" 0}");
}

// The raw walk takes the kingdom's units of the prototype, an empty
// kingdom the units kept under the empty tag; the script its own entity.
TEST_F(UnitOrdersRun, TheRawAndScriptVariantsPickTheirUnits)
{
    xEntity::eEntity* knight = Held(10, "knight", "north");
    xEntity::eEntity* archer = Held(12, "archer", "north");
    xEntity::eEntity* southern = Held(14, "knight", "south");
    // The kingdom is matched in any case. The archer fails on the prototype and the southern
    // knight on the kingdom, so each filter is tested by one unit.
    RunKeywords("{sc_waypoint_raw \"knight\" \"NORTH\" \"\" \"road\" 1}");
    EXPECT_NE(Stored(knight), nullptr);
    EXPECT_EQ(Stored(archer), nullptr);
    EXPECT_EQ(Stored(southern), nullptr);
    // An empty kingdom does not mean "any" here: the archer belongs to "north" and is not found.
    // The everyday behaviour's class variant treats an empty kingdom differently.
    RunKeywords("{sc_waypoint_raw \"archer\" \"\" \"\" \"road\" 1}");
    EXPECT_EQ(Stored(archer), nullptr);

    // Run without an entity of its own, the script variant has no one to order.
    RunKeywords("{sc_waypoint_script \"road\" 0}");
    EXPECT_EQ(Stored(archer), nullptr);
    // The same text now runs with the archer set as the script's entity, and that alone makes the
    // difference.
    xTest::RunText(xScript::StaticBase(), "{sc_waypoint_script \"road\" 0}", false, 0,
                   [archer](xScript::eStack& stack) { stack.This(archer); });
    ASSERT_NE(Stored(archer), nullptr);
    EXPECT_EQ(Stored(archer)->taskName, "WaypointTimidTask");
}

TEST_F(UnitOrdersRun, AModeThatIsNoNumberWarnsWithItsPlaceAndOrdersNothing)
{
    xEntity::eEntity* unit = Held(50, "knight");
    xEntity::Tagged(unit, eTag("raiders"), true);
    // The unit has the tag and the zone is empty, so the quoted mode is the one thing that can
    // stop the order. The warning counts arguments from 1, which makes the mode expr4.
    const std::string console = RunKeywords("{sc_waypoint_tag \"raiders\" \"\" \"road\" \"fast\"}");
    EXPECT_NE(console.find("sc_waypoint_tag: type of expr4 is wrong <string> (req <int>)"), std::string::npos)
        << console;
    EXPECT_EQ(Stored(unit), nullptr);
}

// Starts units in the golem strategy, so that a switch to the everyday one shows as a change and a
// unit passed over shows as none.
class UpdateBehaviourRun : public UnitOrdersRun {
protected:
    // A unit of the kingdom in the strategy "golem", listed by the units
    // observer.
    xEntity::eEntity* Golem(float x, const char* raw, const char* kingdom)
    {
        xEntity::eEntity* unit = orders.world.Unit();
        OrdersWorld::Move(unit, x, 50);
        unit->RawId(xEntity::xRaw::eId(raw));
        Game::Extender<Game::EntityNationality>(unit)->SetKingdom(Game::KingdomDescriptor(eTag(kingdom)));
        const Game::eEntityNumber data(unit, 0);
        eEvent(Game::UnitsObserver::kUnitSpawned, &data).Send();
        Game::Extender<TestBehaviour>(unit)->SetStrategy(Game::AI::kGolem);
        // Checks the starting point, without which a later "still golem" would prove nothing. It
        // is an EXPECT because a fatal assertion can't be used in a function that returns a value.
        EXPECT_EQ(Strategy(unit), Game::AI::kGolem);
        return unit;
    }
    static int32_t Strategy(const xEntity::eEntity* unit)
    {
        const auto* behaviour = Game::Extender<TestBehaviour>(unit);
        // A strategy that has been requested but not yet taken up counts first; the current one is
        // read when none is waiting. Reading the current one alone could miss a switch just made
        // by a keyword.
        return behaviour->GetNewStrategy() != Game::AI::kNoStrategy ? behaviour->GetNewStrategy()
                                                                     : behaviour->GetCurrentStrategy();
    }
};

// An empty kingdom walks every kingdom; each unit is switched once.
TEST_F(UpdateBehaviourRun, TheClassWalksEveryKingdomForAnEmptyOne)
{
    // Both kingdoms are entered in the list of kingdoms, which the walk for an empty kingdom goes
    // through.
    Game::Kingdoms::Get()->AddKingdom(Game::KingdomDescriptor(eTag("north")));
    Game::Kingdoms::Get()->AddKingdom(Game::KingdomDescriptor(eTag("south")));
    xEntity::eEntity* north = Golem(50, "knight", "north");
    xEntity::eEntity* south = Golem(51, "archer", "south");
    xEntity::eEntity* outside = Golem(80, "knight", "south");
    xEntity::eEntity* peasant = Golem(52, "peasant", "north");
    // The doubled space between the prototypes must not spoil the list. The peasant stands in the
    // zone at x 52 but is not named, and the knight at x 80 is named but stands outside.
    RunKeywords("{sc_everyday_behaviour_class \"knight  archer\" \"\" \"gate\"}");
    EXPECT_EQ(Strategy(north), Game::AI::kEveryday);
    EXPECT_EQ(Strategy(south), Game::AI::kEveryday);
    EXPECT_EQ(Strategy(outside), Game::AI::kGolem);
    EXPECT_EQ(Strategy(peasant), Game::AI::kGolem);
    // No zone "moat" is made here, yet the knight at x 80 is switched: a zone that isn't found
    // limits nothing.
    RunKeywords("{sc_everyday_behaviour_class \"knight\" \"south\" \"moat\"}");
    EXPECT_EQ(Strategy(outside), Game::AI::kEveryday);
}

TEST_F(UpdateBehaviourRun, TheTagAndTheNamePickTheirUnitsInsideTheZone)
{
    xEntity::eEntity* inside = Golem(50, "knight", "north");
    xEntity::eEntity* outside = Golem(80, "knight", "north");
    for (xEntity::eEntity* unit : {inside, outside})
        xEntity::Tagged(unit, eTag("raiders"), true);
    // The unit outside carries both the tag and the name, so it can test the zone limit of both
    // variants.
    names->Register(outside, "", "boss");
    RunKeywords("{sc_everyday_behaviour_tag \"raiders\" \"gate\"}");
    EXPECT_EQ(Strategy(inside), Game::AI::kEveryday);
    EXPECT_EQ(Strategy(outside), Game::AI::kGolem);
    // The zone holds for a named unit too, so "boss" at x 80 stays as it was. The check below
    // covers this run and the unknown name after it.
    RunKeywords("{sc_everyday_behaviour_name \"boss\" \"gate\"}");
    RunKeywords("{sc_everyday_behaviour_name \"nobody\" \"\"}");
    EXPECT_EQ(Strategy(outside), Game::AI::kGolem);
    RunKeywords("{sc_everyday_behaviour_name \"boss\" \"\"}");
    EXPECT_EQ(Strategy(outside), Game::AI::kEveryday);
}

}  // namespace
