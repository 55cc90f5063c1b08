// The entity commands ("Experience", "Delete entity", "Link zone", "Go
// safety building", "Link fx", "Cast spell"): their types, texts and
// summaries, and what "Experience", "Delete entity" and "Link zone" do.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/buildings/buildings_observer.h"
#include "game/diplomacy/diplomacy_kingdoms.h"
#include "game/extenders/extenders_codes.h"
#include "game/extenders/extenders_extender.h"
#include "game/extenders/extenders_level.h"
#include "game/extenders/extenders_zone_linker.h"
#include "game/triggerssystem/commands/commands_cast_spell.h"
#include "game/triggerssystem/commands/commands_delete_entity.h"
#include "game/triggerssystem/commands/commands_entity_walks.h"
#include "game/triggerssystem/commands/commands_experience.h"
#include "game/triggerssystem/commands/commands_go_safety_building.h"
#include "game/triggerssystem/commands/commands_link_fx.h"
#include "game/triggerssystem/commands/commands_link_zone.h"
#include "game/triggerssystem/triggerssystem_named_choice.h"
#include "game/triggerssystem/triggerssystem_steps.h"
#include "game/units/units_units_observer.h"
#include "scene/entity/entity.h"
#include "scene/entity/entity_api.h"
#include "scene/entity/entity_tags.h"
#include "tests/game/support/extender_scene.h"
#include "tests/game/support/homeland.h"
#include "tests/game/support/listed_entities.h"
#include "tests/game/support/log_capture.h"
#include "tests/game/support/scene_names.h"
#include "tests/game/triggerssystem/command_texts.h"

namespace {

using namespace Game::TriggerSystem;

// Checks the commands from two sides: as objects, loaded from property text and compared by
// compiled text, summary and stored form, and as compiled texts run on the script base against
// entities in a scene. The first two tests get their objects from Made and change the variant by
// the type's name or by its position in Types(). The others share the EntityCommandRun fixture,
// whose constructor adds the kingdoms and zones before a test adds its units and buildings. Those
// tests write the compiled texts by hand, in the form the first tests expect of CommandCode.
std::unique_ptr<VariantCommand> Made(const char* id)
{
    std::unique_ptr<xHelper::eScriptCommand> made(xHelper::eScriptCommand::IR_Create(id));
    auto* command = dynamic_cast<VariantCommand*>(made.get());
    // Ownership passes on only once the cast has succeeded. For a command of another class the
    // first pointer still owns the object and deletes it, and the caller gets null.
    if (command)
        made.release();
    return std::unique_ptr<VariantCommand>(command);
}

// A new command by its registered name: its type names in their order, its
// current type, its text and summary; then each variant, loaded by its
// type's name in any case with its parameters by theirs.
TEST(EntityCommands, TypesTextsAndSummariesOfEveryVariant)
{
    // The properties are the inside of a "{properties ...}" block. They are left empty for a fresh
    // command, where only the code and the summary are compared.
    struct Variant {
        const char* properties;
        const char* code;
        const char* summary;
    };
    // The types are in the order the command lists them, and type is the value a new command
    // starts with. A keyword does not always follow the type's name: "Link fx" of type name
    // compiles to sc_link_fx_raw, and "Go safety building" of type raw to
    // sc_go_safety_building_zone. Each therefore has to be spelled out here and can't be built
    // from the type.
    const struct {
        const char* id;
        strings types;
        int32_t type;
        Variant fresh;
        std::vector<Variant> variants;
    } cases[] = {
        {"Experience",
         {"raw", "tag", "zone", "name"},
         1,
         {"", "{sc_experience_tag \"\" 0}", "T: ; C: 0"},
         {{"{type raw} {Units \"knight archer\"} {Count -50} {Kingdom north}",
           "{sc_experience_class \"knight archer\" -50 \"north\"}", "U: knight archer; C: -50; K: north"},
          {"{type Zone} {Zone gate} {Units knight} {Count 5} {Kingdom north}",
           "{sc_experience_zone \"gate\" \"knight\" 5 \"north\"}", "U: knight; Z: gate; C: 5; K: north"},
          {"{type NAME} {Name hero} {Count 7}", "{sc_experience_name \"hero\" 7}", "N: hero; C: 7"},
          {"{type tag} {Tag raiders} {Count 0}", "{sc_experience_tag \"raiders\" 0}", "T: raiders; C: 0"}}},
        {"Delete entity",
         {"raw", "tag", "name", "script"},
         1,
         {"", "{sc_delete_entity_tag \"\" \"\"}", "T: ; Z: "},
         {{"{type raw} {Entities \"knight tower\"} {Kingdom north} {Zone gate}",
           "{sc_delete_entity_class \"knight tower\" \"north\" \"gate\"}", "U: knight tower; K: north; Z: gate"},
          {"{type name} {Name hero} {Zone gate}", "{sc_delete_entity_name \"hero\" \"gate\"}", "N: hero; Z: gate"},
          {"{type tag} {Tag raiders} {Zone gate}", "{sc_delete_entity_tag \"raiders\" \"gate\"}", "T: raiders; Z: gate"},
          // No parameters, no summary of its own.
          {"{type Script}", "{sc_delete_entity_script}", ""}}},
        {"Link zone",
         {"tag", "name"},
         0,
         {"", "{sc_zone_tag \"\" \"\"}", "T: ; Z: "},
         {{"{type name} {Name hero} {Zone \"a b\"}", "{sc_zone_name \"hero\" \"a b\"}", "N: hero; Z: a b"},
          {"{type TAG} {Tag caravan} {Zone a}", "{sc_zone_tag \"caravan\" \"a\"}", "T: caravan; Z: a"}}},
        {"Link fx",
         {"tag", "name", "script"},
         0,
         {"", "{sc_link_fx_tag \"\" \"\" 0 \"\" \"\"}", "T: ; Z: "},
         {{"{type tag} {Tag raiders} {Zone gate} {Mode set} {Fx \"fx/smoke\"} {Bone head_fx_point}",
           "{sc_link_fx_tag \"raiders\" \"gate\" 2 \"fx/smoke\" \"head_fx_point\"}", "T: raiders; Z: gate"},
          {"{type name} {Entities \"knight tower\"} {Zone gate} {Mode REMOVE} {Fx f} {Bone root}",
           "{sc_link_fx_raw \"knight tower\" \"gate\" 1 \"f\" \"root\"}", "R: knight tower; Z: gate"},
          {"{type script} {Mode add} {Fx \"fx/glow\"} {Bone hand}", "{sc_link_fx_script 0 \"fx/glow\" \"hand\"}",
           "FX: fx/glow"}}},
        {"Go safety building",
         {"raw", "tag", "name"},
         1,
         {"", "{sc_go_safety_building_tag \"\" \"\"}", "T: ; L: "},
         {{"{type raw} {Units \"peasant smith\"} {Zone fields} {Kingdom north} {Logovo_tag guild}",
           "{sc_go_safety_building_zone \"peasant smith\" \"fields\" \"north\" \"guild\"}",
           "U: peasant smith; Z: fields; K: north; L: guild"},
          {"{type name} {Name hero} {Logovo_tag guild}", "{sc_go_safety_building_name \"hero\" \"guild\"}",
           "N: hero; L: guild"},
          {"{type tag} {Tag peasants} {Logovo_tag guild}", "{sc_go_safety_building_tag \"peasants\" \"guild\"}",
           "T: peasants; L: guild"}}},
        {"Cast spell",
         {"name", "tag", "zone", "script"},
         0,
         {"", "{sc_cast_name \"\" \"\" \"\"}", "N: ; S: ; Z: "},
         {{"{type tag} {Tag raiders} {Spell bolt} {Zone gate}", "{sc_cast_tag \"raiders\" \"bolt\" \"gate\"}",
           "T: raiders; S: bolt; Z: gate"},
          {"{type zone} {Spell quake} {Zone \"ford gate\"}", "{sc_cast_zones \"quake\" \"ford gate\"}",
           "S: quake; Z: ford gate"},
          {"{type script} {Spell bolt}", "{sc_cast_script \"bolt\"}", "S: bolt"},
          {"{type name} {Name hero} {Spell bolt} {Zone gate}", "{sc_cast_name \"hero\" \"bolt\" \"gate\"}",
           "N: hero; S: bolt; Z: gate"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        std::unique_ptr<VariantCommand> command = Made(c.id);
        ASSERT_NE(command, nullptr);
        EXPECT_STREQ(command->IR_Id(), c.id);
        EXPECT_EQ(command->Type(), c.type);
        EXPECT_EQ(CommandCode(*command), c.fresh.code);
        EXPECT_EQ(CommandSummary(*command), c.fresh.summary);
        // The names are compared as an ordered list, because the editor picks a type by its
        // position: a reordered row would make an old position choose another variant.
        xRix::eBrowseItems types;
        GetChoiceNames(types, command->Types(), xRix::eItemsDefault);
        EXPECT_EQ(types.items, c.types);
        for (const Variant& v : c.variants) {
            SCOPED_TRACE(v.properties);
            // Each variant starts from a new command. Since a command keeps the values of all its
            // variants, a reused one could hide a parameter that failed to load behind a value
            // from an earlier pass.
            std::unique_ptr<VariantCommand> loaded = Made(c.id);
            LoadFrom(*loaded, std::string("{properties ") + v.properties + "}");
            EXPECT_EQ(CommandCode(*loaded), v.code);
            EXPECT_EQ(CommandSummary(*loaded), v.summary);
            // What is stored loads back to the same command.
            std::unique_ptr<VariantCommand> again = Made(c.id);
            // The new command starts at its default type, so the stored text must carry the type
            // as well as the parameters: a stored "Experience" of type zone has to turn a command
            // that starts as tag back into sc_experience_zone.
            LoadFrom(*again, Stored(*loaded));
            EXPECT_EQ(CommandCode(*again), v.code);
        }
    }

    // The script variant of "Delete entity" leaves the caller's line alone.
    SC_DeleteEntity deletion;
    LoadFrom(deletion, "{properties {type script}}");
    // CommandSummary starts from an empty string and so can't tell a summary that writes nothing
    // from one that empties the line. A line that already has text in it can.
    string line = "kept";
    deletion.RIX_Export(&line, xRix::eValueInfo::ZERO);
    EXPECT_EQ(line, "kept");
    // The bones offered, and "Link fx"'s modes by name; a mode of no row
    // loads as -1.
    xRix::eBrowseItems bones;
    GetBones(bones, nullptr, xRix::eItemsDefault);
    EXPECT_EQ(bones.items, (strings{"", "head_fx_point", "root"}));
    xRix::eBrowseItems modes;
    // The position in this list matches the number in the compiled text above: add gives 0, REMOVE
    // gives 1 and set gives 2.
    GetChoiceNames(modes, kLinkFxModes, xRix::eItemsDefault);
    EXPECT_EQ(modes.items, (strings{"add", "remove", "set"}));
    ReportRecorder reports;
    SC_LinkFx fx;
    LoadFrom(fx, "{properties {Mode sometimes}}");
    // A new command compiles with mode 0, so the -1 shows that the unknown name replaced the mode
    // and did not leave it at "add". The one report comes from this load, since the recorder is
    // made just before the command.
    EXPECT_EQ(CommandCode(fx), "{sc_link_fx_tag \"\" \"\" -1 \"\" \"\"}");
    EXPECT_EQ(reports.lines.size(), 1u);
}

// Switching the type by the editor's position and back: every variant
// keeps what was entered for it.
TEST(EntityCommands, ASwitchOfTypeKeepsEachVariantsValues)
{
    // Neither property text names a type, so each loads into the variant that is current at that
    // moment. The second texts leave some parameters out on purpose: "Link zone" has the zones "a
    // b" under tag, yet its name variant must compile with an empty zone, which shows that values
    // don't leak between variants.
    const struct {
        const char* id;
        const char* first;  // the new command's variant
        int other;          // the position of another
        const char* second;
        std::string firstCode;
        std::string secondCode;
    } cases[] = {
        {"Experience", "{Tag raiders} {Count 5}", 3, "{Name hero} {Count 9}", "{sc_experience_tag \"raiders\" 5}",
         "{sc_experience_name \"hero\" 9}"},
        {"Delete entity", "{Tag raiders} {Zone gate}", 0, "{Entities knight}",
         "{sc_delete_entity_tag \"raiders\" \"gate\"}", "{sc_delete_entity_class \"knight\" \"\" \"\"}"},
        {"Link zone", "{Tag caravan} {Zone \"a b\"}", 1, "{Name hero}", "{sc_zone_tag \"caravan\" \"a b\"}",
         "{sc_zone_name \"hero\" \"\"}"},
        {"Link fx", "{Tag raiders} {Mode remove}", 2, "{Mode set} {Fx f}", "{sc_link_fx_tag \"raiders\" \"\" 1 \"\" \"\"}",
         "{sc_link_fx_script 2 \"f\" \"\"}"},
        {"Go safety building", "{Tag peasants} {Logovo_tag guild}", 0, "{Units peasant}",
         "{sc_go_safety_building_tag \"peasants\" \"guild\"}", "{sc_go_safety_building_zone \"peasant\" \"\" \"\" \"\"}"},
        {"Cast spell", "{Name hero} {Spell bolt}", 2, "{Spell quake} {Zone gate}", "{sc_cast_name \"hero\" \"bolt\" \"\"}",
         "{sc_cast_zones \"quake\" \"gate\"}"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        std::unique_ptr<VariantCommand> command = Made(c.id);
        // This is the type's value, while choose below takes a position in the list. The two are
        // kept apart and converted by the search further down.
        const int32_t first = command->Type();
        LoadFrom(*command, std::string("{properties ") + c.first + "}");
        // Sets the type through the property path, as a packed int, and not by name as the loads
        // do. The assertion inside returns from the lambda only; the comparisons after each call
        // then show a switch that did not happen.
        const auto choose = [&](int position) {
            xRix::eValue value;
            xRix::Pack(position, &value);
            ASSERT_TRUE(xRix::xService::Set(command.get(), "properties/type", value, &typeid(int)));
        };
        choose(c.other);
        LoadFrom(*command, std::string("{properties ") + c.second + "}");
        EXPECT_EQ(CommandCode(*command), c.secondCode);
        int firstPosition = 0;
        // The search has no end check of its own: it stops because the value came from the
        // command's own Type() and so belongs to one of its rows.
        while (command->Types()[firstPosition].value != first)
            ++firstPosition;
        choose(firstPosition);
        EXPECT_EQ(command->Type(), first);
        EXPECT_EQ(CommandCode(*command), c.firstCode);
        // The second switch back is needed too: the first return shows that the first variant
        // outlived the load into the other, and this one that the other outlived the return.
        choose(c.other);
        EXPECT_EQ(CommandCode(*command), c.secondCode);
    }
}

// Three kingdoms, the zone "gate" about the origin, and units listed by the
// units observer with a level up to 10.
class EntityCommandRun : public testing::Test {
protected:
    EntityCommandRun()
    {
        // The order of these names matters, because the listing test expects units in the order
        // north, south, east. "west" is left out, and the cases use it as an unknown kingdom.
        for (const char* kingdom : {"north", "south", "east"})
            Game::Kingdoms::Get()->AddKingdom(Game::KingdomDescriptor(eTag(kingdom)));
        // The tests put entities at x = 0, which is inside "gate", or at x = 50, which is outside
        // all three zones: "gate" ends at 10 and "a" begins at 95. There is no "moat", which
        // serves as the unknown zone.
        MissionZone("gate", 0, 0, 10);
        MissionZone("a", 100, 0, 5);
        MissionZone("b", 200, 0, 5);
    }

    // A unit of the kingdom and prototype at x, bearing "raiders".
    xEntity::eEntity* Unit(const char* kingdom, const char* raw = "knight", float x = 0)
    {
        xEntity::eEntity* unit = scene.Entity({"test_unit", "test_nationality", "level", "ideath"});
        ListedUnit(unit, kingdom, raw, x);
        // Room above level 1 is needed for experience to count: the unit that the experience test
        // limits to level 1 gains nothing.
        Game::Level::FromEntity(unit)->SetMaxLevel(10);
        xEntity::Tagged(unit, eTag("raiders"), true);
        return unit;
    }
    // A building of the kingdom at x, listed by the building observer,
    // bearing "raiders".
    xEntity::eEntity* Building(const char* kingdom, const char* raw = "tower", float x = 0)
    {
        // Made without "level", unlike a unit, although it bears the same tag. That is why
        // experience given to the tag finds the building and complains about it.
        xEntity::eEntity* building = scene.Entity({"test_building", "test_nationality"});
        ListedBuilding(building, kingdom, raw, x);
        xEntity::Tagged(building, eTag("raiders"), true);
        return building;
    }
    static float Experience(const xEntity::eEntity* unit) { return Game::Level::FromEntity(unit)->Experience(); }

    // Members are built in this order before the constructor's body runs, so the scene is there
    // when the kingdoms and zones are added, and it goes only after the names have gone.
    ExtenderScene scene;
    SceneNames names;
};

// Each variant's units, by the experience each unit gains: none for count
// 0, -50 passed on, nothing for a locked or topped level; a building on the
// tag is one console line, a missing name or level a warning.
TEST_F(EntityCommandRun, ExperienceGoesToEachVariantsUnits)
{
    // By index: 0 is a north knight in the gate, 1 a north archer outside, 2 a south knight in the
    // gate, 3 an east knight outside, and 4 and 5 are north knights in the gate like 0. Whatever
    // selection by tag, kind or zone takes 0 therefore takes 4 and 5 as well, so their zeros in
    // the table come from the lock and the level limit and not from the selection.
    xEntity::eEntity* units[] = {Unit("north"), Unit("north", "archer", 50), Unit("south"), Unit("east", "knight", 50),
                                 Unit("north"), Unit("north")};
    Game::Level::FromEntity(units[4])->Lock(true);
    Game::Level::FromEntity(units[5])->SetMaxLevel(1);
    names->Register(units[1], "", "hero");
    xEntity::eEntity* tower = Building("north");
    names->Register(tower, "", "keep");
    const std::string towerLine = "Can't find level extender in <" + xEntity::Name(tower) + "> entity \n";
    // An id named twice pays twice: "knight  knight" with 5 gives unit 0 a gain of 10, and the
    // double space adds nothing. An empty kingdom means all of them, but the unknown "west" means
    // none. An unknown zone does not filter: "moat" with "south" still gives 5 to unit 2. A count
    // of 0 still visits the tagged tower, so its console line comes all the same. A number in
    // place of the tag gives an error and no experience.
    const struct {
        std::string text;
        std::vector<float> gained;  // by the units above, in order
        std::string console;        // a part of it; all of it when empty
    } cases[] = {
        {"{sc_experience_tag \"Raiders\" 10}", {10, 10, 10, 10, 0, 0}, towerLine},
        {"{sc_experience_tag \"raiders\" 0}", {0, 0, 0, 0, 0, 0}, towerLine},
        {"{sc_experience_tag \"nobody\" 10}", {0, 0, 0, 0, 0, 0}, ""},
        {"{sc_experience_class \"knight archer\" -50 \"\"}", {-50, -50, -50, -50, 0, 0}, ""},
        {"{sc_experience_class \"knight  knight\" 5 \"North\"}", {10, 0, 0, 0, 0, 0}, ""},
        {"{sc_experience_class \"knight\" 5 \"west\"}", {0, 0, 0, 0, 0, 0}, ""},
        {"{sc_experience_class \"tower\" 5 \"\"}", {0, 0, 0, 0, 0, 0}, ""},
        {"{sc_experience_zone \"gate\" \"knight archer\" 5 \"\"}", {5, 0, 5, 0, 0, 0}, ""},
        {"{sc_experience_zone \"moat\" \"knight\" 5 \"south\"}", {0, 0, 5, 0, 0, 0}, ""},
        {"{sc_experience_zone \"gate\" \"knight\" 5 \"east\"}", {0, 0, 0, 0, 0, 0}, ""},
        {"{sc_experience_name \"hero\" 7}", {0, 7, 0, 0, 0, 0}, ""},
        {"{sc_experience_name \"nobody\" 7}", {0, 0, 0, 0, 0, 0}, "Can not find named entity with name == nobody"},
        {"{sc_experience_name \"keep\" 7}",
         {0, 0, 0, 0, 0, 0},
         "Can not find level extender in entity <" + xEntity::Name(tower) + "> with namekeep"},
        {"{sc_experience_tag 5 5}", {0, 0, 0, 0, 0, 0}, "sc_experience_tag: type of expr1 is wrong"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // Experience adds up over the cases, so each case is measured as a difference: the archer
        // gets 10, then -50, then 7, and ends 33 below where it began.
        std::vector<float> before;
        for (xEntity::eEntity* unit : units)
            before.push_back(Experience(unit));
        const std::string console = RunKeywords(c.text);
        // Silence is checked exactly, as an empty expected text would be found in any output. A
        // text that is given need only occur somewhere in the console.
        if (c.console.empty())
            EXPECT_EQ(console, "");
        else
            EXPECT_NE(console.find(c.console), std::string::npos) << console;
        for (size_t i = 0; i < std::size(units); ++i)
            EXPECT_EQ(Experience(units[i]) - before[i], c.gained[i]) << i;
    }
    EXPECT_EQ(Game::Level::FromEntity(units[4])->CurrentLevel(), 1);
    // Enough for a level: the level rises.
    RunKeywords("{sc_experience_name \"hero\" 1000}");
    EXPECT_GT(Game::Level::FromEntity(units[1])->CurrentLevel(), 1);
}

// Two kinds over three kingdoms: the first kind's units of every kingdom in
// the kingdoms' order, then the second's; an id named twice, twice.
TEST_F(EntityCommandRun, TheListedUnitsComeKindByKindAndKingdomByKingdom)
{
    // Made in another order than the expected one, east first and an archer before the north's
    // knight, so a list in order of creation would fail.
    xEntity::eEntity* eastKnight = Unit("east");
    xEntity::eEntity* northArcher = Unit("north", "archer");
    xEntity::eEntity* northKnight = Unit("north");
    xEntity::eEntity* southArcher = Unit("south", "archer");
    xEntity::eEntity* southKnight = Unit("south", "knight", 50);
    // Its kind is not asked for, so it must not turn up in either list.
    Unit("south", "peasant");
    std::vector<xEntity::eEntity*> units;
    CollectUnits("Knight archer", "", nullptr, units);
    EXPECT_EQ(units, (std::vector<xEntity::eEntity*>{northKnight, southKnight, eastKnight, northArcher, southArcher}));
    units.clear();
    // The zone drops the south's knight, which stands at 50. The archer comes twice although
    // another kind is named between its two mentions, so repeats are not merged.
    CollectUnits("archer knight archer", "south", FindZone("gate"), units);
    EXPECT_EQ(units, (std::vector<xEntity::eEntity*>{southArcher, southArcher}));
}

// The tag with or without a zone; the name only inside a found zone; the
// prototypes' units first, then their buildings, of the kingdom or any.
TEST_F(EntityCommandRun, DeletionTakesEachVariantsEntitiesUnitsFirst)
{
    // Notes each entity as its deletion is announced, which gives the order of deletion and not
    // just which entities went.
    struct Deleted : eEventable {
        Deleted() { SetHandler(xEntity::EVENT_DELETING); }
        void HandleEvent(eEvent& event) override
        {
            order.push_back(static_cast<const xEntity::eEntityEventData*>(event.Data())->entity);
        }
        std::vector<xEntity::eEntity*> order;
    };
    // "tower knight" names the building first, yet 0, 2 and 3, the units, come before the towers 4
    // and 5; the archer, 1, is of neither kind. For a tag, the unknown "moat" takes the same six
    // as no zone at all. "hero" is the archer at 50, so asking for it in "gate" deletes nothing.
    const struct {
        const char* text;
        std::vector<int> deleted;  // indices below, in the order of deletion
    } cases[] = {
        {"{sc_delete_entity_tag \"Raiders\" \"\"}", {0, 1, 2, 3, 4, 5}},
        {"{sc_delete_entity_tag \"raiders\" \"gate\"}", {0, 2, 4}},
        {"{sc_delete_entity_tag \"raiders\" \"moat\"}", {0, 1, 2, 3, 4, 5}},
        {"{sc_delete_entity_tag \"nobody\" \"\"}", {}},
        {"{sc_delete_entity_name \"hero\" \"gate\"}", {}},
        {"{sc_delete_entity_name \"hero\" \"\"}", {1}},
        {"{sc_delete_entity_name \"nobody\" \"\"}", {}},
        {"{sc_delete_entity_class \"tower knight\" \"\" \"\"}", {0, 2, 3, 4, 5}},
        {"{sc_delete_entity_class \"tower knight\" \"north\" \"\"}", {0, 4}},
        {"{sc_delete_entity_class \"tower knight\" \"north\" \"gate\"}", {0, 4}},
        {"{sc_delete_entity_class \"tower knight\" \"\" \"gate\"}", {0, 2, 4}},
        {"{sc_delete_entity_class \"knight\" \"west\" \"\"}", {}},
        {"{sc_delete_entity_script}", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // North's knight in the gate, north's archer outside, south's knight
        // in, east's knight outside; north's tower in, south's outside.
        xEntity::eEntity* entities[] = {Unit("north"),         Unit("north", "archer", 50), Unit("south"),
                                        Unit("east", "knight", 50), Building("north"),      Building("south", "tower", 50)};
        names->Register(entities[1], "", "hero");
        // Made after the entities and just before the run. It also hears the clean-up deletions
        // further down, so the order has to be compared before those.
        Deleted deleted;
        EXPECT_EQ(RunKeywords(c.text), "");
        std::vector<xEntity::eEntity*> expected;
        for (int i : c.deleted)
            expected.push_back(entities[i]);
        EXPECT_EQ(deleted.order, expected);
        // This reads entities that the command may just have deleted, so it has to come before the
        // scene steps on. What is left loses its tag first and is then deleted, so that the next
        // case's search by tag meets only its own six.
        for (xEntity::eEntity* entity : entities)
            if (!entity->Deleting()) {
                xEntity::Tagged(entity, eTag("raiders"), false);
                xEntity::Delete(entity, xEntity::DM_PLAIN);
            }
        // Takes the name back, even from an archer that was deleted, so that the next case can
        // give "hero" to its own.
        names->Register(entities[1], "hero", "");
        scene.Step(40);
    }
}

// Only the first entity of the tag gets the zones, each once, unknown ones
// passed over; an empty list still makes the linker; an unknown tag or name
// does nothing.
TEST_F(EntityCommandRun, LinkZoneLinksTheFirstTaggedEntityOnly)
{
    xEntity::eEntity* first = Unit("north");
    xEntity::eEntity* second = Unit("north");
    xEntity::eEntity* third = Unit("south");
    xEntity::eEntity* named = Unit("east");
    // Unit gave it the tag as well. Without the tag it can get a linker only by its name, which
    // keeps the two keywords apart.
    xEntity::Tagged(named, eTag("raiders"), false);
    names->Register(named, "", "hero");
    EXPECT_EQ(RunKeywords("{sc_zone_tag \"Raiders\" \"a b  a moat\"}"), "");
    ASSERT_NE(Game::Extender<Game::ZoneLinker>(first), nullptr);
    // Each zone that is linked adds a space and its id: "a b  a moat" becomes " a b", as the
    // second "a" and the unknown "moat" add nothing.
    EXPECT_EQ(Game::Extender<Game::ZoneLinker>(first)->ZoneList(), " a b");
    EXPECT_EQ(Game::Extender<Game::ZoneLinker>(first)->Links().size(), 2u);
    for (xEntity::eEntity* other : {second, third, named})
        EXPECT_EQ(Game::Extender<Game::ZoneLinker>(other), nullptr);
    RunKeywords("{sc_zone_tag \"nobody\" \"a\"}");
    RunKeywords("{sc_zone_tag \"\" \"a\"}");
    RunKeywords("{sc_zone_name \"nobody\" \"a\"}");
    EXPECT_EQ(Game::Extender<Game::ZoneLinker>(named), nullptr);
    RunKeywords("{sc_zone_name \"hero\" \"\"}");
    ASSERT_NE(Game::Extender<Game::ZoneLinker>(named), nullptr);
    EXPECT_EQ(Game::Extender<Game::ZoneLinker>(named)->ZoneList(), "");
    // The entity already has a linker with an empty list, so this adds a zone to an existing
    // linker, where the tag case above made a new one.
    RunKeywords("{sc_zone_name \"hero\" \"b\"}");
    EXPECT_EQ(Game::Extender<Game::ZoneLinker>(named)->ZoneList(), " b");
}

}  // namespace
