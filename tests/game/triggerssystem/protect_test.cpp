// "Protect entity": its variants' texts and summaries, and its keywords
// sharing the filtered, shuffled candidates out among the protectors.
#include <gtest/gtest.h>

#include <set>

#include <string>
#include <vector>

#include "base/debug.h"
#include "game/buildings/buildings_observer.h"
#include "game/death/death_death.h"
#include "game/diplomacy/diplomacy_kingdoms.h"
#include "game/extenders/extenders_codes.h"
#include "game/triggerssystem/commands/commands_protect.h"
#include "game/units/units_unit.h"
#include "game/units/units_units_observer.h"
#include "loombase/randomizer.h"
#include "scene/entity/entity_tags.h"
#include "tests/game/ai/orders_world.h"
#include "tests/game/support/homeland.h"
#include "tests/game/triggerssystem/command_texts.h"

namespace {

using Game::AI::Order;
using namespace Game::TriggerSystem;

TEST(ProtectEntity, ANewCommandIsTagWithRadius20AndTheRawShowsTheKingdomAsK)
{
    SC_Protect command;
    EXPECT_STREQ(command.IR_Id(), "Protect entity");
    EXPECT_EQ(CommandCode(command), "{sc_protect_tag \"\" \"\" 20 \"\" \"\" \"\"}");
    EXPECT_EQ(CommandSummary(command), "T: ; R: ; S: ");
    LoadFrom(command, "{properties {Protector_tag guards} {Protector_raw knight} {Protect_radius 12.5} "
                      "{Protected_kingdom north} {Protected_tag king} {Protected_zone castle}}");
    EXPECT_EQ(CommandCode(command), "{sc_protect_tag \"guards\" \"knight\" 12.5 \"north\" \"king\" \"castle\"}");
    EXPECT_EQ(CommandSummary(command), "T: guards; R: knight; S: north");
    LoadFrom(command, "{properties {type RAW} {Protector_tag guards} {Protected_raw \"tower farm\"}}");
    EXPECT_EQ(CommandCode(command), "{sc_protect_raw \"guards\" \"\" 20 \"\" \"tower farm\" \"\"}");
    EXPECT_EQ(CommandSummary(command), "T: guards; R: ; K: ");
}

class ProtectRun : public testing::Test {
protected:
    ProtectRun()
    {
        for (const char* kingdom : {"north", "south"})
            Game::Kingdoms::Get()->AddKingdom(Game::KingdomDescriptor(eTag(kingdom)));
        MissionZone("castle", 0, 0, 20);
    }

    // A protector whose orders wait to be read, bearing "guards".
    xEntity::eEntity* Guard(const char* raw = "knight")
    {
        xEntity::eEntity* unit = orders.Held(0, 0);
        unit->RawId(xEntity::xRaw::eId(raw));
        xEntity::Tagged(unit, eTag("guards"), true);
        return unit;
    }
    // A unit of the kingdom at x, listed by the units observer, bearing
    // "king".
    xEntity::eEntity* Ward(float x, const char* kingdom = "north", const char* raw = "lord")
    {
        xEntity::eEntity* unit = orders.world.Unit();
        OrdersWorld::Move(unit, x, 0);
        unit->RawId(xEntity::xRaw::eId(raw));
        Homeland(unit, kingdom);
        const Game::eEntityNumber data(unit, 0);
        eEvent(Game::UnitsObserver::kUnitSpawned, &data).Send();
        xEntity::Tagged(unit, eTag("king"), true);
        return unit;
    }
    static xEntity::eEntity* Target(const xEntity::eEntity* guard)
    {
        const Order* order = OrdersWorld::Stored(guard);
        return order ? order->Target() : nullptr;
    }

    OrdersWorld orders;
};

TEST_F(ProtectRun, EmptyArgumentsAndNoCandidateWriteTheirLines)
{
    const struct {
        const char* text;
        const char* line;
    } cases[] = {
        {"{sc_protect_tag \"\" \"\" 20 \"\" \"king\" \"\"}",
         "Can not execute sc_protect_tag script command. Protector_tag is empty!\n"},
        {"{sc_protect_tag \"guards\" \"\" 20 \"\" \"\" \"\"}",
         "Can not execute sc_protect_tag script command. Protected_tag is empty!\n"},
        {"{sc_protect_raw \"\" \"\" 20 \"\" \"lord\" \"\"}",
         "Can not execute sc_protect_raw script command. Protector_tag is empty!\n"},
        {"{sc_protect_raw \"guards\" \"\" 20 \"\" \"\" \"\"}",
         "Can not execute sc_protect_raw script command. Protected_raw is empty!\n"},
        {"{sc_protect_tag \"guards\" \"\" 20 \"North\" \"nobody\" \"\"}",
         "Can not find entity to protect in script command sc_protect_tag with protected_kingdom = <North> and "
         "protected_tag = <nobody>\n"},
        {"{sc_protect_raw \"guards\" \"\" 20 \"\" \"nothing\" \"\"}", ""},
    };
    xEntity::eEntity* guard = Guard();
    // The missing candidate is a warning of level 1, shown from that level.
    const int32_t level = xDebug::dbg_warning_level;
    xDebug::dbg_warning_level = 1;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(RunKeywords(c.text), c.line);
    }
    xDebug::dbg_warning_level = level;
    EXPECT_EQ(OrdersWorld::Stored(guard), nullptr);
}

// Three guards on the one candidate left by the filter: the unit inside a
// building, the dead, the southern and the one outside the zone go; the
// radii are the radius and 1.25 times it.
TEST_F(ProtectRun, TheFilterLeavesOneCandidateThatEveryGuardProtects)
{
    xEntity::eEntity* king = Ward(0);
    xEntity::eEntity* inside = Ward(1);
    Game::Extender<Game::Unit>(inside)->SetInBuilding(king);
    Game::NC_Die().Send(Ward(2));
    Ward(3, "south");
    Ward(50);
    const xEntity::eEntity* guards[] = {Guard(), Guard(), Guard()};
    const xRnd::eSeeded seeded(3);
    RunKeywords("{sc_protect_tag \"Guards\" \"\" 20 \"north\" \"King\" \"castle\"}");
    EXPECT_EQ(xRnd::randomizer->count, 0u);
    for (const xEntity::eEntity* guard : guards) {
        const Order* order = OrdersWorld::Stored(guard);
        ASSERT_NE(order, nullptr);
        EXPECT_EQ(order->taskName, "ProtectEntityTask");
        EXPECT_EQ(order->Target(), king);
        EXPECT_EQ(order->internalRadius, 20.0f);
        EXPECT_EQ(order->externalRadius, 25.0f);
        EXPECT_TRUE(OrdersWorld::ToGolem(guard));
    }
}

// The shuffle draws once for each place after the first; the guards of the
// prototype take the shuffled candidates in turn, wrapping round.
TEST_F(ProtectRun, TheShuffledCandidatesAreSharedOutInTurn)
{
    std::vector<xEntity::eEntity*> shuffled = {Ward(0), Ward(1), Ward(2)};
    const xEntity::eEntity* guards[] = {Guard(), Guard(), Guard(), Guard()};
    const xEntity::eEntity* archer = Guard("archer");
    const xRnd::eSeeded seeded(5);
    xRnd::eRandomizer copy = *xRnd::randomizer;
    for (size_t i = 1; i < shuffled.size(); ++i)
        std::swap(shuffled[i], shuffled[copy.Next() % (i + 1)]);
    RunKeywords("{sc_protect_tag \"guards\" \"Knight\" 8 \"\" \"king\" \"\"}");
    EXPECT_EQ(xRnd::randomizer->count, 2u);
    for (size_t i = 0; i < 4; ++i)
        EXPECT_EQ(Target(guards[i]), shuffled[i % 3]) << i;
    EXPECT_EQ(OrdersWorld::Stored(archer), nullptr);
}

// Buildings of the prototype first (of the kingdom when given), then the
// units of every kingdom; a repeated name appends again.
TEST_F(ProtectRun, TheRawTakesBuildingsFirstThenTheUnitsOfEveryKingdom)
{
    xEntity::eEntity* tower = orders.world.scene.Entity({"test_nationality"});
    tower->RawId(xEntity::xRaw::eId("tower"));
    Homeland(tower, "south");
    Game::BuildingObserver::Get()->Add(tower);
    xEntity::eEntity* north = Ward(0, "north", "tower");
    xEntity::eEntity* south = Ward(1, "south", "tower");
    const xEntity::eEntity* guards[] = {Guard(), Guard(), Guard()};
    const xRnd::eSeeded seeded(9);
    xRnd::eRandomizer copy = *xRnd::randomizer;
    std::vector<xEntity::eEntity*> shuffled = {tower, north, south};
    for (size_t i = 1; i < shuffled.size(); ++i)
        std::swap(shuffled[i], shuffled[copy.Next() % (i + 1)]);
    RunKeywords("{sc_protect_raw \"guards\" \"\" 20 \"\" \"Tower\" \"\"}");
    for (size_t i = 0; i < 3; ++i)
        EXPECT_EQ(Target(guards[i]), shuffled[i]) << i;

    // Of the south only: the tower, then the southern unit.
    shuffled = {tower, south};
    copy = *xRnd::randomizer;
    std::swap(shuffled[1], shuffled[copy.Next() % 2]);
    RunKeywords("{sc_protect_raw \"guards\" \"\" 20 \"south\" \"tower\" \"\"}");
    for (size_t i = 0; i < 3; ++i)
        EXPECT_EQ(Target(guards[i]), shuffled[i % 2]) << i;
}

// The one blank the kingdoms' list offers first stands for no kingdom: the
// wards of every kingdom are taken, as for the empty text.
TEST_F(ProtectRun, AKingdomOfBlanksOnlyIsNoKingdom)
{
    const xEntity::eEntity* wards[] = {Ward(0, "north"), Ward(1, "south")};
    const xEntity::eEntity* guards[] = {Guard(), Guard()};
    for (const char* kingdom : {"", " ", "   "}) {
        SCOPED_TRACE(std::string("\"") + kingdom + "\"");
        const xRnd::eSeeded seeded(1);
        RunKeywords(std::string("{sc_protect_tag \"guards\" \"\" 20 \"") + kingdom + "\" \"king\" \"\"}");
        std::set<const xEntity::eEntity*> targets;
        for (const xEntity::eEntity* guard : guards)
            targets.insert(Target(guard));
        EXPECT_EQ(targets, (std::set<const xEntity::eEntity*>{wards[0], wards[1]}));
    }
}

}  // namespace
