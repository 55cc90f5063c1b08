// "Attack entity": its variants' texts and summaries, the targets dealt out
// to the attackers, and its keywords' lines and orders.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "base/debug.h"
#include "game/ai/ai_assign_attack_targets.h"
#include "game/ai/tasks/tasks_functional.h"
#include "game/buildings/buildings_observer.h"
#include "game/death/death_death.h"
#include "game/diplomacy/diplomacy_kingdoms.h"
#include "game/extenders/extenders_codes.h"
#include "game/triggerssystem/commands/commands_attack.h"
#include "game/units/units_unit.h"
#include "game/units/units_units_observer.h"
#include "loombase/randomizer.h"
#include "scene/entity/entity_tags.h"
#include "scene/helper/helper_zones.h"
#include "tests/game/ai/orders_world.h"
#include "tests/game/support/homeland.h"
#include "tests/game/triggerssystem/command_texts.h"

namespace {

using Game::AI::Order;
using namespace Game::TriggerSystem;

// Follows the attack command from its stored text to the orders it leaves on units. A plain test
// covers loading, code and summary; the AttackRun fixture then sets up two kingdoms and a round
// zone and drives AssignAttackTargets, GatherByRaw and the script keywords. Outcomes are read back
// from the order stored on an attacker. Targets are dealt by the global randomizer, so a test that
// predicts a deal seeds it first, computes the expected order on a copy, and calls the code under
// test last. Kingdoms, zones, observers and the warning level are global state too.
TEST(AttackEntity, TheThreeVariantsTextsAndSummaries)
{
    // The same object takes all the loads below, so what one load leaves behind is part of what
    // the next one is checked against.
    SC_Attack command;
    EXPECT_STREQ(command.IR_Id(), "Attack entity");
    // Nothing has been loaded yet: a new command is the tag variant with five empty arguments.
    EXPECT_EQ(CommandCode(command), "{sc_attack_tag \"\" \"\" \"\" \"\" \"\"}");
    EXPECT_EQ(CommandSummary(command), "T: ; R: ; S: ");
    const struct {
        const char* properties;
        const char* code;
        const char* summary;
    } cases[] = {
        {"{properties {Attacker_tag raiders} {Attacker_raw knight} {Attacking_kingdom south} {Attacking_tag heroes} "
         "{Attacking_zone ford}}",
         "{sc_attack_tag \"raiders\" \"knight\" \"south\" \"heroes\" \"ford\"}", "T: raiders; R: knight; S: south"},
        {"{properties {type raw} {Attacker_tag raiders} {Attacking_kingdom south} {Attacking_raw \"tower farm\"}}",
         "{sc_attack_raw \"raiders\" \"\" \"south\" \"tower farm\" \"\"}", "T: raiders; R: ; K: south"},
        {"{properties {type zone} {Attacker_tag raiders} {Attacker_raw knight} {Attacking_zone ford}}",
         "{sc_attack_zone \"raiders\" \"knight\" \"ford\"}", "R: raiders; Z:knight; Z: ford"},
    };
    // The second case gives no Attacker_raw, and its code shows an empty one although the first
    // case has just loaded knight: the variants do not share fields of the same name.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.properties);
        LoadFrom(command, c.properties);
        EXPECT_EQ(CommandCode(command), c.code);
        EXPECT_EQ(CommandSummary(command), c.summary);
    }
    // Each variant keeps its values while another is current.
    LoadFrom(command, "{properties {type tag}}");
    // The load named nothing but the type, yet the values of the first case come back. A load that
    // cleared the fields it does not mention would give empty strings here.
    EXPECT_EQ(CommandCode(command), "{sc_attack_tag \"raiders\" \"knight\" \"south\" \"heroes\" \"ford\"}");
}

class AttackRun : public testing::Test {
protected:
    AttackRun()
    {
        // The kingdoms are registered before a test gives a unit its homeland, which is done by
        // these names.
        for (const char* kingdom : {"north", "south"})
            Game::Kingdoms::Get()->AddKingdom(Game::KingdomDescriptor(eTag(kingdom)));
        // The ford is a circle of radius 20 about the origin. Units placed at x from 0 to 6 are
        // inside it, those at 50, 60 or 80 outside.
        MissionZone("ford", 0, 0, 20);
    }

    // An attacker whose orders wait to be read, bearing "raiders".
    xEntity::eEntity* Raider(const char* raw = "knight", float x = 0)
    {
        xEntity::eEntity* unit = orders.Held(x, 0);
        unit->RawId(xEntity::xRaw::eId(raw));
        xEntity::Tagged(unit, eTag("raiders"), true);
        return unit;
    }
    // A unit of the kingdom at x, listed by the units observer, bearing
    // "heroes".
    xEntity::eEntity* Hero(float x, const char* kingdom = "south", const char* raw = "hero")
    {
        xEntity::eEntity* unit = orders.world.Unit();
        OrdersWorld::Move(unit, x, 0);
        unit->RawId(xEntity::xRaw::eId(raw));
        Homeland(unit, kingdom);
        const Game::eEntityNumber data(unit, 0);
        // Place, prototype and kingdom are set before the event goes out, so whoever handles the
        // spawn finds all three. The tag is added only afterwards.
        eEvent(Game::UnitsObserver::kUnitSpawned, &data).Send();
        xEntity::Tagged(unit, eTag("heroes"), true);
        return unit;
    }
    static xEntity::eEntity* Target(const xEntity::eEntity* raider)
    {
        // Null means either no order or an order without a target. Tests that expect no order at
        // all therefore look at Stored itself.
        const Order* order = OrdersWorld::Stored(raider);
        return order ? order->Target() : nullptr;
    }
    // The targets in the order the generator's next draws leave them.
    static std::vector<xEntity::eEntity*> Shuffled(std::vector<xEntity::eEntity*> targets)
    {
        // Drawing from a copy leaves the real generator and its count untouched, so the call under
        // test makes the same draws again.
        xRnd::eRandomizer copy = *xRnd::randomizer;
        // The walk goes upwards from the second element and must match the dealing code draw for
        // draw. Two targets take one draw modulo 2: 0 swaps them, 1 leaves them. An empty list or
        // a single target takes no draw.
        for (size_t i = 1; i < targets.size(); ++i)
            std::swap(targets[i], targets[copy.Next() % (i + 1)]);
        return targets;
    }

    // Being a member, the world is built before the constructor body runs, and each test gets a
    // new one.
    OrdersWorld orders;
};

// The dead, the one inside a building, the one of the other kingdom and the
// one outside the zone are never dealt; the attacker k takes the kept
// target k modulo their count, after n - 1 draws.
TEST_F(AttackRun, TheKeptTargetsAreShuffledAndDealtInTurn)
{
    xEntity::eEntity* first = Hero(0);
    xEntity::eEntity* dead = Hero(1);
    Game::NC_Die().Send(dead);
    xEntity::eEntity* housed = Hero(2);
    Game::Extender<Game::Unit>(housed)->inBuilding = true;
    xEntity::eEntity* second = Hero(3);
    // This one stands inside the ford and the next belongs to the south, so each fails just one
    // condition: the kingdom here, the zone there.
    xEntity::eEntity* northern = Hero(4, "north");
    xEntity::eEntity* away = Hero(50);
    // An empty kept list means that all the targets of the case are kept.
    const struct {
        const char* name;
        std::vector<xEntity::eEntity*> targets;
        std::vector<xEntity::eEntity*> kept;
        size_t attackers;
    } cases[] = {
        {"five on two kept", {first, dead, housed, northern, second, away}, {first, second}, 5},
        {"one on four", {first, second, Hero(5), Hero(6)}, {}, 1},
        {"three on one", {second}, {second}, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<xEntity::eEntity*> raiders;
        for (size_t i = 0; i < c.attackers; ++i)
            raiders.push_back(Raider());
        // Seeding must come before Shuffled, which copies the generator's current state. It also
        // starts the count that is compared below anew for each case.
        const xRnd::eSeeded seeded(7);
        const std::vector<xEntity::eEntity*> kept = c.kept.empty() ? c.targets : c.kept;
        const std::vector<xEntity::eEntity*> shuffled = Shuffled(kept);
        // The call changes both lists in place, so it is given copies; raiders and c.targets stay
        // as they were for the checks.
        std::vector<xEntity::eEntity*> attackers = raiders;
        std::vector<xEntity::eEntity*> targets = c.targets;
        // The kingdom is registered as south and asked for as South: case does not matter. The
        // empty raw id lets attackers of any kind through.
        Game::AI::AssignAttackTargets(attackers, targets, "ford", "South", xEntity::xRaw::eId(),
                                      Game::AI::Functional::SetAttackEntity());
        // The three cases take 1, 3 and 0 draws, for 2, 4 and 1 kept targets.
        EXPECT_EQ(xRnd::randomizer->count, kept.size() - 1);
        // The caller's list ends up holding the kept targets alone, in the order they were dealt.
        EXPECT_EQ(targets, shuffled);
        // With five raiders on two targets, raiders 0, 2 and 4 share the first and raiders 1 and 3
        // the second.
        for (size_t k = 0; k < raiders.size(); ++k) {
            EXPECT_EQ(Target(raiders[k]), shuffled[k % shuffled.size()]) << k;
            EXPECT_EQ(OrdersWorld::Stored(raiders[k])->taskName, "AttackEntityTask");
            EXPECT_TRUE(OrdersWorld::ToGolem(raiders[k]));
        }
        for (xEntity::eEntity* raider : raiders)
            xEntity::Tagged(raider, eTag("raiders"), false);
    }
}

// With a raw id only the attackers of that kind are dealt, and they count
// their turns among themselves; nothing at all, not a draw, without a
// target left.
TEST_F(AttackRun, TheAttackersRawIdFiltersAndNoTargetOrdersNobody)
{
    const std::vector<xEntity::eEntity*> heroes = {Hero(0), Hero(1)};
    xEntity::eEntity* archer = Raider("archer");
    std::vector<xEntity::eEntity*> knights = {Raider(), Raider()};
    const xRnd::eSeeded seeded(11);
    const std::vector<xEntity::eEntity*> shuffled = Shuffled(heroes);
    // The archer stands first on purpose. Were turns counted before the filter, the knights would
    // be attackers 1 and 2 and take shuffled[1] and shuffled[0], the reverse of what is expected
    // below.
    std::vector<xEntity::eEntity*> attackers = {archer, knights[0], knights[1]};
    std::vector<xEntity::eEntity*> targets = heroes;
    Game::AI::AssignAttackTargets(attackers, targets, "", "", xEntity::xRaw::eId("knight"),
                                  Game::AI::Functional::SetAttackEntity());
    EXPECT_EQ(attackers, knights);
    EXPECT_EQ(OrdersWorld::Stored(archer), nullptr);
    EXPECT_EQ(Target(knights[0]), shuffled[0]);
    EXPECT_EQ(Target(knights[1]), shuffled[1]);

    Game::NC_Die().Send(heroes[0]);
    Game::NC_Die().Send(heroes[1]);
    xEntity::eEntity* idle = Raider();
    // The deal above has already drawn, so the count is compared with this value and not with
    // zero.
    const uint32_t draws = xRnd::randomizer->count;
    // Two ways to have no target: a list that is empty from the start, and one whose heroes are
    // all dead. The loop variable is a copy because the call needs a list it can change.
    for (std::vector<xEntity::eEntity*> gone : {std::vector<xEntity::eEntity*>{}, heroes}) {
        attackers = {idle};
        Game::AI::AssignAttackTargets(attackers, gone, "", "", xEntity::xRaw::eId(),
                                      Game::AI::Functional::SetAttackEntity());
    }
    EXPECT_EQ(xRnd::randomizer->count, draws);
    EXPECT_EQ(OrdersWorld::Stored(idle), nullptr);
}

TEST_F(AttackRun, EmptyArgumentsMissingTargetsAndAMissingZoneWriteTheirLines)
{
    // The first line leaves both tags empty and still reports just the attacker's, which is
    // therefore checked first. Names are echoed in the case they were typed, as with South and
    // Moat. By raw id, finding no target writes nothing.
    const struct {
        const char* text;
        const char* line;
    } cases[] = {
        {"{sc_attack_tag \"\" \"\" \"\" \"\" \"\"}",
         "Can not execute sc_attack_tag script command. Attacker_tag is empty!\n"},
        {"{sc_attack_tag \"raiders\" \"\" \"\" \"\" \"\"}",
         "Can not execute sc_attack_tag script command. Attacking_tag is empty!\n"},
        {"{sc_attack_raw \"\" \"\" \"\" \"hero\" \"\"}",
         "Can not execute sc_attack_raw script command. Attacker_tag is empty!\n"},
        {"{sc_attack_raw \"raiders\" \"\" \"\" \"\" \"\"}",
         "Can not execute sc_attack_raw script command. Attacking_raw is empty!\n"},
        {"{sc_attack_tag \"raiders\" \"\" \"South\" \"nobody\" \"\"}",
         "Can not find entity to attack in script command sc_attack_tag with attacking_kingdom = <South> and "
         "attacking_tag = <nobody>\n"},
        {"{sc_attack_raw \"raiders\" \"\" \"\" \"nothing\" \"\"}", ""},
        {"{sc_attack_zone \"raiders\" \"\" \"Moat\"}",
         "Can not find attacking zone <Moat> please check trigger properties\n"},
    };
    // A raider that could be sent has to exist, or the final check for no order would prove
    // nothing.
    xEntity::eEntity* raider = Raider();
    // The missing target is a warning of level 1, shown from that level.
    const int32_t level = xDebug::dbg_warning_level;
    xDebug::dbg_warning_level = 1;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(RunKeywords(c.text), c.line);
    }
    // The level is global, so it is put back for the tests that run later.
    xDebug::dbg_warning_level = level;
    EXPECT_EQ(OrdersWorld::Stored(raider), nullptr);
}

// By tag through the keyword: the tags in any case, the targets of the
// kingdom in the zone.
TEST_F(AttackRun, ByTagTheRaidersOfTheKindAttackTheTaggedTargets)
{
    xEntity::eEntity* hero = Hero(0);
    // Tagged and inside the ford, this hero is ruled out by its kingdom alone.
    Hero(5, "north");
    xEntity::eEntity* knight = Raider();
    xEntity::eEntity* archer = Raider("archer");
    EXPECT_EQ(RunKeywords("{sc_attack_tag \"Raiders\" \"Knight\" \"south\" \"Heroes\" \"ford\"}"), "");
    // One target is left after the filters, so no shuffle can affect the result and no seed is
    // needed.
    EXPECT_EQ(Target(knight), hero);
    EXPECT_EQ(OrdersWorld::Stored(archer), nullptr);
}

// Per prototype the buildings (of the kingdom when given), then the units
// kingdom by kingdom; the zone limits both.
TEST_F(AttackRun, ByRawTheBuildingsComeBeforeTheUnitsOfEachKind)
{
    xEntity::eEntity* tower = orders.world.scene.Entity({"test_nationality"});
    tower->RawId(xEntity::xRaw::eId("tower"));
    Homeland(tower, "south");
    // The tower is listed with the building observer by hand, whereas Hero lists its entities with
    // the units observer.
    Game::BuildingObserver::Get()->Add(tower);
    // These units bear the same prototype as the building, which makes the order of buildings
    // before units visible within one kind.
    xEntity::eEntity* northTower = Hero(1, "north", "tower");
    xEntity::eEntity* southTower = Hero(2, "south", "tower");
    xEntity::eEntity* hero = Hero(3, "north", "hero");
    Hero(60, "south", "hero");
    // Without a kingdom the whole tower kind, building first, comes before the hero. With south,
    // the northern tower and hero drop out, and the southern hero at 60 is outside the ford in
    // both cases.
    const struct {
        const char* kingdom;
        std::vector<xEntity::eEntity*> gathered;
    } cases[] = {
        {"", {tower, northTower, southTower, hero}},
        {"south", {tower, southTower}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kingdom);
        EXPECT_EQ(SC_Attack::GatherByRaw(c.kingdom, "Tower hero", "ford"), c.gathered);
    }
    // As many raiders as targets, so each takes a different one and the whole shuffled order is
    // checked.
    const std::vector<xEntity::eEntity*> raiders = {Raider(), Raider(), Raider(), Raider()};
    const xRnd::eSeeded seeded(2);
    const std::vector<xEntity::eEntity*> shuffled = Shuffled(cases[0].gathered);
    RunKeywords("{sc_attack_raw \"raiders\" \"\" \"\" \"tower hero\" \"ford\"}");
    EXPECT_EQ(xRnd::randomizer->count, 3u);
    for (size_t k = 0; k < raiders.size(); ++k)
        EXPECT_EQ(Target(raiders[k]), shuffled[k]) << k;
}

// The zone variant sends every raider of the kind to fight in the circle,
// wherever it stands; a zone of another shape is told of and sends nobody.
TEST_F(AttackRun, TheZoneVariantFightsInACircleAndASquareOrdersNobody)
{
    xEntity::eEntity* near = Raider("knight", 0);
    xEntity::eEntity* far = Raider("knight", 80);
    xEntity::eEntity* archer = Raider("archer");
    // Dying does not take the tag away here, so the keyword itself has to pass this raider over.
    xEntity::eEntity* dead = Raider();
    Game::NC_Die().Send(dead);
    EXPECT_EQ(RunKeywords("{sc_attack_zone \"raiders\" \"knight\" \"ford\"}"), "");
    for (const xEntity::eEntity* raider : {near, far}) {
        const Order* order = OrdersWorld::Stored(raider);
        // An assertion, not an expectation: the lines after it read through the pointer.
        ASSERT_NE(order, nullptr);
        EXPECT_EQ(order->taskName, "AttackEntityInZoneTask");
        // The inner radius is the ford's own radius of 20.
        EXPECT_EQ(order->internalRadius, 20.0f);
        EXPECT_EQ(order->externalRadius, 25.0f);
    }
    EXPECT_EQ(OrdersWorld::Stored(archer), nullptr);
    EXPECT_EQ(OrdersWorld::Stored(dead), nullptr);

    // The cast is unchecked, so the name given to Item_Create must be the one that makes a
    // polygonal zone.
    auto* square = static_cast<xHelper::eZonePolygonal*>(xHelper::eMissionZones::Get()->Item_Create("poly"));
    square->Id(xHelper::eRemapableId("square"));
    square->Points() = {Vec2(0, 0), Vec2(0, 10), Vec2(10, 10), Vec2(10, 0)};
    // The first two raiders already hold orders from the ford and could not show that nothing was
    // sent. This one and the earlier archer have none, and the empty raw id below would admit
    // both.
    xEntity::eEntity* late = Raider("archer");
    EXPECT_EQ(RunKeywords("{sc_attack_zone \"raiders\" \"\" \"square\"}"),
              "Can not cast zone <square> to Circle2. Please check zone! \n");
    EXPECT_EQ(OrdersWorld::Stored(late), nullptr);
    EXPECT_EQ(OrdersWorld::Stored(archer), nullptr);
}

}  // namespace
