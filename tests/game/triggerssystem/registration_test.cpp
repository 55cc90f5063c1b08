// What the game enters at start-up, in order: its commands after the scene
// library's own, its terms after the library's, the keywords of both and
// the shared name tables. Rows whose commands and terms are not there yet
// are skipped by name; the test fails once one of them is there, so that it
// is taken off the list.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "game/engine_control/engine_control_registration.h"
#include "game/triggerssystem/counters/counters_days.h"
#include "game/triggerssystem/counters/counters_script_counter.h"
#include "game/triggerssystem/triggerssystem_name_tables.h"
#include "scene/helper/helper_script_command.h"
#include "scene/helper/helper_script_term.h"
#include "script/base.h"

namespace {

// One entry of a registry: its key, and the script keywords that must come with it. An empty list,
// as for "Counter", means that just the key is checked.
struct Row {
    const char* name;
    std::vector<const char*> keywords;
};

// The commands in their order; "Tags count" and its keyword, a term,
// stand between the fourteenth and the fifteenth.
const Row kCommands[] = {
    {"Fog of war", {"sc_fog_zones", "sc_fog_name", "sc_fog_tag", "sc_fog_script"}},
    {"css.play", {"sc_play_css"}},
    {"camera.linked_trajectory",
     {"sc_linked_camera_trajectory_tag", "sc_linked_camera_trajectory_raw", "sc_linked_camera_trajectory_script"}},
    {"Diplomacy", {"SC_change_kingdoms_diplomacy"}},
    {"Change fraction", {"sc_change_fraction_raw", "sc_change_fraction_tag", "sc_change_fraction_name"}},
    {"Change player gold", {"SC_Change_pl_gold"}},
    {"player.change_gold", {}},
    {"Waypoint", {"sc_waypoint_name", "sc_waypoint_tag", "sc_waypoint_raw", "sc_waypoint_script"}},
    {"Update spawner", {"sc_update_spawner_raw", "sc_update_spawner_tag", "sc_update_spawner_name"}},
    {"Update behaviour", {"sc_everyday_behaviour_tag", "sc_everyday_behaviour_class", "sc_everyday_behaviour_name"}},
    {"Unit perk", {"sc_unit_perk_tag", "sc_unit_perk_class", "sc_unit_perk_name", "sc_unit_perk_zone"}},
    {"Unit elixir", {"sc_unit_elixir_tag", "sc_unit_elixir_class", "sc_unit_elixir_script"}},
    {"Unit artefact", {"sc_unit_artefact_tag", "sc_unit_artefact_class", "sc_unit_artefact_name", "sc_unit_artefact_zone"}},
    {"Unit action", {"sc_unit_action_tag", "sc_unit_action_class", "sc_unit_action_name", "sc_unit_action_zone"}},
    {"Spawn", {"SC_SpawnInZone", "SC_SpawnInRandomZone", "SC_SpawnInLair", "SC_SpawnInBuilding", "SC_SpawnFX"}},
    {"Set spawn prog", {"sc_set_spawn_prog_name", "sc_set_spawn_prog_tag", "sc_set_spawn_prog_raw"}},
    {"Protect entity", {"sc_protect_tag", "sc_protect_raw"}},
    {"Pocket", {"sc_pocket_tag", "sc_pocket_zone", "sc_pocket_name"}},
    {"Guard point", {"sc_guard_point_name", "sc_guard_point_tag"}},
    {"Health lock",
     {"sc_unit_health_lock_tag", "sc_unit_health_lock_class", "sc_unit_health_lock_name", "sc_unit_health_lock_zone"}},
    {"Link zone", {"sc_zone_tag", "sc_zone_name"}},
    {"Link fx", {"sc_link_fx_tag", "sc_link_fx_raw", "sc_link_fx_script"}},
    {"Go safety building", {"sc_go_safety_building_tag", "sc_go_safety_building_zone", "sc_go_safety_building_name"}},
    {"Experience", {"sc_experience_tag", "sc_experience_class", "sc_experience_zone", "sc_experience_name"}},
    {"Delete entity",
     {"sc_delete_entity_tag", "sc_delete_entity_class", "sc_delete_entity_name", "sc_delete_entity_script"}},
    {"Attack entity", {"sc_attack_tag", "sc_attack_raw", "sc_attack_zone"}},
    {"gui.lock_item", {"sc_lock_gui_item"}},
    {"player.regal_artefact", {"SC_Regal_Artefact"}},
    {"Cast spell", {"sc_cast_zones", "sc_cast_name", "sc_cast_tag", "sc_cast_script"}},
    {"Win mission", {"Win_Mission"}},
    {"Lose mission", {"Lose_mission"}},
    {"Update trigger", {"Update_trigger"}},
    {"Update quest", {"Update_Quest"}},
    {"Show Advisor", {"show_advisor"}},
    {"game.set_speed", {"sc_set_game_speed"}},
    {"Play music", {"sc_play_action_music", "sc_play_fallback_music"}},
    {"Play ambient", {"sc_play_ambient_music"}},
    {"Message box", {"Message_Box"}},
    {"delay_days", {"sc_delay_days"}},
};

// The first row also marks where the game's own terms begin in the registry, so a term entered
// before "Tags count" would count as one of the library's.
const Row kTerms[] = {
    {"Tags count", {"st_tags_count"}},
    {"Check city value", {"sc_chack_city_value"}},
    {"Building upgrade", {"sc_building_upgrade_tag", "sc_building_upgrade_class"}},
    {"Building exist", {"ST_Building_Exist"}},
    {"Counter", {}},
    {"Invention exist", {"sc_invention_exist_tag", "sc_invention_exist_raw"}},
    {"Check player gold", {"st_check_player_gold"}},
    {"Perk exist", {"sc_perk_exist_any_tag", "sc_perk_exist_all_tag", "sc_perk_exist_zone"}},
    {"Check level", {"sc_check_level_raw", "sc_check_level_tag", "sc_check_level_name"}},
    {"Check health", {"SC_check_health"}},
    {"AI task active", {"sc_check_ai_task_all_tag", "sc_check_ai_task_any_tag"}},
    {"Arrival",
     {"SC_NamedEntityObserver", "SC_ConcreteEntityObserver", "SC_TaggedEntityObserver", "SC_PlayerUnitEntityObserver"}},
    {"Annihilation", {"SC_Annihilation", "SC_TagAnnihilation", "SC_AllTagAnnihilation", "SC_NameAnnihilation"}},
    {"Flag exist", {"sc_flag_exist_tag", "sc_flag_exist_raw", "sc_flag_exist_zone"}},
    {"Mission start", {"is_mission_started"}},
    {"Player spell casted", {"sc_player_spell_casted"}},
    {"Quest complete", {"SC_QuestComplete"}},
    {"Trigger complete", {"SC_TriggerComplete"}},
    {"Random", {"st_random"}},
    {"Autolaunch", {"SC_Autolaunch"}},
};

// The registry's names from the first of the game's on.
template <class T>
std::vector<std::string> GameNames(const char* first)
{
    std::vector<std::string> names;
    // Once set, the flag stays set: of the keys a, b, c with b as the first, b and c are returned.
    // If the first is not there at all, the result is empty.
    bool game = false;
    for (const auto& info : T::IR_Infos()) {
        game = game || std::string(info.key) == first;
        if (game)
            names.push_back(info.key);
    }
    return names;
}

// Checks one registry against its rows. The range must not be empty, as its first name is read to
// find where the game's part begins.
template <class T>
void ExpectInOrder(const Row* begin, const Row* end)
{
    std::vector<std::string> expected;
    for (const Row* row = begin; row != end; ++row)
        expected.push_back(row->name);
    // The whole rest of the registry is compared, so an extra, missing, repeated or misplaced name
    // fails, even one after the last row.
    EXPECT_EQ(GameNames<T>(begin->name), expected);
    // A set of every key, the library's included. It tells a name that is missing altogether from
    // one that merely stands in the wrong place, which the comparison above cannot.
    std::set<std::string> all;
    for (const auto& info : T::IR_Infos())
        all.insert(info.key);
    for (const Row* row = begin; row != end; ++row) {
        // A set counts 0 or 1, so this says that the name is there, not that it is there once.
        EXPECT_EQ(all.count(row->name), 1u) << row->name << " is missing";
        for (const char* keyword : row->keywords)
            EXPECT_NE(xScript::StaticBase().AtomFind(keyword), nullptr) << row->name << ": " << keyword;
    }
}

TEST(Registration, TheCommandsAndTermsFollowTheLibrarysOwnInTheirOrder)
{
    // Another test here calls this too. With both in one process the exact lists hold only if a
    // second call enters nothing twice.
    Game::RegisterAll();
    ExpectInOrder<xHelper::eScriptCommand>(std::begin(kCommands), std::end(kCommands));
    ExpectInOrder<xHelper::eScriptTerm>(std::begin(kTerms), std::end(kTerms));
    // The library's own come first.
    size_t commands = 0;
    // Counts the entire registry. With the 39 rows of the game in place, the check below needs at
    // least 40, that is, one or more commands ahead of "Fog of war".
    for (const auto& info : xHelper::eScriptCommand::IR_Infos())
        commands += info.key != nullptr;
    EXPECT_GT(commands, GameNames<xHelper::eScriptCommand>("Fog of war").size());
    // Gathers the terms that stand before the game's first. Looking for the library's names in
    // this part proves their place as well as their presence.
    std::vector<std::string> before;
    for (const auto& info : xHelper::eScriptTerm::IR_Infos()) {
        if (std::string(info.key) == "Tags count")
            break;
        before.push_back(info.key);
    }
    // Their order among themselves is not checked, nor whether other terms stand between them.
    for (const char* own : {"true", "false", "not", "and", "or"})
        EXPECT_NE(std::find(before.begin(), before.end(), own), before.end()) << own;
}

// By number, in the start-up order; each kind's keyword beside it.
TEST(Registration, TheScriptCountersAndTheirKeywords)
{
    Game::RegisterAll();
    std::vector<int> kinds;
    for (const auto& info : Game::ScriptCounter::IR_Infos())
        kinds.push_back(info.key);
    // The keys are numbers and the order is that of entry, not of size: tags 2, raw 3, days 1,
    // class 4, the same order as the keywords below.
    EXPECT_EQ(kinds, (std::vector<int>{2, 3, 1, 4}));
    for (const char* keyword : {"sc_tags_counter", "sc_raw_counter", "sc_days_counter", "sc_class_counter"})
        EXPECT_NE(xScript::StaticBase().AtomFind(keyword), nullptr) << keyword;
    // Number 1 is third in the list above, so getting the days counter shows that the number is
    // matched with the key and not used as a position.
    const std::unique_ptr<Game::ScriptCounter> first = Game::ScriptCounter::Create(1);
    EXPECT_NE(dynamic_cast<Game::DaysScriptCounter*>(first.get()), nullptr);
}

TEST(Registration, TheSharedNameTablesListTheirRowsInTheEditorsOrder)
{
    using namespace Game::TriggerSystem;
    // The rows are compared in order with their values, as the two differ: "Victory" stands first
    // among the quest states but has the value 1, while "Active" stands last and has 0. Sorting a
    // table by value would break this.
    const struct {
        const xEnumWithNames::eItem* table;
        std::vector<std::pair<std::string, int>> rows;
    } cases[] = {
        {QuestStates(), {{"Victory", 1}, {"Defeat", 2}, {"Active", 0}}},
        {QuestKinds(), {{"Main", 0}, {"Additional", 1}}},
        {CounterKinds(), {{"none", 0}, {"days", 1}, {"tags", 2}, {"raw", 3}, {"class", 4}}},
    };
    for (const auto& c : cases) {
        std::vector<std::pair<std::string, int>> rows;
        // A table carries no length: a row with a null name ends it. A table without that row
        // would be read past its end.
        for (const xEnumWithNames::eItem* row = c.table; row->name; ++row)
            rows.emplace_back(row->name, row->value);
        EXPECT_EQ(rows, c.rows);
    }
}

}  // namespace
