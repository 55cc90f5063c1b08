// What "Go safety building", "Link fx" and "Cast spell" do: the shelter
// drawn once for a run, the effect's bone and its modes, the casts on
// entities and over a drawn zone, and the zones' check.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/ai/ai_order.h"
#include "game/buildings/buildings_observer.h"
#include "game/diplomacy/diplomacy_kingdoms.h"
#include "game/extenders/extenders_codes.h"
#include "game/extenders/extenders_extender.h"
#include "game/extenders/extenders_health.h"
#include "game/gamestates/gamestates_application.h"
#include "game/triggerssystem/commands/commands_cast_spell.h"
#include "game/triggerssystem/commands/commands_go_safety_building.h"
#include "game/triggerssystem/commands/commands_link_fx.h"
#include "game/units/units_fx_attachment.h"
#include "game/units/units_units_observer.h"
#include "loombase/randomizer.h"
#include "scene/entity/entity_tags.h"
#include "tests/game/ai/orders_world.h"
#include "tests/game/support/current_player.h"
#include "tests/game/support/extender_scene.h"
#include "tests/game/support/homeland.h"
#include "tests/game/support/scene_names.h"
#include "tests/game/support/spell_table.h"
#include "tests/game/triggerssystem/command_texts.h"
#include "tests/support/console_capture.h"

namespace {

using namespace Game::TriggerSystem;

void Listed(xEntity::eEntity* unit, const char* kingdom, const char* raw)
{
    unit->RawId(xEntity::xRaw::eId(raw));
    Homeland(unit, kingdom);
    const Game::eEntityNumber data(unit, 0);
    eEvent(Game::UnitsObserver::kUnitSpawned, &data).Send();
}

const xEntity::eEntity* Shelter(const xEntity::eEntity* unit)
{
    const Game::AI::Order* order = OrdersWorld::Stored(unit);
    return order && order->taskName == "GoSafetyBuildingTask" ? order->Target() : nullptr;
}

// Twelve shelters bear the lair tag after a building without a home: the
// one drawn, among the first eight, is every unit's of the run, drawn once
// before any unit; a dead unit is passed over, one without a behaviour is a
// warning.
TEST(GoSafetyBuilding, EveryUnitOfARunGoesToTheOneShelterDrawnAmongTheFirstEight)
{
    OrdersWorld orders;
    ExtenderScene& scene = orders.world.scene;
    for (const char* kingdom : {"north", "south"})
        Game::Kingdoms::Get()->AddKingdom(Game::KingdomDescriptor(eTag(kingdom)));
    MissionZone("fields", 0, 0, 10);
    xEntity::Tagged(scene.Entity({"test_building"}), eTag("guild"), true);
    std::vector<xEntity::eEntity*> shelters;
    for (int i = 0; i < 12; ++i) {
        shelters.push_back(scene.Entity({"test_building", "home"}));
        xEntity::Tagged(shelters.back(), eTag("guild"), true);
    }
    SceneNames names;
    // Two peasants of the north, one in the fields, and a smith of the
    // south, named; made anew for each run.
    std::vector<xEntity::eEntity*> peasants;
    const auto settle = [&] {
        peasants = {orders.Held(0, 0), orders.Held(50, 0), orders.Held(0, 0)};
        Listed(peasants[0], "north", "peasant");
        Listed(peasants[1], "north", "peasant");
        Listed(peasants[2], "south", "smith");
        for (xEntity::eEntity* peasant : peasants)
            xEntity::Tagged(peasant, eTag("peasants"), true);
        names->Register(peasants[2], "", "hero");
    };
    const auto leave = [&] {
        names->Register(peasants[2], "hero", "");
        for (xEntity::eEntity* peasant : peasants)
            xEntity::Delete(peasant, xEntity::DM_PLAIN);
        orders.world.Step(10);
    };

    const struct {
        const char* text;
        std::vector<bool> sent;  // the peasants above
    } cases[] = {
        {"{sc_go_safety_building_tag \"Peasants\" \"Guild\"}", {true, true, true}},
        {"{sc_go_safety_building_tag \"nobody\" \"guild\"}", {false, false, false}},
        {"{sc_go_safety_building_name \"hero\" \"guild\"}", {false, false, true}},
        {"{sc_go_safety_building_name \"nobody\" \"guild\"}", {false, false, false}},
        {"{sc_go_safety_building_zone \"peasant smith\" \"\" \"\" \"guild\"}", {true, true, true}},
        {"{sc_go_safety_building_zone \"peasant\" \"fields\" \"\" \"guild\"}", {true, false, false}},
        {"{sc_go_safety_building_zone \"peasant smith\" \"moat\" \"south\" \"guild\"}", {false, false, true}},
        {"{sc_go_safety_building_zone \"peasant\" \"\" \"west\" \"guild\"}", {false, false, false}},
    };
    uint32_t seed = 7;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        settle();
        const xRnd::eSeeded scope(seed += 1000);
        xRnd::eRandomizer copy{seed, 0};
        const xEntity::eEntity* expected = shelters[copy.Next() % 8];
        EXPECT_EQ(RunKeywords(c.text), "");
        EXPECT_EQ(xRnd::randomizer->count, 1u);
        for (size_t i = 0; i < std::size(peasants); ++i)
            EXPECT_EQ(Shelter(peasants[i]), c.sent[i] ? expected : nullptr) << i;
        leave();
    }

    // No shelter: the order goes without one and nothing is drawn.
    settle();
    const uint32_t draws = xRnd::randomizer->count;
    RunKeywords("{sc_go_safety_building_tag \"peasants\" \"nothing\"}");
    EXPECT_EQ(xRnd::randomizer->count, draws);
    ASSERT_NE(OrdersWorld::Stored(peasants[0]), nullptr);
    EXPECT_EQ(OrdersWorld::Stored(peasants[0])->Target(), nullptr);
    // A dead peasant is passed over; a peasant without behaviour warns.
    leave();
    settle();
    Game::NC_Die().Send(peasants[0]);
    xEntity::eEntity* idle = scene.Entity({"ideath.unitdeath"});
    xEntity::Tagged(idle, eTag("peasants"), true);
    const std::string console = RunKeywords("{sc_go_safety_building_tag \"peasants\" \"guild\"}");
    EXPECT_NE(console.find("Trying to set attack mode for entity with out behaviour"), std::string::npos) << console;
    EXPECT_EQ(OrdersWorld::Stored(peasants[0]), nullptr);
}

class LinkFxRun : public testing::Test {
protected:
    LinkFxRun()
    {
        Game::Kingdoms::Get()->AddKingdom(Game::KingdomDescriptor(eTag("north")));
        MissionZone("gate", 0, 0, 10);
    }
    xEntity::eEntity* Entity(std::initializer_list<const char*> bones, float x = 0)
    {
        xEntity::eEntity* entity = scene.Entity({"test_unit", "test_nationality", "ideath"});
        entity->SetPlacementMatrix(Matrix34(Matrix34::ID.Rotation(), Vec3(x, 0, 0)), nullptr);
        ExtenderScene::Bones(entity, bones);
        xEntity::Tagged(entity, eTag("raiders"), true);
        return entity;
    }
    // The effect at the point; empty for none, "-" without an attachment.
    static std::string At(const xEntity::eEntity* entity, const eTag& point)
    {
        const Game::FXAttachment* fx = Game::FXAttachment::Get(entity);
        if (!fx)
            return "-";
        const auto found = fx->Attachments().find(point);
        return found == fx->Attachments().end() ? "" : found->second.Text();
    }

    ExtenderScene scene;
};

// The bone named, else "head_fx_point", else the root; no skeleton is a
// console line; "remove" never makes an attachment; "set" replaces; a mode
// of no row, or "add" of no effect, does nothing.
TEST_F(LinkFxRun, TheEffectGoesToTheBoneItsHeadOrItsRoot)
{
    xEntity::eEntity* headed = Entity({"head_fx_point", "hand"});
    xEntity::eEntity* rooted = Entity({"hand"}, 50);
    xEntity::eEntity* untouched = Entity({"head_fx_point"}, 0);
    xEntity::Tagged(untouched, eTag("raiders"), false);
    xEntity::Tagged(untouched, eTag("others"), true);
    const eTag head("head_fx_point"), hand("hand"), root = rooted->Skeleton()->Name();

    EXPECT_EQ(RunKeywords("{sc_link_fx_tag \"Raiders\" \"\" 0 \"FX/Smoke\" \"\"}"), "");
    EXPECT_EQ(At(headed, head), "fx/smoke");
    EXPECT_EQ(At(rooted, root), "fx/smoke");
    // Every instance has a skeleton; an entity that is none has no root.
    {
        xEntity::eEntity bare;
        xTest::eConsoleCapture console;
        SC_LinkFx::Apply(&bare, kFxAdd, "fx/smoke", "");
        EXPECT_EQ(console.Text(), std::string(SC_LinkFx::kNoBone) + "\n");
        EXPECT_EQ(Game::FXAttachment::Get(&bare), nullptr);
    }
    RunKeywords("{sc_link_fx_tag \"raiders\" \"gate\" 0 \"fx/spark\" \"hand\"}");
    EXPECT_EQ(At(headed, hand), "fx/spark");
    EXPECT_EQ(At(rooted, hand), "");
    RunKeywords("{sc_link_fx_tag \"raiders\" \"moat\" 2 \"fx/glow\" \"elbow\"}");
    EXPECT_EQ(At(headed, head), "fx/glow");
    EXPECT_EQ(At(rooted, root), "fx/glow");
    RunKeywords("{sc_link_fx_tag \"raiders\" \"\" 1 \"\" \"head_fx_point\"}");
    EXPECT_EQ(At(headed, head), "");
    EXPECT_EQ(At(headed, hand), "fx/spark");
    for (const char* text : {"{sc_link_fx_tag \"others\" \"\" 1 \"fx/smoke\" \"\"}",
                             "{sc_link_fx_tag \"nobody\" \"\" 0 \"fx/smoke\" \"\"}",
                             "{sc_link_fx_tag \"others\" \"\" 9 \"fx/smoke\" \"\"}",
                             "{sc_link_fx_tag \"others\" \"\" 0 \"\" \"\"}", "{sc_link_fx_script 0 \"fx/smoke\" \"\"}"})
        RunKeywords(text);
    EXPECT_EQ(Game::FXAttachment::Get(untouched), nullptr);
    RunKeywords("{sc_link_fx_tag \"others\" \"\" 2 \"fx/smoke\" \"\"}");
    EXPECT_EQ(At(untouched, head), "fx/smoke");
}

// By prototypes: the units of every kingdom, then the buildings, inside a
// found zone only.
TEST_F(LinkFxRun, ThePrototypesUnitsAndBuildingsTakeTheEffect)
{
    xEntity::eEntity* knight = Entity({"head_fx_point"});
    Listed(knight, "north", "knight");
    xEntity::eEntity* far = Entity({"head_fx_point"}, 50);
    Listed(far, "north", "knight");
    xEntity::eEntity* tower = scene.Entity({"test_building"});
    tower->RawId(xEntity::xRaw::eId("tower"));
    ExtenderScene::Bones(tower, {"head_fx_point"});
    Game::BuildingObserver::Get()->Add(tower);
    const eTag head("head_fx_point");
    RunKeywords("{sc_link_fx_raw \"tower knight\" \"gate\" 0 \"fx/smoke\" \"\"}");
    EXPECT_EQ(At(knight, head), "fx/smoke");
    EXPECT_EQ(At(far, head), "-");
    EXPECT_EQ(At(tower, head), "fx/smoke");
    RunKeywords("{sc_link_fx_raw \"knight\" \"moat\" 0 \"fx/glow\" \"\"}");
    EXPECT_EQ(At(far, head), "fx/glow");
    EXPECT_EQ(At(tower, head), "fx/smoke");
}

// The current player, north, casts a heal of 20 on single targets and a
// heal of 30 over 5 m; units of 100 of 200 health, listed.
class CastSpellRun : public testing::Test {
protected:
    CastSpellRun()
        : spells(SpellNode("mend", "", "<conditions target=\"any\"/><Blocks><HealBlock><f_strength>20</f_strength>"
                                       "</HealBlock></Blocks>") +
                 SpellNode("storm", "", "<conditions target=\"any\" area=\"5\"/><Blocks><HealBlock><f_strength>30"
                                        "</f_strength></HealBlock></Blocks>"))
    {
        Game::Application::Instance().CreateGlobalObjects();
        for (const char* kingdom : {"north", "south"})
            Game::Kingdoms::Get()->AddKingdom(Game::KingdomDescriptor(eTag(kingdom)));
        MakeCurrentPlayer(Game::KingdomDescriptor(eTag("north")));
        MissionZone("a", 0, 0, 10);
        MissionZone("b", 100, 0, 10);
        MissionZone("c", 200, 0, 10);
    }
    xEntity::eEntity* Unit(float x, const char* kingdom = "south")
    {
        xEntity::eEntity* unit = scene.Entity({"unit", "health", "test_rpg", "ideath.unitdeath", "entitynationality"}, false);
        Homeland(unit, kingdom);
        unit->SetPlacementMatrix(Matrix34(Matrix34::ID.Rotation(), Vec3(x, 0, 0)), nullptr);
        unit->Spawn();
        Listed(unit, kingdom, "knight");
        Game::Health::Get(unit)->SetValue({100.0f, 0.0f, 200.0f}, true);
        xEntity::Tagged(unit, eTag("raiders"), true);
        return unit;
    }
    static float Health(const xEntity::eEntity* unit) { return Game::Health::Get(unit)->Current(); }

    ExtenderScene scene;
    SpellTable spells;
    SceneNames names;
};

// Each living tagged entity its own cast (inside a found zone), the named
// one unless outside its zone, nobody dead, death-less or of an unknown
// spell.
TEST_F(CastSpellRun, EachEntityIsCastOnAlone)
{
    xEntity::eEntity* units[] = {Unit(0), Unit(3, "north"), Unit(100)};
    xEntity::eEntity* dead = Unit(1);
    Game::NC_Die().Send(dead);
    xEntity::eEntity* deathless = scene.Entity({"health"});
    xEntity::Tagged(deathless, eTag("raiders"), true);
    Game::Health::Get(deathless)->SetValue({100.0f, 0.0f, 200.0f}, true);
    names->Register(units[2], "", "hero");
    const struct {
        const char* text;
        std::vector<float> gained;
    } cases[] = {
        {"{sc_cast_tag \"Raiders\" \"mend\" \"\"}", {20, 20, 20}},
        {"{sc_cast_tag \"raiders\" \"Mend\" \"a\"}", {20, 20, 0}},
        {"{sc_cast_tag \"raiders\" \"mend\" \"moat\"}", {20, 20, 20}},
        {"{sc_cast_tag \"raiders\" \"nothing\" \"\"}", {0, 0, 0}},
        {"{sc_cast_tag \"nobody\" \"mend\" \"\"}", {0, 0, 0}},
        {"{sc_cast_name \"hero\" \"mend\" \"\"}", {0, 0, 20}},
        {"{sc_cast_name \"hero\" \"mend\" \"a\"}", {0, 0, 0}},
        {"{sc_cast_name \"nobody\" \"mend\" \"\"}", {0, 0, 0}},
        {"{sc_cast_script \"mend\"}", {0, 0, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        std::vector<float> before;
        for (xEntity::eEntity* unit : units)
            before.push_back(Health(unit));
        EXPECT_EQ(RunKeywords(c.text), "");
        for (size_t i = 0; i < std::size(units); ++i)
            EXPECT_EQ(Health(units[i]) - before[i], c.gained[i]) << i;
    }
    EXPECT_EQ(Health(deathless), 100.0f);
}

// One draw picks the zone of the list; the entities about it are healed.
// No zones: no draw; a drawn zone of none, or an unknown spell: no cast.
TEST_F(CastSpellRun, TheZonesCastPicksOneZoneByOneDraw)
{
    xEntity::eEntity* units[] = {Unit(0), Unit(100), Unit(200)};
    for (const uint32_t seed : {1u, 7u, 12345u, 0xDEADBEEFu}) {
        SCOPED_TRACE(seed);
        const xRnd::eSeeded scope(seed);
        xRnd::eRandomizer copy{seed, 0};
        const uint32_t picked = copy.Next() % 3;
        std::vector<float> before;
        for (xEntity::eEntity* unit : units)
            before.push_back(Health(unit));
        EXPECT_EQ(RunKeywords("{sc_cast_zones \"storm\" \"a  b c \"}"), "");
        EXPECT_EQ(xRnd::randomizer->count, 1u);
        for (uint32_t i = 0; i < 3; ++i)
            EXPECT_EQ(Health(units[i]) - before[i], i == picked ? 30.0f : 0.0f) << i;
    }
    const xRnd::eSeeded scope(3);
    const float health = Health(units[0]);
    RunKeywords("{sc_cast_zones \"storm\" \"  \"}");
    EXPECT_EQ(xRnd::randomizer->count, 0u);
    RunKeywords("{sc_cast_zones \"storm\" \"moat\"}");
    RunKeywords("{sc_cast_zones \"nothing\" \"a\"}");
    EXPECT_EQ(xRnd::randomizer->count, 2u);
    EXPECT_EQ(Health(units[0]), health);
}

// The check: the zones list keeps the known ids, each with a blank after
// it, and tells of the others; the name and tag variants warn of a zone
// the mission lacks.
TEST_F(CastSpellRun, TheCheckRewritesTheZonesAndWarnsOfMissingZones)
{
    SC_CastSpell zones;
    LoadFrom(zones, "{properties {type zone} {Spell storm} {Zone \"a moat  c\"}}");
    SC_CastSpell named;
    LoadFrom(named, "{properties {type name} {Name hero} {Spell mend} {Zone ford}}");
    SC_CastSpell tagged;
    LoadFrom(tagged, "{properties {type tag} {Tag raiders} {Spell mend} {Zone a}}");
    xTest::eConsoleCapture console;
    eEvent(Command::kCheck).Send();
    EXPECT_EQ(CommandCode(zones), "{sc_cast_zones \"storm\" \"a c \"}");
    const strings lines = console.Lines();
    ASSERT_EQ(lines.size(), 3u) << console.Text();
    EXPECT_EQ(lines[0], "<Spell cast> trigger command warning: Can't find zone <moat> in mission zones.\n");
    EXPECT_EQ(lines[1], "Zone name <moat> has been deleted from <spell cast> params\n");
    EXPECT_NE(lines[2].find("<ford>"), std::string::npos) << lines[2];
}

}  // namespace
