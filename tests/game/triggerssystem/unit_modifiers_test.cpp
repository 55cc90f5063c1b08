// The unit modifier commands ("Unit perk", "Unit elixir", "Unit artefact",
// "Unit action", "Health lock"): their types and modes, their variants'
// texts and summaries, the keywords' target walks, and what each does to a
// unit or building.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/buildings/buildings_observer.h"
#include "game/diplomacy/diplomacy_kingdoms.h"
#include "game/extenders/extenders_codes.h"
#include "game/extenders/extenders_extender.h"
#include "game/extenders/extenders_health.h"
#include "game/gamestates/gamestates_application.h"
#include "game/inventoryitems/inventoryitems_artefacts_db.h"
#include "game/inventoryitems/inventoryitems_bottle.h"
#include "game/inventoryitems/inventoryitems_elixirs_db.h"
#include "game/inventoryitems/inventoryitems_inventory.h"
#include "game/magic/magic_rpg_module.h"
#include "game/triggerssystem/commands/commands_health_lock.h"
#include "game/triggerssystem/commands/commands_unit_action.h"
#include "game/triggerssystem/commands/commands_unit_artefact.h"
#include "game/triggerssystem/commands/commands_unit_elixir.h"
#include "game/triggerssystem/commands/commands_unit_perk.h"
#include "game/triggerssystem/triggerssystem_named_choice.h"
#include "game/units/units_action_manager.h"
#include "game/units/units_units_observer.h"
#include "game/utility/utility_describe.h"
#include "game/xml/xml_document.h"
#include "game/xml/xml_node.h"
#include "scene/entity/entity_tags.h"
#include "scene/helper/helper_script_trigger.h"
#include "scene/helper/helper_triggers.h"
#include "tests/game/support/action_table.h"
#include "tests/game/support/extender_scene.h"
#include "tests/game/support/homeland.h"
#include "tests/game/support/log_capture.h"
#include "tests/game/support/perk_table.h"
#include "tests/game/support/scene_names.h"
#include "tests/game/triggerssystem/command_texts.h"

namespace {

using namespace Game::TriggerSystem;

std::unique_ptr<VariantCommand> MakeCommand(const std::string& id)
{
    if (id == "Unit perk")
        return std::make_unique<SC_UnitPerk>();
    if (id == "Unit elixir")
        return std::make_unique<SC_UnitElixir>();
    if (id == "Unit artefact")
        return std::make_unique<SC_UnitArtefact>();
    if (id == "Unit action")
        return std::make_unique<SC_UnitAction>();
    return std::make_unique<SC_HealthLock>();
}

const char* const kCommands[] = {"Unit perk", "Unit elixir", "Unit artefact", "Unit action", "Health lock"};

// A new command's keyword call of the variant: the mode 0 and the given
// number of empty strings.
std::string EmptyCall(const char* keyword, int strings)
{
    std::string code = std::string("{") + keyword + " 0";
    for (int i = 0; i < strings; ++i)
        code += " \"\"";
    return code + "}";
}

// The editor lists the types by position; the value picks the variant, so
// choosing the row "name" (position 2) gives variant 3. A new command is
// "tag"; its mode is the first row; each variant starts with empty strings.
TEST(UnitModifiers, TheTypesAndModesAreListedInTheirOrderAndANewCommandIsTag)
{
    struct Variant {
        const char* type;
        std::string code;
        const char* summary;
    };
    const struct {
        const char* id;
        strings types;
        strings modes;
        std::vector<Variant> variants;  // the first is the new command's
    } cases[] = {
        {"Unit perk",
         {"raw", "tag", "name", "zone"},
         {"add", "remove"},
         {{"tag", EmptyCall("sc_unit_perk_tag", 3), "T: ; A: "},
          {"raw", EmptyCall("sc_unit_perk_class", 4), "U: ; A: "},
          {"name", EmptyCall("sc_unit_perk_name", 3), "N: ; A: "},
          {"zone", EmptyCall("sc_unit_perk_zone", 3), "Z: ; K: ; P: "}}},
        {"Unit elixir",
         {"raw", "tag", "script"},
         {"add", "remove"},
         {{"tag", EmptyCall("sc_unit_elixir_tag", 3), "T: ; A: "},
          {"raw", EmptyCall("sc_unit_elixir_class", 4), "U: ; A: "},
          {"script", EmptyCall("sc_unit_elixir_script", 1), "; P: "}}},
        {"Unit artefact",
         {"raw", "tag", "name", "zone"},
         {"add", "remove"},
         {{"tag", EmptyCall("sc_unit_artefact_tag", 3), "T: ; A: "},
          {"raw", EmptyCall("sc_unit_artefact_class", 4), "U: ; A: "},
          {"name", EmptyCall("sc_unit_artefact_name", 3), "N: ; A: "},
          {"zone", EmptyCall("sc_unit_artefact_zone", 3), "Z: ; K: ; P: "}}},
        {"Unit action",
         {"raw", "tag", "name", "zone"},
         {"add", "remove"},
         {{"tag", EmptyCall("sc_unit_action_tag", 3), "T: ; A: "},
          {"raw", EmptyCall("sc_unit_action_class", 4), "U: ; A: "},
          {"name", EmptyCall("sc_unit_action_name", 3), "N: ; A: "},
          {"zone", EmptyCall("sc_unit_action_zone", 3), "Z: ; K: ; A: "}}},
        {"Health lock",
         {"raw", "tag", "name", "zone"},
         {"lock", "unlock"},
         {{"tag", EmptyCall("sc_unit_health_lock_tag", 2), "T: "},
          {"raw", EmptyCall("sc_unit_health_lock_class", 3), "U: "},
          {"name", EmptyCall("sc_unit_health_lock_name", 2), "N: "},
          {"zone", EmptyCall("sc_unit_health_lock_zone", 2), "Z: ; K: "}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        std::unique_ptr<VariantCommand> command = MakeCommand(c.id);
        EXPECT_STREQ(command->IR_Id(), c.id);
        EXPECT_EQ(command->Type(), 1);
        EXPECT_EQ(CommandCode(*command), c.variants[0].code);
        EXPECT_EQ(CommandSummary(*command), c.variants[0].summary);
        xRix::eBrowseItems types;
        GetChoiceNames(types, command->Types(), xRix::eItemsDefault);
        EXPECT_EQ(types.items, c.types);
        xRix::eBrowseItems modes;
        GetChoiceNames(modes, std::string(c.id) == "Health lock" ? kLockModes : kAddRemoveModes,
                       xRix::eItemsDefault);
        EXPECT_EQ(modes.items, c.modes);
        if (c.types.size() == 4) {
            xRix::eValue value;
            xRix::Pack(2, &value);
            ASSERT_TRUE(xRix::xService::Set(command.get(), "properties/type", value, &typeid(int)));
            EXPECT_EQ(command->Type(), 3);
        }
        for (const Variant& v : c.variants) {
            SCOPED_TRACE(v.type);
            std::unique_ptr<VariantCommand> fresh = MakeCommand(c.id);
            LoadFrom(*fresh, std::string("{properties {type ") + v.type + "}}");
            EXPECT_EQ(CommandCode(*fresh), v.code);
            EXPECT_EQ(CommandSummary(*fresh), v.summary);
        }
    }
}

// Every variant loaded by its type's name with its parameters by theirs:
// the keyword call holds the mode's number, then the strings in parameter
// order; the summary labels them.
TEST(UnitModifiers, EveryVariantWritesItsKeywordCallAndSummary)
{
    const struct {
        const char* id;
        const char* properties;
        const char* code;
        const char* summary;
    } cases[] = {
        {"Unit perk", "{type TAG} {Mode remove} {Tag t} {Zone z} {Perk p}", "{sc_unit_perk_tag 1 \"t\" \"z\" \"p\"}",
         "T: t; A: p"},
        {"Unit perk", "{type name} {Name n} {Zone z} {Perk p}", "{sc_unit_perk_name 0 \"n\" \"z\" \"p\"}",
         "N: n; A: p"},
        {"Unit perk", "{type zone}", "{sc_unit_perk_zone 0 \"\" \"\" \"\"}", "Z: ; K: ; P: "},
        {"Unit perk", "{type zone} {Zone z} {Kingdom k} {Perk p}", "{sc_unit_perk_zone 0 \"z\" \"k\" \"p\"}",
         "Z: z; K: k; P: p"},
        {"Unit perk", "{type raw} {Units \"a b\"} {Kingdom k} {Zone z} {Perk p}",
         "{sc_unit_perk_class 0 \"a b\" \"k\" \"z\" \"p\"}", "U: a b; A: p"},
        {"Unit elixir", "{type tag} {Tag t} {Zone z} {Elixir \"e f\"}", "{sc_unit_elixir_tag 0 \"t\" \"z\" \"e f\"}",
         "T: t; A: e f"},
        {"Unit elixir", "{type raw} {Mode remove} {Units a} {Kingdom k} {Zone z} {Elixir e}",
         "{sc_unit_elixir_class 1 \"a\" \"k\" \"z\" \"e\"}", "U: a; A: e"},
        {"Unit elixir", "{type script} {Elixir \"e f\"}", "{sc_unit_elixir_script 0 \"e f\"}", "; P: e f"},
        {"Unit artefact", "{type tag} {Tag t} {Zone z} {Artefact r}", "{sc_unit_artefact_tag 0 \"t\" \"z\" \"r\"}",
         "T: t; A: r"},
        {"Unit artefact", "{type name} {Name n} {Zone z} {Artefact r}",
         "{sc_unit_artefact_name 0 \"n\" \"z\" \"r\"}", "N: n; A: r"},
        {"Unit artefact", "{type zone} {Zone z} {Kingdom k} {Artefact r}",
         "{sc_unit_artefact_zone 0 \"z\" \"k\" \"r\"}", "Z: z; K: k; P: r"},
        {"Unit artefact", "{type raw} {Units a} {Kingdom k} {Zone z} {Artefact r}",
         "{sc_unit_artefact_class 0 \"a\" \"k\" \"z\" \"r\"}", "U: a; A: r"},
        {"Unit action", "{type tag} {Tag t} {Zone z} {Action x}", "{sc_unit_action_tag 0 \"t\" \"z\" \"x\"}",
         "T: t; A: x"},
        {"Unit action", "{type name} {Name n} {Zone z} {Action x}", "{sc_unit_action_name 0 \"n\" \"z\" \"x\"}",
         "N: n; A: x"},
        {"Unit action", "{type zone} {Zone z} {Kingdom k} {Action x}", "{sc_unit_action_zone 0 \"z\" \"k\" \"x\"}",
         "Z: z; K: k; A: x"},
        {"Unit action", "{type raw} {Mode remove} {Unit a} {Kingdom k} {Zone z} {Action x}",
         "{sc_unit_action_class 1 \"a\" \"k\" \"z\" \"x\"}", "U: a; A: x"},
        {"Health lock", "{type tag} {Mode unlock} {Tag t} {Zone z}", "{sc_unit_health_lock_tag 1 \"t\" \"z\"}",
         "T: t"},
        {"Health lock", "{type name} {Name n} {Zone z}", "{sc_unit_health_lock_name 0 \"n\" \"z\"}", "N: n"},
        {"Health lock", "{type zone} {Zone z} {Kingdom k}", "{sc_unit_health_lock_zone 0 \"z\" \"k\"}",
         "Z: z; K: k"},
        {"Health lock", "{type raw} {Entities \"a b\"} {Kingdom k} {Zone z}",
         "{sc_unit_health_lock_class 0 \"a b\" \"k\" \"z\"}", "U: a b"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.properties);
        std::unique_ptr<VariantCommand> command = MakeCommand(c.id);
        LoadFrom(*command, std::string("{properties ") + c.properties + "}");
        EXPECT_EQ(CommandCode(*command), c.code);
        EXPECT_EQ(CommandSummary(*command), c.summary);
    }
}

// The type and the mode are stored by their names, read in any case; a
// mode name of no row loads as -1 (reported) and is written as that number,
// and stored so, it reads back as -1, never as the first row; an elixir's
// type of value 2 has no variant.
TEST(UnitModifiers, TheModeIsStoredByNameAndAnUnknownNameLoadsAsMinusOne)
{
    SC_HealthLock lock;
    LoadFrom(lock, "{properties {type raw} {Mode UNLOCK} {Entities \"knight tower\"}}");
    EXPECT_EQ(Stored(lock), "{properties\r\n\t {type raw}\r\n\t{Mode unlock}\r\n\t{Entities \"knight tower\"}\r\n\t"
                            "{Kingdom \"\"}\r\n\t{Zone \"\"}\r\n}\r\n");
    for (const char* id : kCommands) {
        SCOPED_TRACE(id);
        const bool lock = std::string(id) == "Health lock";
        const bool elixir = std::string(id) == "Unit elixir";
        std::unique_ptr<VariantCommand> named = MakeCommand(id);
        LoadFrom(*named, std::string("{properties {type ") + (elixir ? "Script" : "ZONE") + "} {Mode " +
                             (lock ? "Unlock" : "REMOVE") + "}}");
        const std::string stored = Stored(*named);
        EXPECT_EQ(stored.find(std::string("{properties\r\n\t {type ") + (elixir ? "script" : "zone") +
                              "}\r\n\t{Mode " + (lock ? "unlock" : "remove") + "}\r\n"),
                  0u)
            << stored;

        ReportRecorder reports;
        std::unique_ptr<VariantCommand> command = MakeCommand(id);
        LoadFrom(*command, "{properties {type tag} {Mode sometimes} {Tag t}}");
        const std::string code = CommandCode(*command);
        EXPECT_EQ(code.substr(code.find(' '), 5), " -1 \"") << code;
        ASSERT_EQ(reports.lines.size(), 1u);
        EXPECT_EQ(reports.lines[0],
                  "Game/TriggerSystem/NamedChoice(1) : " + std::string(id) + ": unknown Mode <sometimes>, set to none");
        const std::string unknown = Stored(*command);
        EXPECT_NE(unknown.find("{Mode \"-1\"}"), std::string::npos) << unknown;
        std::unique_ptr<VariantCommand> reloaded = MakeCommand(id);
        LoadFrom(*reloaded, unknown);
        EXPECT_EQ(CommandCode(*reloaded), code);
        EXPECT_EQ(Stored(*reloaded), unknown);
    }
    SC_UnitElixir elixir;
    xRix::eValue value;
    xRix::Pack(2, &value);
    ASSERT_TRUE(xRix::xService::Set(&elixir, "properties/type", value, &typeid(int)));
    EXPECT_EQ(elixir.Type(), 3);
    EXPECT_EQ(CommandCode(elixir), "{sc_unit_elixir_script 0 \"\"}");
}

// A scene of two kingdoms, a zone "gate" about the origin, and the tables
// the modifiers read: a timed perk, two elixirs, an artefact giving the
// perk, and 21 actions.
class UnitModifierRun : public testing::Test {
protected:
    UnitModifierRun()
        : perks(Perk("haste", "<f_liveTime>100000</f_liveTime>", {Effect("speed", "<f_value>2</f_value>")}) +
                Perk("ward", "<f_liveTime>100000</f_liveTime>", {Effect("speed", "<f_value>1</f_value>")}))
    {
        for (const char* kingdom : {"north", "south"})
            Game::Kingdoms::Get()->AddKingdom(Game::KingdomDescriptor(eTag(kingdom)));
        MissionZone("gate", 0, 0, 10);
        elixirs.Add({eTag("swift"), eTag("kind"), eTag("haste")});
        elixirs.Add({eTag("strong"), eTag("kind"), eTag("ward")});
        const std::string table = "<root><e><s_name>Ring</s_name><s_perk>haste</s_perk></e></root>";
        const std::unique_ptr<DXML::Node> root(
            DXML::Node::LoadFromXML(std::vector<uint8_t>(table.begin(), table.end()), DXML::LOAD_TEXT, "a.xml", true));
        artefacts.Read(*root);
        std::vector<ActionTable::Row> rows;
        for (int i = 0; i < 21; ++i)
            rows.push_back(ActionTable::Melee(("act" + std::to_string(i)).c_str()));
        actions.Load(rows);
    }
    ~UnitModifierRun() override
    {
        elixirs.Clear();
        artefacts.Clear();
    }

    // A unit of the kingdom and prototype at x, listed by the units
    // observer, bearing "raiders".
    xEntity::eEntity* Unit(const char* kingdom, const char* raw = "knight", float x = 0)
    {
        xEntity::eEntity* unit = scene.Entity(
            {"test_unit", "test_nationality", "test_rpg", "test_inventory", "actionmanager", "health", "ideath"});
        Place(unit, raw, x);
        Homeland(unit, kingdom);
        const Game::eEntityNumber data(unit, 0);
        eEvent(Game::UnitsObserver::kUnitSpawned, &data).Send();
        xEntity::Tagged(unit, eTag("raiders"), true);
        return unit;
    }
    // A building of the kingdom (none: without nationality) at x, listed
    // by the building observer, bearing "raiders".
    xEntity::eEntity* Building(const char* kingdom, const char* raw = "tower", float x = 0)
    {
        xEntity::eEntity* building = kingdom ? scene.Entity({"test_building", "test_nationality", "health"})
                                             : scene.Entity({"test_building", "health"});
        Place(building, raw, x);
        if (kingdom)
            Homeland(building, kingdom);
        Game::BuildingObserver::Get()->Add(building);
        xEntity::Tagged(building, eTag("raiders"), true);
        return building;
    }
    static void Place(xEntity::eEntity* entity, const char* raw, float x)
    {
        entity->RawId(xEntity::xRaw::eId(raw));
        entity->SetPlacementMatrix(Matrix34(Matrix34::ID.Rotation(), Vec3(x, 0, 0)), nullptr);
    }
    static size_t Held(const xEntity::eEntity* unit, const char* perk)
    {
        size_t count = 0;
        for (const eTag& held : HeldPerks(unit))
            count += held == eTag(perk);
        return count;
    }
    static Game::VhInventory& Inventory(const xEntity::eEntity* unit)
    {
        return *Game::Extender<Game::VhInventory>(unit);
    }
    // The names of the unit's items of the group, in order.
    static strings Items(const xEntity::eEntity* unit, int group)
    {
        strings names;
        for (const auto& item : Inventory(unit).Items(group))
            if (const auto* bottle = dynamic_cast<const Game::Bottle*>(item.get()))
                names.push_back(bottle->name.str());
            else
                names.push_back(item->GetName());
        return names;
    }
    static size_t Actions(const xEntity::eEntity* unit)
    {
        return Game::UnitActions::ActionManager::Of(unit)->Actions().size();
    }
    static Game::Health& Health(const xEntity::eEntity* entity) { return *Game::Extender<Game::Health>(entity); }

    ExtenderScene scene;
    PerkTable perks;
    Game::ElixirsDB& elixirs = *Game::Application::Instance().GetElixirsDB();
    Game::ArtefactsDB& artefacts = *Game::Application::Instance().GetArtefactsDB();
    ActionTable actions;
};

// A keyword whose argument is not of its type warns with the argument's
// number and gives nobody anything.
TEST_F(UnitModifierRun, AnArgumentOfTheWrongTypeWarnsWithItsNumberAndChangesNothing)
{
    const struct {
        const char* text;
        const char* warning;
    } cases[] = {
        {"{sc_unit_perk_tag \"add\" \"raiders\" \"\" \"haste\"}", "sc_unit_perk_tag: type of expr1 is wrong"},
        {"{sc_unit_perk_class 0 \"knight\" \"\" \"\" 7.5}", "sc_unit_perk_class: type of expr5 is wrong"},
        {"{sc_unit_elixir_script \"0\" \"swift\"}", "sc_unit_elixir_script: type of expr1 is wrong"},
        {"{sc_unit_artefact_zone 0 \"gate\" 1.5 \"ring\"}", "sc_unit_artefact_zone: type of expr3 is wrong"},
        {"{sc_unit_action_name 0 \"hero\" \"\" 2.5}", "sc_unit_action_name: type of expr4 is wrong"},
        {"{sc_unit_health_lock_tag 0 1.5 \"\"}", "sc_unit_health_lock_tag: type of expr2 is wrong"},
    };
    xEntity::eEntity* unit = Unit("north");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const std::string console = RunKeywords(c.text);
        EXPECT_NE(console.find(c.warning), std::string::npos) << console;
        EXPECT_EQ(console.find("Health"), std::string::npos) << console;
    }
    EXPECT_TRUE(HeldPerks(unit).empty());
    EXPECT_TRUE(Inventory(unit).Items(1).empty());
    EXPECT_EQ(Actions(unit), 0u);
    EXPECT_FALSE(Health(unit).Locked());
}

// The walks, shown by the artefacts they give: the tag walk with no zone or
// a zone that no zone bears treats every bearer, with a zone those inside;
// the zone walk needs its zone and the kingdom's record; the class walk takes
// each id in turn (a repeated id twice), over every kingdom for an empty
// kingdom, the action's "Unit" whole; the name walk its one entity; a mode
// of no row nobody.
TEST_F(UnitModifierRun, EachWalkPicksItsEntities)
{
    const struct {
        const char* text;
        std::vector<size_t> given;  // to the units below, in order
    } cases[] = {
        {"{sc_unit_artefact_tag 0 \"Raiders\" \"\" \"ring\"}", {1, 1, 1, 1}},
        {"{sc_unit_artefact_tag 0 \"raiders\" \"moat\" \"ring\"}", {1, 1, 1, 1}},
        {"{sc_unit_artefact_tag 0 \"raiders\" \"Gate\" \"ring\"}", {1, 0, 1, 1}},
        {"{sc_unit_artefact_tag 0 \"nobody\" \"\" \"ring\"}", {0, 0, 0, 0}},
        {"{sc_unit_artefact_zone 0 \"gate\" \"North\" \"ring\"}", {1, 0, 0, 0}},
        {"{sc_unit_artefact_zone 0 \"moat\" \"north\" \"ring\"}", {0, 0, 0, 0}},
        {"{sc_unit_artefact_zone 0 \"gate\" \"east\" \"ring\"}", {0, 0, 0, 0}},
        {"{sc_unit_artefact_class 0 \"knight\" \"\" \"\" \"ring\"}", {1, 1, 1, 0}},
        {"{sc_unit_artefact_class 0 \"Archer  knight\" \"south\" \"\" \"ring\"}", {0, 0, 1, 1}},
        {"{sc_unit_artefact_class 0 \"knight archer knight\" \"\" \"\" \"ring\"}", {2, 2, 2, 1}},
        {"{sc_unit_artefact_class 0 \"knight\" \"north\" \"gate\" \"ring\"}", {1, 0, 0, 0}},
        {"{sc_unit_artefact_class 0 \"knight\" \"east\" \"\" \"ring\"}", {0, 0, 0, 0}},
        {"{sc_unit_artefact_name 0 \"hero\" \"\" \"ring\"}", {0, 1, 0, 0}},
        {"{sc_unit_artefact_name 0 \"hero\" \"gate\" \"ring\"}", {0, 0, 0, 0}},
        {"{sc_unit_artefact_name 0 \"nobody\" \"\" \"ring\"}", {0, 0, 0, 0}},
        {"{sc_unit_artefact_tag 2 \"raiders\" \"\" \"ring\"}", {0, 0, 0, 0}},
        {"{sc_unit_artefact_tag -1 \"raiders\" \"\" \"ring\"}", {0, 0, 0, 0}},
    };
    SceneNames names;
    xEntity::eEntity* units[] = {Unit("north"), Unit("north", "knight", 50), Unit("south"), Unit("south", "archer")};
    names->Register(units[1], "", "hero");
    xEntity::eEntity* tower = Building("north");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        for (xEntity::eEntity* unit : units)
            Inventory(unit).Clear();
        EXPECT_EQ(RunKeywords(c.text), "");
        for (size_t i = 0; i < 4; ++i)
            EXPECT_EQ(Inventory(units[i]).Items(1).size(), c.given[i]) << i;
        EXPECT_EQ(Game::Extender<Game::VhInventory>(tower), nullptr);
    }

    // "Unit action" compares its "Unit" whole, and its empty kingdom is the
    // record of the empty kingdom, not every kingdom.
    const struct {
        const char* text;
        std::vector<size_t> given;  // to the units above and a unit of no kingdom
    } actionCases[] = {
        {"{sc_unit_action_class 0 \"knight\" \"north\" \"\" \"act1\"}", {1, 1, 0, 0, 0}},
        {"{sc_unit_action_class 0 \"knight archer\" \"south\" \"\" \"act2\"}", {1, 1, 0, 0, 0}},
        {"{sc_unit_action_class 0 \"knight\" \"\" \"\" \"act3\"}", {1, 1, 0, 0, 1}},
        {"{sc_unit_action_class 0 \"archer\" \"SOUTH\" \"\" \"act4\"}", {1, 1, 0, 1, 1}},
    };
    xEntity::eEntity* stray = Unit("");
    for (const auto& c : actionCases) {
        SCOPED_TRACE(c.text);
        RunKeywords(c.text);
        for (size_t i = 0; i < 4; ++i)
            EXPECT_EQ(Actions(units[i]), c.given[i]) << i;
        EXPECT_EQ(Actions(stray), c.given[4]);
    }
}

// A mode of no row, written by hand, runs the walk and changes nobody: no
// perk, item, action or lock, and no console line.
TEST_F(UnitModifierRun, AModeOfNoRowChangesNothingAndWritesNoLine)
{
    const char* const texts[] = {
        "{sc_unit_perk_tag 2 \"raiders\" \"\" \"haste\"}",
        "{sc_unit_perk_class -1 \"knight tower\" \"\" \"\" \"haste\"}",
        "{sc_unit_elixir_tag 2 \"raiders\" \"\" \"swift\"}",
        "{sc_unit_elixir_class 2 \"knight\" \"north\" \"\" \"swift\"}",
        "{sc_unit_artefact_zone 2 \"gate\" \"north\" \"ring\"}",
        "{sc_unit_action_tag 2 \"raiders\" \"\" \"act0\"}",
        "{sc_unit_action_class 2 \"knight\" \"north\" \"\" \"act0\"}",
        "{sc_unit_health_lock_tag 2 \"raiders\" \"\"}",
        "{sc_unit_health_lock_zone 2 \"gate\" \"north\"}",
        "{sc_unit_health_lock_class 2 \"knight tower\" \"\" \"\"}",
    };
    xEntity::eEntity* unit = Unit("north");
    xEntity::eEntity* tower = Building("north");
    for (const char* text : texts) {
        SCOPED_TRACE(text);
        EXPECT_EQ(RunKeywords(text), "");
        EXPECT_TRUE(HeldPerks(unit).empty());
        EXPECT_TRUE(Inventory(unit).Items(0).empty());
        EXPECT_TRUE(Inventory(unit).Items(1).empty());
        EXPECT_EQ(Actions(unit), 0u);
        EXPECT_FALSE(Health(unit).Locked());
        EXPECT_FALSE(Health(tower).Locked());
    }
}

// "Unit perk" adds the perk with no source once, whatever the case, and
// removes it; an entity without an RPG module is passed over.
TEST_F(UnitModifierRun, PerksAreAddedAndRemoved)
{
    xEntity::eEntity* unit = Unit("north");
    xEntity::eEntity* tower = Building("north");
    RunKeywords("{sc_unit_perk_tag 0 \"raiders\" \"\" \"Haste\"}");
    RunKeywords("{sc_unit_perk_tag 0 \"raiders\" \"\" \"haste\"}");
    EXPECT_EQ(HeldPerks(unit), (std::vector<eTag>{eTag("haste")}));
    EXPECT_EQ(Game::RPGModule::Get(tower), nullptr);
    RunKeywords("{sc_unit_perk_class 0 \"knight\" \"north\" \"\" \"ward\"}");
    RunKeywords("{sc_unit_perk_class 1 \"knight\" \"north\" \"\" \"HASTE\"}");
    EXPECT_EQ(HeldPerks(unit), (std::vector<eTag>{eTag("ward")}));
    RunKeywords("{sc_unit_perk_tag 1 \"raiders\" \"\" \"haste\"}");
    RunKeywords("{sc_unit_perk_tag 2 \"raiders\" \"\" \"ward\"}");
    EXPECT_EQ(HeldPerks(unit), (std::vector<eTag>{eTag("ward")}));
}

// "Unit elixir" gives one elixir per name (twice when named twice), each
// costing 10, skipping a name of no definition; removal takes every bottle
// of a name, whatever its case, the others keeping their order.
TEST_F(UnitModifierRun, ElixirsAreGivenPerNameAndRemovedByName)
{
    xEntity::eEntity* unit = Unit("north");
    xEntity::eEntity* other = Unit("south");
    RunKeywords("{sc_unit_elixir_class 0 \"knight\" \"north\" \"\" \"Swift nothing  strong swift\"}");
    EXPECT_EQ(Items(unit, 0), (strings{"swift", "strong", "swift"}));
    EXPECT_TRUE(Items(other, 0).empty());
    for (const auto& item : Inventory(unit).Items(0)) {
        const auto* elixir = dynamic_cast<const Game::Elixir*>(item.get());
        ASSERT_NE(elixir, nullptr);
        EXPECT_EQ(elixir->cost.Get(0), 10.0f);
        EXPECT_EQ(elixir->cost.Get(1), 0.0f);
        EXPECT_FALSE(elixir->IsActive());
    }
    EXPECT_EQ(dynamic_cast<const Game::Elixir&>(*Inventory(unit).Items(0)[1]).perk, eTag("ward"));
    RunKeywords("{sc_unit_elixir_tag 0 \"raiders\" \"gate\" \"strong\"}");
    EXPECT_EQ(Items(unit, 0), (strings{"swift", "strong", "swift", "strong"}));
    EXPECT_EQ(Items(other, 0), (strings{"strong"}));
    RunKeywords("{sc_unit_elixir_tag 1 \"raiders\" \"\" \"SWIFT\"}");
    EXPECT_EQ(Items(unit, 0), (strings{"strong", "strong"}));
    RunKeywords("{sc_unit_elixir_tag 2 \"raiders\" \"\" \"strong\"}");
    EXPECT_EQ(Items(unit, 0), (strings{"strong", "strong"}));

    // The script variant gives to the entity whose script runs, and to
    // nobody outside one.
    RunKeywords("{sc_unit_elixir_script 0 \"swift\"}");
    EXPECT_EQ(Items(unit, 0), (strings{"strong", "strong"}));
    ElixirListModifier(0, "swift").ApplyTo(nullptr);
}

// Thirteen names: the first twelve are given and the rest reported once.
TEST_F(UnitModifierRun, MoreThanTwelveElixirsGiveTheFirstTwelveAndAreReported)
{
    xEntity::eEntity* unit = Unit("north");
    std::string names;
    for (int i = 0; i < 12; ++i)
        names += "swift ";
    names += "strong";
    ReportRecorder reports;
    RunKeywords("{sc_unit_elixir_tag 0 \"raiders\" \"\" \"" + names + "\"}");
    EXPECT_EQ(Items(unit, 0), strings(12, "swift"));
    ASSERT_EQ(reports.lines.size(), 1u);
    EXPECT_EQ(reports.lines[0],
              "Game/TriggerSystem/Commands/UnitElixir(1) : Unit elixir: 13 elixirs given, only the first 12 taken");
    const ElixirListModifier modifier(1, names);
    EXPECT_EQ(modifier.count, 12u);
}

// "Unit artefact" gives an artefact and its perk; removing it again takes
// the perk with it, leaving the RPG module as it was; a name of no
// definition still gives an artefact of no perk.
TEST_F(UnitModifierRun, AnArtefactAddedAndRemovedLeavesTheUnitAsItWas)
{
    xEntity::eEntity* unit = Unit("north");
    RunKeywords("{sc_unit_perk_tag 0 \"raiders\" \"\" \"ward\"}");
    const std::vector<eTag> before = HeldPerks(unit);
    RunKeywords("{sc_unit_artefact_tag 0 \"raiders\" \"\" \"RING\"}");
    ASSERT_EQ(Inventory(unit).Items(1).size(), 1u);
    EXPECT_TRUE(Inventory(unit).Items(1)[0]->IsActive());
    EXPECT_EQ(HeldPerks(unit), (std::vector<eTag>{eTag("ward"), eTag("haste")}));
    RunKeywords("{sc_unit_artefact_tag 1 \"raiders\" \"\" \"Ring\"}");
    EXPECT_TRUE(Inventory(unit).Items(1).empty());
    EXPECT_EQ(HeldPerks(unit), before);
    RunKeywords("{sc_unit_artefact_tag 0 \"raiders\" \"\" \"\"}");
    ASSERT_EQ(Inventory(unit).Items(1).size(), 1u);
    EXPECT_EQ(Inventory(unit).Items(1)[0]->GetName(), "");
}

// "Unit action": one copy of an action, no 21st, room again after a
// removal; an unknown or empty action changes nothing.
TEST_F(UnitModifierRun, AUnitHoldingTwentyActionsGetsNoTwentyFirst)
{
    xEntity::eEntity* unit = Unit("north");
    RunKeywords("{sc_unit_action_tag 0 \"raiders\" \"\" \"Act0\"}");
    RunKeywords("{sc_unit_action_tag 0 \"raiders\" \"\" \"act0\"}");
    RunKeywords("{sc_unit_action_tag 0 \"raiders\" \"\" \"\"}");
    RunKeywords("{sc_unit_action_tag 0 \"raiders\" \"\" \"nothing\"}");
    EXPECT_EQ(Actions(unit), 1u);
    for (int i = 1; i < 21; ++i)
        RunKeywords("{sc_unit_action_tag 0 \"raiders\" \"\" \"act" + std::to_string(i) + "\"}");
    EXPECT_EQ(Actions(unit), 20u);
    EXPECT_EQ(Game::UnitActions::ActionManager::Of(unit)->IndexOf(eTag("act20")), -1);
    RunKeywords("{sc_unit_action_tag 1 \"raiders\" \"\" \"act3\"}");
    RunKeywords("{sc_unit_action_tag 0 \"raiders\" \"\" \"act20\"}");
    EXPECT_EQ(Actions(unit), 20u);
    EXPECT_EQ(Game::UnitActions::ActionManager::Of(unit)->IndexOf(eTag("act3")), -1);
    EXPECT_NE(Game::UnitActions::ActionManager::Of(unit)->IndexOf(eTag("act20")), -1);
}

// A lock holds against unforced changes and gives way to forced ones; an
// unlock frees the entity of a global lock too; each step writes its line.
TEST_F(UnitModifierRun, LocksHoldAgainstUnforcedChangesAndAnUnlockClearsTheGlobalLock)
{
    xEntity::eEntity* unit = Unit("north");
    Health(unit).SetMaxHealth(100);
    Health(unit).SetHealth(80, true);
    const std::string name = Utility::DescribeEntity(unit);
    EXPECT_EQ(RunKeywords("{sc_unit_health_lock_class 0 \"knight\" \"north\" \"\"}"),
              "Health locked to " + name + "\n");
    EXPECT_TRUE(Health(unit).LocalLocked());
    Health(unit).SetHealth(50, false);
    EXPECT_EQ(Health(unit).Current(), 80.0f);
    Health(unit).SetHealth(60, true);
    EXPECT_EQ(Health(unit).Current(), 60.0f);
    Health(unit).GlobalLock(true);
    EXPECT_EQ(RunKeywords("{sc_unit_health_lock_class 1 \"knight\" \"north\" \"\"}"),
              "Health unlocked to " + name + "\n");
    EXPECT_FALSE(Health(unit).Locked());
    Health(unit).SetHealth(50, false);
    EXPECT_EQ(Health(unit).Current(), 50.0f);
    EXPECT_EQ(RunKeywords("{sc_unit_health_lock_class 2 \"knight\" \"north\" \"\"}"), "");
    EXPECT_FALSE(Health(unit).Locked());
}

// The zone variant locks the kingdom's units in the zone, then the
// buildings in it whose fatherland is the kingdom (also without units);
// the class variant the units of the ids, then per id the buildings of the
// kingdom or, for an empty kingdom, of any (one without nationality only
// then, with the line of its missing nationality).
TEST_F(UnitModifierRun, TheZoneAndClassVariantsReachBuildingsToo)
{
    xEntity::eEntity* tower = Building("north");
    xEntity::eEntity* far = Building("north", "tower", 50);
    xEntity::eEntity* southern = Building("south");
    xEntity::eEntity* stateless = Building(nullptr);
    xEntity::eEntity* lost = Building("north", "farm");
    Game::Extender<Game::EntityNationality>(lost)->hasFatherLand = false;
    const auto line = [](xEntity::eEntity* entity) {
        return "Health locked to " + Utility::DescribeEntity(entity) + "\n";
    };
    EXPECT_EQ(RunKeywords("{sc_unit_health_lock_zone 0 \"gate\" \"North\"}"), line(tower));
    EXPECT_EQ(RunKeywords("{sc_unit_health_lock_zone 0 \"moat\" \"north\"}"), "");
    xEntity::eEntity* knight = Unit("north");
    xEntity::eEntity* southKnight = Unit("south");
    EXPECT_EQ(RunKeywords("{sc_unit_health_lock_zone 0 \"gate\" \"north\"}"), line(knight) + line(tower));

    const std::string missing = RunKeywords("{sc_unit_health_lock_class 0 \"tower\" \"north\" \"\"}");
    EXPECT_EQ(missing.substr(0, line(tower).size() + line(far).size()), line(tower) + line(far));
    EXPECT_NE(missing.find("with out nationality"), std::string::npos) << missing;
    const std::string all = RunKeywords("{sc_unit_health_lock_class 0 \"Knight tower knight\" \"\" \"gate\"}");
    const std::string units = line(knight) + line(southKnight);
    EXPECT_EQ(all.substr(0, 2 * units.size()), units + units);
    EXPECT_NE(all.find(line(tower) + line(southern)), std::string::npos) << all;
    EXPECT_NE(all.find(line(stateless)), std::string::npos) << all;
    EXPECT_EQ(all.find(line(far)), std::string::npos) << all;
    EXPECT_EQ(all.find(line(lost)), std::string::npos) << all;
    for (xEntity::eEntity* entity : {tower, southern, stateless, knight, southKnight})
        EXPECT_TRUE(Health(entity).LocalLocked());
    EXPECT_FALSE(Health(lost).LocalLocked());
}

// A mission's trigger holding one command of each of the five, stored,
// loaded back from its text alone, compiled at load and run by the quant.
TEST_F(UnitModifierRun, AMissionOfTheFiveCommandsRunsFromItsText)
{
    SceneNames names;
    xEntity::eEntity* knight = Unit("north");
    xEntity::eEntity* archer = Unit("south", "archer");
    xEntity::eEntity* hero = Unit("south", "hero", 50);
    names->Register(hero, "", "hero");
    xEntity::eEntity* tower = Building("south");

    auto* trigger = static_cast<xHelper::eTrigger*>(xHelper::eTriggers::Get()->Item_Create("Turn"));
    auto& action = *dynamic_cast<xHelper::eScriptTriggerAction*>(trigger->Action());
    const struct {
        const char* id;
        const char* properties;
    } commands[] = {
        {"Unit perk", "{type tag} {Tag raiders} {Perk haste}"},
        {"Unit elixir", "{type raw} {Units \"knight archer\"} {Elixir \"swift strong\"}"},
        {"Unit artefact", "{type zone} {Zone gate} {Kingdom south} {Artefact ring}"},
        {"Unit action", "{type name} {Name hero} {Action act1}"},
        {"Health lock", "{type raw} {Entities \"knight tower\"} {Kingdom \"\"} {Zone gate}"},
    };
    for (const auto& c : commands) {
        std::unique_ptr<VariantCommand> command = MakeCommand(c.id);
        LoadFrom(*command, std::string("{properties ") + c.properties + "}");
        action.Items().push_back(command.release());
    }
    const auto mission = [] {
        return xTest::Written([](auto& w) { xHelper::eTriggers::Get()->StoreTo(w, xScene::ESP_Mission); }, 4096);
    };
    const std::string text = mission();
    xHelper::eTriggers::Get()->Clear();
    xTest::eTextReader in(text);
    xHelper::eTriggers::Get()->LoadFrom(in.reader, xScene::ESP_Mission);
    ASSERT_EQ(xHelper::eTriggers::Get()->Size(), 1);
    EXPECT_EQ(mission(), text);

    scene.scene.GameMode(true);
    for (int i = 0; i < 4; ++i)
        scene.Step(40);
    for (xEntity::eEntity* unit : {knight, archer, hero})
        EXPECT_EQ(Held(unit, "haste"), 1u);
    EXPECT_EQ(Items(knight, 0), (strings{"swift", "strong"}));
    EXPECT_EQ(Items(archer, 0), (strings{"swift", "strong"}));
    EXPECT_TRUE(Items(hero, 0).empty());
    EXPECT_EQ(Items(archer, 1).size(), 1u);
    EXPECT_TRUE(Items(knight, 1).empty());
    EXPECT_TRUE(Items(hero, 1).empty());
    EXPECT_EQ(Actions(hero), 1u);
    EXPECT_EQ(Actions(knight), 0u);
    EXPECT_TRUE(Health(knight).LocalLocked());
    EXPECT_TRUE(Health(tower).LocalLocked());
    EXPECT_FALSE(Health(archer).LocalLocked());
    xHelper::eTriggers::Get()->Clear();
}

}  // namespace
