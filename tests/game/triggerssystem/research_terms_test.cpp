// "Invention exist" and "Perk exist": their variants' texts and summaries,
// and which entities each asks: tagged ones, a prototype's buildings of a
// kingdom or of any, a kingdom's units in a zone; entities without a
// building extender or an RPG module, and unknown zones.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "game/buildings/buildings_building.h"
#include "game/buildings/buildings_observer.h"
#include "game/diplomacy/diplomacy_kingdoms.h"
#include "game/extenders/extenders_codes.h"
#include "game/extenders/extenders_extender.h"
#include "game/gamestates/gamestates_application.h"
#include "game/inventions/inventions_db.h"
#include "game/inventions/inventions_inventions.h"
#include "game/magic/magic_rpg_module.h"
#include "game/stdlib/stdlib_stream_memory.h"
#include "game/triggerssystem/terms/terms_invention_exist.h"
#include "game/triggerssystem/terms/terms_perk_exist.h"
#include "game/units/units_units_observer.h"
#include "game/xml/xml_graphml_graph.h"
#include "scene/entity/entity_tags.h"
#include "tests/game/inventions/invention_graph.h"
#include "tests/game/support/extender_scene.h"
#include "tests/game/support/homeland.h"
#include "tests/game/support/perk_table.h"
#include "tests/game/triggerssystem/command_texts.h"

namespace {

using Game::TriggerSystem::SC_InventionExist;
using Game::TriggerSystem::SC_PerkExist;

// Makes a term by its registered name and gives it back twice: the result owns it, and the
// reference is a typed view that is good as long as the result lives.
template <class T>
std::unique_ptr<xHelper::eScriptTerm> Made(const char* name, T*& term)
{
    std::unique_ptr<xHelper::eScriptTerm> made(xHelper::eScriptTerm::IR_Create(name));
    // The view is null when the term is of another type or when nothing was made, so callers check
    // it before use.
    term = dynamic_cast<T*>(made.get());
    return made;
}

TEST(ResearchTerms, TheVariantsTextsAndSummariesKeepTheirValuesAcrossTheType)
{
    SC_InventionExist* invention = nullptr;
    const auto madeInvention = Made("Invention exist", invention);
    ASSERT_NE(invention, nullptr);
    EXPECT_EQ(CommandCode(*invention), "{sc_invention_exist_tag \"\" \"\"}");
    EXPECT_EQ(CommandSummary(*invention), "I: ; T: ");
    // Loaded while the type is still the default, tag. These two values must survive the raw load
    // that follows.
    LoadFrom(*madeInvention, "{properties {Invention plough} {Tag farms}}");
    LoadFrom(*madeInvention, "{properties {type raw} {Invention steel} {Raw smithy} {Kingdom north}}");
    EXPECT_EQ(CommandCode(*invention), "{sc_invention_exist_raw \"steel\" \"smithy\" \"north\"}");
    EXPECT_EQ(CommandSummary(*invention), "P: steel; B: smithy");
    // Names nothing but the type, yet "plough" and "farms" come back: loading leaves unnamed
    // values alone, and the raw variant's "steel" did not overwrite the tag variant's invention.
    LoadFrom(*madeInvention, "{properties {type tag}}");
    EXPECT_EQ(CommandCode(*invention), "{sc_invention_exist_tag \"plough\" \"farms\"}");

    SC_PerkExist* perk = nullptr;
    const auto madePerk = Made("Perk exist", perk);
    ASSERT_NE(perk, nullptr);
    EXPECT_EQ(CommandCode(*perk), "{sc_perk_exist_any_tag \"\" \"\" \"\"}");
    EXPECT_EQ(CommandSummary(*perk), "P: ; T: ; Z: ");
    // The rows load into one term in turn, so their order matters. The second leaves its zone
    // empty although the first set "gate", as the two variants keep separate zones; the last names
    // only its type and must find the first row's values again.
    const struct {
        const char* load;
        const char* code;
        const char* summary;
    } cases[] = {
        {"{properties {Perk haste} {Tag guards} {Zone gate}}", "{sc_perk_exist_any_tag \"haste\" \"guards\" \"gate\"}",
         "P: haste; T: guards; Z: gate"},
        {"{properties {type all_tagged} {Perk blessed} {Tag monks}}", "{sc_perk_exist_all_tag \"blessed\" \"monks\" \"\"}",
         "P: blessed; T: monks; Z: "},
        {"{properties {type zone} {Perk haste} {Kingdom north} {Zone yard}}",
         "{sc_perk_exist_zone \"haste\" \"north\" \"yard\"}", "P: haste; Z: yard"},
        {"{properties {type any_tagged}}", "{sc_perk_exist_any_tag \"haste\" \"guards\" \"gate\"}",
         "P: haste; T: guards; Z: gate"},
    };
    for (const auto& c : cases) {
        LoadFrom(*madePerk, c.load);
        EXPECT_EQ(CommandCode(*perk), c.code) << c.load;
        EXPECT_EQ(CommandSummary(*perk), c.summary) << c.load;
    }
}

using namespace InventionFixtures;

// North's and south's guilds with laboratories; the plough researched in
// one north guild, the banner for the whole south.
class InventionExistRun : public testing::Test {
protected:
    InventionExistRun()
    {
        // Both inventions need a guild of level 1 and differ in kind: the ordinary one counts for
        // the building that has it, the global one for the kingdom.
        const std::string text = InventionGraph(
            {Invention("p", "Plough", kOrdinary, "building=guild;building level=1;time=1"),
             Invention("b", "Banner", kGlobal, "building=guild;building level=1;time=1")},
            {});
        // The stream is given the text's own buffer, so the text is kept in a named local that
        // outlives the reading.
        StdLib::MemoryStreamIn in(int(text.size()), text.data());
        db().Load(XMLUtils::GraphmlGraph(in));
        for (const char* kingdom : {"north", "south"})
            Game::Kingdoms::Get()->AddKingdom(Game::KingdomDescriptor(eTag(kingdom)));
    }
    // The data base belongs to the application, so the graph loaded here would otherwise stay for
    // later tests.
    ~InventionExistRun() override { db().Clear(); }

    static Game::InventionsDB& db() { return *Game::Application::Instance().GetInventionsDB(); }
    Game::Building* Guild(const char* kingdom, const char* tag)
    {
        xEntity::eEntity* entity = scene.Entity({"upgrades", "test_building", "test_nationality", "laboratory"});
        // The same name as in the graph's "building=guild", which ties these buildings to the
        // inventions.
        entity->RawId(xEntity::xRaw::eId("guild"));
        Homeland(entity, kingdom);
        xEntity::Tagged(entity, eTag(tag), true);
        // Added once its name, kingdom and tag are set, so the observer is given a finished
        // building.
        Game::BuildingObserver::Get()->Add(entity);
        return Game::Extender<Game::Building>(entity);
    }

    ExtenderScene scene;
};

// Only buildings are asked: a tagged entity without a building extender
// never makes the term true.
TEST_F(InventionExistRun, TheTaggedBuildingsOrAPrototypesBuildingsOfAKingdomOrOfAny)
{
    Game::Building* ploughed = Guild("north", "west_guilds");
    // The tag "east_guilds" goes to a guild of each kingdom, so asking by tag has to look beyond
    // the first bearer.
    Guild("north", "east_guilds");
    Guild("south", "east_guilds");
    xEntity::eEntity* plain = scene.Entity({"test_nationality"});
    xEntity::Tagged(plain, eTag("plain"), true);
    Game::Inventions::Get()->InventImmediately(eTag("plough"), ploughed);
    // Index 1 is the second bearer of the tag, the southern guild. Tagging the guilds in another
    // order would give the banner to the north and turn the rows below.
    Game::Inventions::Get()->InventImmediately(eTag("banner"), Game::Extender<Game::Building>(
                                                                   xEntity::GetEntitiesByTag(eTag("east_guilds"))[1]));
    // The plough stays with its own guild: "East_Guilds" is false although one of those is
    // northern too. One bearer is enough, so the banner holds for "east_guilds" through the
    // southern guild. An empty kingdom means any, and names match whatever their case.
    const struct {
        bool tag;
        const char* invention;
        const char* what;
        const char* kingdom;
        bool holds;
    } cases[] = {
        {true, "Plough", "west_guilds", "", true},
        {true, "plough", "East_Guilds", "", false},
        {true, "banner", "east_guilds", "", true},
        {true, "plough", "nobody", "", false},
        {true, "plough", "plain", "", false},
        {true, "", "west_guilds", "", false},
        {false, "plough", "guild", "north", true},
        {false, "plough", "guild", "south", false},
        {false, "banner", "Guild", "", true},
        {false, "banner", "guild", "north", false},
        {false, "banner", "guild", "South", true},
        {false, "plough", "mill", "", false},
    };
    for (const auto& c : cases) {
        const bool holds = c.tag ? SC_InventionExist::ByTag(c.invention, c.what)
                                 : SC_InventionExist::ByRaw(c.invention, c.what, c.kingdom);
        EXPECT_EQ(holds, c.holds) << c.invention << " " << c.what << " " << c.kingdom;
    }
    // The same question through the script: with no kingdom given, the northern guild's plough is
    // enough, and the result is printed as 1.
    EXPECT_EQ(RunKeywords("{con {sc_invention_exist_raw \"plough\" \"guild\" \"\"}}"), "1\n");
}

// Tagged guards and north units about a zone "yard" at (50, 50): some
// carry haste, one has no RPG module.
class PerkExistRun : public testing::Test {
protected:
    // The perk is "haste" and "speed" is merely its effect, so the rows that ask for "speed" must
    // be false.
    PerkExistRun() : perks(Perk("haste", "<f_liveTime>10</f_liveTime>", {Effect("speed", "<f_value>2</f_value>")}))
    {
        world->scene.GameMode(true);
        Game::Kingdoms::Get()->AddKingdom(Game::KingdomDescriptor(eTag("north")));
        MissionZone("yard", 50, 50, 5);
    }
    // A unit of north at x, tagged, with an RPG module unless told not to,
    // hasted when told.
    xEntity::eEntity* Unit(float x, const char* tag, bool hasted, bool rpg = true)
    {
        // Made without being spawned, so that it can be placed first and enter the world at its
        // final position.
        xEntity::eEntity* unit = rpg ? world->Entity({"test_rpg", "test_nationality"}, false)
                                     : world->Entity({"test_nationality"}, false);
        unit->SetPlacementMatrix(Matrix34(Matrix34::ID.Rotation(), Vec3(x, 50, 0)), nullptr);
        unit->Spawn();
        Homeland(unit, "north");
        if (tag)
            xEntity::Tagged(unit, eTag(tag), true);
        // The module is used directly, so a hasted unit must also have been asked for with a
        // module.
        if (hasted)
            Game::RPGModule::Get(unit)->ApplyPerk(eTag("haste"));
        // Sent after the tag and the perk, so the unit is complete when the observer hears of it.
        const Game::eEntityNumber data(unit, 0);
        eEvent(Game::UnitsObserver::kUnitSpawned, &data).Send();
        return unit;
    }

    // Declared before the world, so the perks exist before any unit does and are still there while
    // the world is taken down.
    PerkTable perks;
    std::optional<ExtenderScene> world{std::in_place};
};

TEST_F(PerkExistRun, AnyAllAndZoneOverTheirCandidates)
{
    Unit(50, "guards", true);
    Unit(51, "guards", true);
    // Stands outside the yard and is not hasted: it makes "all guards" false until the yard leaves
    // it out.
    Unit(80, "guards", false);
    Unit(52, "monks", true);
    // Inside the yard with no module, while the other "lay" unit is hasted but outside. Neither
    // any nor all of them can hold in the yard.
    Unit(52, "lay", false, false);
    Unit(80, "lay", true);
    // An unknown zone, "moat", does not narrow the tagged variants: any of the guards is still
    // true, all of them still false because of the unit at 80, and the monks still true. The zone
    // variant needs a real zone and is false for "moat" and for none. No candidates at all is
    // false, even for "all".
    const struct {
        int variant;  // 0 any, 1 all, 2 zone
        const char* perk;
        // A tag for variants 0 and 1, a kingdom for variant 2.
        const char* second;
        const char* zone;
        bool holds;
    } cases[] = {
        {0, "Haste", "guards", "", true},    {1, "haste", "guards", "", false},
        {1, "haste", "Guards", "yard", true}, {1, "haste", "guards", "moat", false},
        {0, "haste", "guards", "moat", true}, {0, "speed", "guards", "", false},
        {0, "haste", "nobody", "", false},   {1, "haste", "nobody", "", false},
        {1, "haste", "monks", "", true},     {1, "haste", "monks", "moat", true},
        {1, "haste", "lay", "", false},      {0, "haste", "lay", "yard", false},
        {1, "haste", "lay", "yard", false},
        {2, "haste", "north", "yard", true}, {2, "haste", "North", "", false},
        {2, "haste", "north", "moat", false}, {2, "haste", "south", "yard", false},
        {2, "speed", "north", "yard", false},
    };
    for (const auto& c : cases) {
        // The checks are called directly, so a failing row points at the search itself and not at
        // the script around it.
        const bool holds = c.variant == 0   ? SC_PerkExist::AnyTagged(c.perk, c.second, c.zone)
                           : c.variant == 1 ? SC_PerkExist::AllTagged(c.perk, c.second, c.zone)
                                            : SC_PerkExist::InZone(c.perk, c.second, c.zone);
        EXPECT_EQ(holds, c.holds) << c.variant << " " << c.perk << " " << c.second << " " << c.zone;
    }
    EXPECT_EQ(RunKeywords("{con {sc_perk_exist_all_tag \"haste\" \"monks\" \"\"}}"), "1\n");
}

}  // namespace
