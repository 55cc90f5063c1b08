// The mission commands, registered from this one file so that the command
// list and the keywords keep this order.
#include "game/triggerssystem/triggerssystem_registry.h"

#include <new>

#include "base/set.h"

#include "game/triggerssystem/commands/commands_attack.h"
#include "game/triggerssystem/commands/commands_cast_spell.h"
#include "game/triggerssystem/commands/commands_change_fraction.h"
#include "game/triggerssystem/commands/commands_change_kingdoms_diplomacy.h"
#include "game/triggerssystem/commands/commands_change_player_gold.h"
#include "game/triggerssystem/commands/commands_days_delay.h"
#include "game/triggerssystem/commands/commands_delete_entity.h"
#include "game/triggerssystem/commands/commands_experience.h"
#include "game/triggerssystem/commands/commands_fog_of_war.h"
#include "game/triggerssystem/commands/commands_game_speed.h"
#include "game/triggerssystem/commands/commands_go_safety_building.h"
#include "game/triggerssystem/commands/commands_health_lock.h"
#include "game/triggerssystem/commands/commands_link_fx.h"
#include "game/triggerssystem/commands/commands_link_zone.h"
#include "game/triggerssystem/commands/commands_linked_camera_trajectory.h"
#include "game/triggerssystem/commands/commands_lock_gui_item.h"
#include "game/triggerssystem/commands/commands_make_guard_point.h"
#include "game/triggerssystem/commands/commands_message_atoms.h"
#include "game/triggerssystem/commands/commands_mission_outcome.h"
#include "game/triggerssystem/commands/commands_play_css.h"
#include "game/triggerssystem/commands/commands_play_music.h"
#include "game/triggerssystem/commands/commands_pocket.h"
#include "game/triggerssystem/commands/commands_protect.h"
#include "game/triggerssystem/commands/commands_regal_artefact.h"
#include "game/triggerssystem/commands/commands_set_spawn_prog.h"
#include "game/triggerssystem/commands/commands_show_message.h"
#include "game/triggerssystem/commands/commands_spawn.h"
#include "game/triggerssystem/terms/terms_annihilation.h"
#include "game/triggerssystem/terms/terms_arrival.h"
#include "game/triggerssystem/terms/terms_building_exist.h"
#include "game/triggerssystem/terms/terms_building_upgrade.h"
#include "game/triggerssystem/terms/terms_counter.h"
#include "game/triggerssystem/terms/terms_invention_exist.h"
#include "game/triggerssystem/terms/terms_kingdom_value.h"
#include "game/triggerssystem/terms/terms_perk_exist.h"
#include "game/triggerssystem/terms/terms_random.h"
#include "game/triggerssystem/terms/terms_tags_count.h"
#include "game/triggerssystem/commands/commands_unit_action.h"
#include "game/triggerssystem/commands/commands_unit_artefact.h"
#include "game/triggerssystem/commands/commands_unit_elixir.h"
#include "game/triggerssystem/commands/commands_unit_modifier_walks.h"
#include "game/triggerssystem/commands/commands_unit_perk.h"
#include "game/triggerssystem/commands/commands_update_behaviour.h"
#include "game/triggerssystem/commands/commands_update_quest.h"
#include "game/triggerssystem/commands/commands_update_spawner.h"
#include "game/triggerssystem/commands/commands_update_trigger.h"
#include "game/triggerssystem/commands/commands_waypoint.h"
#include "game/triggerssystem/terms/terms_check_ai_task.h"
#include "game/triggerssystem/terms/terms_check_health.h"
#include "game/triggerssystem/terms/terms_check_unit_level.h"
#include "game/triggerssystem/terms/terms_flag_exist.h"
#include "game/triggerssystem/terms/terms_mission_start.h"
#include "game/triggerssystem/terms/terms_player_spell_casted.h"
#include "game/triggerssystem/terms/terms_quest_complete.h"
#include "game/triggerssystem/terms/terms_trigger_complete.h"
#include "game/triggerssystem/counters/counters_days.h"
#include "game/triggerssystem/counters/counters_kingdom.h"
#include "game/triggerssystem/counters/counters_tags.h"
#include "game/triggerssystem/internal/triggerssystem_keyword.h"
#include "game/triggerssystem/internal/triggerssystem_settings.h"
#include "game/triggerssystem/triggerssystem_gatherer_kinds.h"
#include "game/triggerssystem/triggerssystem_localize_box.h"
#include "game/triggerssystem/triggerssystem_selecting_engine_item.h"
#include "game/triggerssystem/triggerssystem_step_select.h"
#include "scene/helper/helper_selector.h"
#include "script/base.h"
#include "ui/dialog_class.h"

namespace Game {
namespace TriggerSystem {
namespace {

// The factory that a command's record takes. The instantiation's address, as in
// &Make<SC_FogOfWar>, has the same signature for every T, so records of different classes can hold
// it. T needs a constructor without arguments and must convert to xHelper::eScriptCommand; a class
// that does not fails to compile here.
template <class T>
xHelper::eScriptCommand* Make()
{
    // Each call makes a new object and hands it over as a raw pointer, so whoever calls the
    // factory takes over its lifetime. When memory runs out this throws and never returns null,
    // unlike the selection and counter factories below.
    return new T;
}

// The same for terms. It is a separate template because the result type differs: a term's record
// takes a function returning eScriptTerm, and a pointer to a function returning eScriptCommand
// would not convert to that.
template <class T>
xHelper::eScriptTerm* MakeTerm()
{
    // Throws when there is no memory, as Make does, so the result is never null.
    return new T;
}

// A selection piece of the registry whose base is Base; null when there
// is no memory for it.
template <class Base, class T>
Base* MakeSelection()
{
    // The nothrow form turns a failed allocation into null, which callers have to check before
    // use. An exception thrown by T's own constructor still passes through.
    return new (std::nothrow) T;
}

// The factory for script counters, whose records are keyed by a number and not by a name. T must
// convert to ScriptCounter.
template <class T>
ScriptCounter* MakeCounter()
{
    // Null when the allocation fails, as with the selection pieces, so the result needs a check.
    return new (std::nothrow) T;
}

// One script keyword and the function that makes its atom. The name has to agree with the literal
// a command writes, less the opening brace: with "{sc_change_fraction_tag" and the texts a, b and
// c, the call reads {sc_change_fraction_tag "a" "b" "c"}, and its row takes three strings. The
// types in a row therefore follow the order in which the parameters are written; changing one side
// alone breaks the calls.
struct KeywordRow {
    // Points at a string literal, which lives as long as the program, so the row owns nothing.
    // Capitals are part of the spelling and vary from row to row, as in "Win_Mission" and
    // "Lose_mission"; copy them exactly.
    const char* name;
    // Usually the Make of a Keyword instantiated with the handler and the types of its values.
    // Some rows, such as "show_advisor" and "sc_days_counter", name an atom class of their own
    // instead, so their values cannot be read off the table.
    xScript::eAtomFactory make;
};

// "Unit action" compares its "Unit" whole, under the empty kingdom too.
using ActionKeywords = ModifierKeywords<ActionModifier, RawIds::eOneId>;

// In the order of the commands, each command's keywords in their order.
const KeywordRow kKeywords[] = {
    // "Fog of war".
    {"sc_fog_zones", &Keyword<&SC_FogOfWar::ByZones, string, string>::Make},
    {"sc_fog_name", &Keyword<&SC_FogOfWar::ByName, string, string>::Make},
    {"sc_fog_tag", &Keyword<&SC_FogOfWar::ByTag, string, string>::Make},
    {"sc_fog_script", &Keyword<&SC_FogOfWar::ByScript>::Make},
    // "css.play".
    {"sc_play_css", &Keyword<&SC_PlayCSS::Play, string>::Make},
    // "camera.linked_trajectory".
    {"sc_linked_camera_trajectory_tag", &Keyword<&SC_LinkedCameraTrajectory::ByTag, string, string>::Make},
    {"sc_linked_camera_trajectory_raw", &Keyword<&SC_LinkedCameraTrajectory::ByRaw, string, string>::Make},
    {"sc_linked_camera_trajectory_script", &Keyword<&SC_LinkedCameraTrajectory::ByScript, string>::Make},
    // "Diplomacy".
    {"SC_change_kingdoms_diplomacy", &Keyword<&SC_ChangeKingdomsDiplomacy::ChangeRelation, string, string, int>::Make},
    // "Change fraction".
    {"sc_change_fraction_raw", &Keyword<&SC_ChangeFraction::ByRaw, string, string, string, string>::Make},
    {"sc_change_fraction_tag", &Keyword<&SC_ChangeFraction::ByTag, string, string, string>::Make},
    {"sc_change_fraction_name", &Keyword<&SC_ChangeFraction::ByName, string, string, string>::Make},
    // "Change player gold".
    {"SC_Change_pl_gold", &SettledKeyword<&SC_ChangePlayerGold::ChangeGold, KingdomName, int>::Make},
    // "Waypoint".
    {"sc_waypoint_name", &Keyword<&SC_Waypoint::ByName, string, string, string, int>::Make},
    {"sc_waypoint_tag", &Keyword<&SC_Waypoint::ByTag, string, string, string, int>::Make},
    {"sc_waypoint_raw", &Keyword<&SC_Waypoint::ByRaw, string, string, string, string, int>::Make},
    {"sc_waypoint_script", &Keyword<&SC_Waypoint::ByScript, string, int>::Make},
    // "Update spawner".
    {"sc_update_spawner_raw", &Keyword<&SC_UpdateSpawner::ByRaw, string, int, string>::Make},
    {"sc_update_spawner_tag", &Keyword<&SC_UpdateSpawner::ByTag, string, int, string>::Make},
    {"sc_update_spawner_name", &Keyword<&SC_UpdateSpawner::ByName, string, int, string>::Make},
    // "Update behaviour".
    {"sc_everyday_behaviour_tag", &Keyword<&SC_UpdateBehaviour::ByTag, string, string>::Make},
    {"sc_everyday_behaviour_class", &Keyword<&SC_UpdateBehaviour::ByClass, string, string, string>::Make},
    {"sc_everyday_behaviour_name", &Keyword<&SC_UpdateBehaviour::ByName, string, string>::Make},
    // "Unit perk".
    {"sc_unit_perk_tag", &Keyword<&ModifierKeywords<PerkModifier>::ByTag, int, string, string, string>::Make},
    {"sc_unit_perk_class",
     &Keyword<&ModifierKeywords<PerkModifier>::ByClass, int, string, string, string, string>::Make},
    {"sc_unit_perk_name", &Keyword<&ModifierKeywords<PerkModifier>::ByName, int, string, string, string>::Make},
    {"sc_unit_perk_zone", &Keyword<&ModifierKeywords<PerkModifier>::InZone, int, string, string, string>::Make},
    // "Unit elixir".
    {"sc_unit_elixir_tag", &Keyword<&ModifierKeywords<ElixirListModifier>::ByTag, int, string, string, string>::Make},
    {"sc_unit_elixir_class",
     &Keyword<&ModifierKeywords<ElixirListModifier>::ByClass, int, string, string, string, string>::Make},
    {"sc_unit_elixir_script", &Keyword<&ModifierKeywords<ElixirListModifier>::ByScript, int, string>::Make},
    // "Unit artefact".
    {"sc_unit_artefact_tag", &Keyword<&ModifierKeywords<ArtefactModifier>::ByTag, int, string, string, string>::Make},
    {"sc_unit_artefact_class",
     &Keyword<&ModifierKeywords<ArtefactModifier>::ByClass, int, string, string, string, string>::Make},
    {"sc_unit_artefact_name",
     &Keyword<&ModifierKeywords<ArtefactModifier>::ByName, int, string, string, string>::Make},
    {"sc_unit_artefact_zone",
     &Keyword<&ModifierKeywords<ArtefactModifier>::InZone, int, string, string, string>::Make},
    // "Unit action".
    {"sc_unit_action_tag", &Keyword<&ActionKeywords::ByTag, int, string, string, string>::Make},
    {"sc_unit_action_class", &Keyword<&ActionKeywords::ByClass, int, string, string, string, string>::Make},
    {"sc_unit_action_name", &Keyword<&ActionKeywords::ByName, int, string, string, string>::Make},
    {"sc_unit_action_zone", &Keyword<&ActionKeywords::InZone, int, string, string, string>::Make},
    // "Tags count (a term)".
    {"st_tags_count", &Keyword<&ST_TagsCount::TagHolds, eTag, string, int>::Make},
    // "Spawn".
    {"SC_SpawnInZone",
     &Keyword<&SC_Spawn::InZone, int, string, string, string, bool, string, string, string>::Make},
    {"SC_SpawnInRandomZone",
     &Keyword<&SC_Spawn::InRandomZone, int, string, string, string, bool, string, string, string>::Make},
    {"SC_SpawnInLair", &Keyword<&SC_Spawn::InLair, int, string, string, string, bool, int, float>::Make},
    {"SC_SpawnInBuilding", &Keyword<&SC_Spawn::InBuilding, int, string, string, string, bool, string>::Make},
    {"SC_SpawnFX", &Keyword<&SC_Spawn::SpawnFX, string, string, string>::Make},
    // "Set spawn prog".
    {"sc_set_spawn_prog_name", &Keyword<&SC_SetSpawnProg::ByName, string, string, string>::Make},
    {"sc_set_spawn_prog_tag", &Keyword<&SC_SetSpawnProg::ByTag, string, string, string>::Make},
    {"sc_set_spawn_prog_raw", &Keyword<&SC_SetSpawnProg::ByRaw, string, string, string>::Make},
    // "Protect entity".
    {"sc_protect_tag", &Keyword<&SC_Protect::ByTag, string, string, float, string, string, string>::Make},
    {"sc_protect_raw", &Keyword<&SC_Protect::ByRaw, string, string, float, string, string, string>::Make},
    // "Pocket".
    {"sc_pocket_tag", &Keyword<&SC_Pocket::ByTag, string, string, string>::Make},
    {"sc_pocket_zone", &Keyword<&SC_Pocket::ByClass, string, string, string, string, string>::Make},
    {"sc_pocket_name", &Keyword<&SC_Pocket::ByName, string, string, string>::Make},
    // "Guard point".
    {"sc_guard_point_name", &Keyword<&SC_MakeGuardPoint::ByName, string, string, float, float>::Make},
    {"sc_guard_point_tag", &Keyword<&SC_MakeGuardPoint::ByTag, string, string, float, float>::Make},
    // "Health lock".
    {"sc_unit_health_lock_tag", &Keyword<&SC_HealthLock::ByTag, int, string, string>::Make},
    {"sc_unit_health_lock_class", &Keyword<&SC_HealthLock::ByClass, int, string, string, string>::Make},
    {"sc_unit_health_lock_name", &Keyword<&SC_HealthLock::ByName, int, string, string>::Make},
    {"sc_unit_health_lock_zone", &Keyword<&SC_HealthLock::InZone, int, string, string>::Make},
    // "Link zone".
    {"sc_zone_tag", &Keyword<&SC_LinkZone::ByTag, string, string>::Make},
    {"sc_zone_name", &Keyword<&SC_LinkZone::ByName, string, string>::Make},
    // "Link fx".
    {"sc_link_fx_tag", &Keyword<&SC_LinkFx::ByTag, string, string, int, string, string>::Make},
    {"sc_link_fx_raw", &Keyword<&SC_LinkFx::ByRaw, string, string, int, string, string>::Make},
    {"sc_link_fx_script", &Keyword<&SC_LinkFx::ByScript, int, string, string>::Make},
    // "Go safety building".
    {"sc_go_safety_building_tag", &Keyword<&SC_GoSafetyBuilding::ByTag, string, string>::Make},
    {"sc_go_safety_building_zone", &Keyword<&SC_GoSafetyBuilding::ByZone, string, string, string, string>::Make},
    {"sc_go_safety_building_name", &Keyword<&SC_GoSafetyBuilding::ByName, string, string>::Make},
    // "Experience".
    {"sc_experience_tag", &Keyword<&SC_Eperience::ByTag, string, int>::Make},
    {"sc_experience_class", &Keyword<&SC_Eperience::ByClass, string, int, string>::Make},
    {"sc_experience_zone", &Keyword<&SC_Eperience::InZone, string, string, int, string>::Make},
    {"sc_experience_name", &Keyword<&SC_Eperience::ByName, string, int>::Make},
    // "Delete entity".
    {"sc_delete_entity_tag", &Keyword<&SC_DeleteEntity::ByTag, string, string>::Make},
    {"sc_delete_entity_class", &Keyword<&SC_DeleteEntity::ByClass, string, string, string>::Make},
    {"sc_delete_entity_name", &Keyword<&SC_DeleteEntity::ByName, string, string>::Make},
    {"sc_delete_entity_script", &Keyword<&SC_DeleteEntity::ByScript>::Make},
    // "Attack entity".
    {"sc_attack_tag", &Keyword<&SC_Attack::ByTag, string, string, string, string, string>::Make},
    {"sc_attack_raw", &Keyword<&SC_Attack::ByRaw, string, string, string, string, string>::Make},
    {"sc_attack_zone", &Keyword<&SC_Attack::ByZone, string, string, string>::Make},
    // "gui.lock_item", "player.regal_artefact".
    {"sc_lock_gui_item", &Keyword<&LockGUITrigger::Lock, string, int>::Make},
    {"SC_Regal_Artefact", &Keyword<&SC_PlayerRegalArtefact::Give, int, string, string>::Make},
    // "Cast spell".
    {"sc_cast_zones", &Keyword<&SC_CastSpell::ByZones, string, string>::Make},
    {"sc_cast_name", &Keyword<&SC_CastSpell::ByName, string, string, string>::Make},
    {"sc_cast_tag", &Keyword<&SC_CastSpell::ByTag, string, string, string>::Make},
    {"sc_cast_script", &Keyword<&SC_CastSpell::ByScript, string>::Make},
    // "Win mission", "Lose mission".
    {"Win_Mission", &Keyword<&SC_WinMission::Win, string>::Make},
    {"Lose_mission", &Keyword<&SC_LoseMission::Lose, string>::Make},
    // "Update trigger".
    {"Update_trigger", &Keyword<&SC_UpdateTrigger::Update, string, int>::Make},
    // "Update quest".
    {"Update_Quest", &Keyword<&QuestSystem::SC_UpdateQuest::Update, string, int>::Make},
    // "Show Advisor", "game.set_speed", the music's three, "Message box",
    // "delay_days".
    {"show_advisor", &eAtom_show_advisor::Make},
    {"sc_set_game_speed", &Keyword<&SC_SetGameSpeed::SetSpeed, float>::Make},
    {"sc_play_action_music", &Keyword<&SC_PlayMusic::PlayAction, string, float, float, string>::Make},
    {"sc_play_fallback_music", &Keyword<&SC_PlayMusic::PlayFallback, string, float, float, string>::Make},
    {"sc_play_ambient_music", &Keyword<&SC_PlayMusic::PlayAmbient, string>::Make},
    {"Message_Box", &eAtom_Message_Box::Make},
    {"sc_delay_days", &eAtomDayDelay::Make},
    // "Check city value".
    {"sc_chack_city_value", &Keyword<&ST_CheckCityValue::Holds, string, string, int>::Make},
    // "Building upgrade".
    {"sc_building_upgrade_tag", &Keyword<&SC_CheckUpgrade::ByTag, string, int, int, string, string>::Make},
    {"sc_building_upgrade_class", &Keyword<&SC_CheckUpgrade::ByRaw, string, int, int, string, string>::Make},
    // "Building exist".
    {"ST_Building_Exist", &Keyword<&ST_Building_Exist::Holds, string, string, string, int, string>::Make},
    // "Invention exist".
    {"sc_invention_exist_tag", &Keyword<&SC_InventionExist::ByTag, string, string>::Make},
    {"sc_invention_exist_raw", &Keyword<&SC_InventionExist::ByRaw, string, string, string>::Make},
    // "Check player gold".
    {"st_check_player_gold", &Keyword<&ST_CheckPlayerGold::Holds, string, string, int>::Make},
    // "Perk exist".
    {"sc_perk_exist_any_tag", &Keyword<&SC_PerkExist::AnyTagged, string, string, string>::Make},
    {"sc_perk_exist_all_tag", &Keyword<&SC_PerkExist::AllTagged, string, string, string>::Make},
    {"sc_perk_exist_zone", &Keyword<&SC_PerkExist::InZone, string, string, string>::Make},
    // "Check level".
    {"sc_check_level_raw", &Keyword<&SC_CheckUnitLevel::ByRaw, string, int, string>::Make},
    {"sc_check_level_tag", &Keyword<&SC_CheckUnitLevel::ByTag, string, int>::Make},
    {"sc_check_level_name", &Keyword<&SC_CheckUnitLevel::ByName, string, int>::Make},
    // "Check health".
    {"SC_check_health", &Keyword<&SC_CheckHealth::TagHolds, SC_CheckHealth::Operation, eTag, float>::Make},
    // "AI task active".
    {"sc_check_ai_task_all_tag", &Keyword<&SC_CheckAITask::AllTagged, string, int, string>::Make},
    {"sc_check_ai_task_any_tag", &Keyword<&SC_CheckAITask::AnyTagged, string, int, string>::Make},
    // "Arrival (a term)".
    {"SC_NamedEntityObserver", &Keyword<&SC_Arrival::ModelInside, string, string>::Make},
    {"SC_ConcreteEntityObserver", &Keyword<&SC_Arrival::NamedInside, string, string, int>::Make},
    {"SC_TaggedEntityObserver", &Keyword<&SC_Arrival::TaggedIdInside, xHelper::eRemapableId, eTag, int>::Make},
    {"SC_PlayerUnitEntityObserver", &Keyword<&SC_Arrival::PlayerUnitInside, string, string>::Make},
    // "Annihilation (a term)".
    {"SC_Annihilation", &Keyword<&SC_AnnihilationCondition::AnyDead, string, string>::Make},
    {"SC_TagAnnihilation", &Keyword<&SC_AnnihilationCondition::TaggedDead, string>::Make},
    {"SC_AllTagAnnihilation", &Keyword<&SC_AnnihilationCondition::AllTaggedDead, string>::Make},
    {"SC_NameAnnihilation", &Keyword<&SC_AnnihilationCondition::NamedDead, string>::Make},
    // "Flag exist".
    {"sc_flag_exist_tag", &Keyword<&SC_FlagExist::ByTag, int, string, string, float, string>::Make},
    {"sc_flag_exist_raw", &Keyword<&SC_FlagExist::ByRaw, int, string, string, float, string>::Make},
    {"sc_flag_exist_zone", &Keyword<&SC_FlagExist::InZone, int, string, float, string>::Make},
    // "Mission start".
    {"is_mission_started", &Keyword<&ST_TestTerm::Holds>::Make},
    // "Player spell casted".
    {"sc_player_spell_casted", &eAtom_sc_player_spell_casted_cls::Make},
    // "Quest complete", "Trigger complete".
    {"SC_QuestComplete", &Keyword<&SC_QuestComplete::Holds, string, int>::Make},
    {"SC_TriggerComplete", &Keyword<&SC_TriggerComplete::Holds, string>::Make},
    // "Random".
    {"st_random", &Keyword<&ST_Random::Holds, int, string, int>::Make},
    // "Autolaunch".
    {"SC_Autolaunch", &Keyword<&SC_Autolaunch::Holds>::Make},
    // The script counters', after the terms'.
    {"sc_tags_counter", &Keyword<&TagsScriptCounter::Holds, float, string>::Make},
    {"sc_raw_counter", &Keyword<&RawScriptCounter::Holds, float, string, string>::Make},
    {"sc_days_counter", &AtomDaysCounter::Make},
    {"sc_class_counter", &Keyword<&ClassScriptCounter::Holds, float, string, string>::Make},
};

}  // namespace

// The records, in the order the editor lists them: the commands, with the
// first term between the unit modifiers and "Spawn"; the other terms after
// the last command. Each is linked behind the ones before it and unlinked
// again at exit, the last first.
const SC_FogOfWar::eInfo SC_FogOfWar::info("Fog of war", &Make<SC_FogOfWar>);
// Definitions in one file are initialised from top to bottom, so a record's place here is its
// place in the list. Moving a line moves the entry; a new command goes where it should be listed.
const SC_PlayCSS::eInfo SC_PlayCSS::info("css.play", &Make<SC_PlayCSS>);
// Of its three keywords, the tag and raw forms take two strings and the script form takes one.
const SC_LinkedCameraTrajectory::eInfo SC_LinkedCameraTrajectory::info("camera.linked_trajectory",
                                                                        &Make<SC_LinkedCameraTrajectory>);
// The keyword receives the relation as an int after the two strings, while the mission stores the
// relation by its row's name. Changing a number in that name table therefore changes what newly
// written calls pass, though the stored name stays the same.
const SC_ChangeKingdomsDiplomacy::eInfo SC_ChangeKingdomsDiplomacy::info("Diplomacy", &Make<SC_ChangeKingdomsDiplomacy>);
// The raw form takes four strings, the tag and name forms three. A call written for one form does
// not fit the other merely by changing its keyword.
const SC_ChangeFraction::eInfo SC_ChangeFraction::info("Change fraction", &Make<SC_ChangeFraction>);
// Its keyword is built with SettledKeyword and takes a KingdomName where other rows take a plain
// string, so it does not follow the pattern of the rows around it.
const SC_ChangePlayerGold::eInfo SC_ChangePlayerGold::info("Change player gold", &Make<SC_ChangePlayerGold>);
// A second gold command under its own name and with its own factory, but with a record of the
// first command's eInfo type. The keyword table has one row for changing gold,
// "SC_Change_pl_gold", and none under this second name.
const SC_ChangePlayerGold::eInfo SC_ChangePlayerGold2::info("player.change_gold", &Make<SC_ChangePlayerGold2>);
// Its four keywords all end in an int. Before it the name and tag forms take three strings, the
// raw form four and the script form one.
const SC_Waypoint::eInfo SC_Waypoint::info("Waypoint", &Make<SC_Waypoint>);
// The int stands between the two strings in all three keywords, so a writer that puts the strings
// first would not match them.
const SC_UpdateSpawner::eInfo SC_UpdateSpawner::info("Update spawner", &Make<SC_UpdateSpawner>);
// The class form takes three strings, the tag and name forms two.
const SC_UpdateBehaviour::eInfo SC_UpdateBehaviour::info("Update behaviour", &Make<SC_UpdateBehaviour>);
// Perk, elixir, artefact and action share the ModifierKeywords template and differ in the modifier
// they pass to it. A change to that template's handlers reaches the keywords of all four commands.
// Every one of these keywords takes an int first.
const SC_UnitPerk::eInfo SC_UnitPerk::info("Unit perk", &Make<SC_UnitPerk>);
// Has tag, class and script forms; unlike perk and artefact it has no name or zone row. The script
// form takes just the int and one string.
const SC_UnitElixir::eInfo SC_UnitElixir::info("Unit elixir", &Make<SC_UnitElixir>);
// Offers the same four forms as the perk, with the same value types: tag, class, name and zone,
// where the class form has one string more than the others.
const SC_UnitArtefact::eInfo SC_UnitArtefact::info("Unit artefact", &Make<SC_UnitArtefact>);
// Its rows go through the ActionKeywords alias, which adds RawIds::eOneId to the shared template.
// A new action row should use the alias too, or its unit would be matched by the template's
// default rule.
const SC_UnitAction::eInfo SC_UnitAction::info("Unit action", &Make<SC_UnitAction>);
// The one term among the commands, hence MakeTerm here. Its keyword takes the tag, the operation
// and the number in that order. The comparison is false for an empty operation, so a new term does
// not hold until one is chosen; with "==" and the value 3 it holds at a count of exactly 3.
const ST_TagsCount::eInfo ST_TagsCount::info("Tags count", &MakeTerm<ST_TagsCount>);
// The zone and random zone keywords have identical value types, so exchanging their handlers would
// still compile. The command's static fxFogVisorRadius is tied to a setting in
// RegisterTriggerSystem.
const SC_Spawn::eInfo SC_Spawn::info("Spawn", &Make<SC_Spawn>);
// All three forms take three strings, so the compiler cannot tell a mixed-up handler from the
// right one; check the keyword against the handler by eye.
const SC_SetSpawnProg::eInfo SC_SetSpawnProg::info("Set spawn prog", &Make<SC_SetSpawnProg>);
// Tag and raw forms agree in every value type: two strings, a float and three strings.
const SC_Protect::eInfo SC_Protect::info("Protect entity", &Make<SC_Protect>);
// The keyword "sc_pocket_zone" runs ByClass and takes five strings, against three for the tag and
// name forms. Look up the handler in the table and do not infer it from the keyword's ending.
const SC_Pocket::eInfo SC_Pocket::info("Pocket", &Make<SC_Pocket>);
const SC_MakeGuardPoint::eInfo SC_MakeGuardPoint::info("Guard point", &Make<SC_MakeGuardPoint>);
// Like the modifiers, its keywords start with an int, but it has handlers of its own and is
// untouched by changes to ModifierKeywords.
const SC_HealthLock::eInfo SC_HealthLock::info("Health lock", &Make<SC_HealthLock>);
const SC_LinkZone::eInfo SC_LinkZone::info("Link zone", &Make<SC_LinkZone>);
// The script form leaves out the two leading strings of the tag and raw forms and begins at the
// int; the int and the two strings after it are the same in all three.
const SC_LinkFx::eInfo SC_LinkFx::info("Link fx", &Make<SC_LinkFx>);
const SC_GoSafetyBuilding::eInfo SC_GoSafetyBuilding::info("Go safety building", &Make<SC_GoSafetyBuilding>);
// The class is spelled SC_Eperience while the listed name is "Experience"; search for both. The
// int is second in the tag, class and name forms but third in the zone form, which has two strings
// before it.
const SC_Eperience::eInfo SC_Eperience::info("Experience", &Make<SC_Eperience>);
// The script form takes no values at all, so its call is the bare keyword in braces.
const SC_DeleteEntity::eInfo SC_DeleteEntity::info("Delete entity", &Make<SC_DeleteEntity>);
const SC_Attack::eInfo SC_Attack::info("Attack entity", &Make<SC_Attack>);
// Keeps a dotted name in the list, as "css.play" does, while its keyword is "sc_lock_gui_item";
// the listed name and the keyword are separate texts and need not resemble each other.
const LockGUITrigger::eInfo LockGUITrigger::info("gui.lock_item", &Make<LockGUITrigger>);
const SC_PlayerRegalArtefact::eInfo SC_PlayerRegalArtefact::info("player.regal_artefact",
                                                                  &Make<SC_PlayerRegalArtefact>);
// The zones form takes two strings, the name and tag forms three and the script form one.
const SC_CastSpell::eInfo SC_CastSpell::info("Cast spell", &Make<SC_CastSpell>);
const SC_WinMission::eInfo SC_WinMission::info("Win mission", &Make<SC_WinMission>);
const SC_LoseMission::eInfo SC_LoseMission::info("Lose mission", &Make<SC_LoseMission>);

// The selection pieces, after "Lose mission": the gatherers, the engine
// items, then the engine, which then joins the standard engines.
const SelectionGatherer::Info SelectionGathererRaw::info("raw",
                                                         &MakeSelection<SelectionGatherer, SelectionGathererRaw>);
// The gatherers share the record type SelectionGatherer::Info, and their factories return that
// base, so the code that makes one by name needs no knowledge of the concrete class.
const SelectionGatherer::Info SelectionGathererTag::info("tag",
                                                         &MakeSelection<SelectionGatherer, SelectionGathererTag>);
const SelectionGatherer::Info SelectionGathererKingdom::info(
    "kingdom", &MakeSelection<SelectionGatherer, SelectionGathererKingdom>);
const SelectionGatherer::Info SelectionGathererLevel::info("level",
                                                           &MakeSelection<SelectionGatherer, SelectionGathererLevel>);
const SelectionGatherer::Info SelectionGathererZone::info("zone",
                                                          &MakeSelection<SelectionGatherer, SelectionGathererZone>);
const SelectionGatherer::Info SelectionGathererAmount::info("amount",
                                                            &MakeSelection<SelectionGatherer, SelectionGathererAmount>);
// Include and exclude have a record type apart from the gatherers', since their base is
// SelectingEngineItem; the first template argument of MakeSelection has to match it.
const SelectingEngineItem::Info IncludeItem::info("include", &MakeSelection<SelectingEngineItem, IncludeItem>);
const SelectingEngineItem::Info ExcludeItem::info("exclude", &MakeSelection<SelectingEngineItem, ExcludeItem>);
// The engine is made through the general xHelper::xSelection::eEngine base. Its factory gives null
// when memory runs out.
const eASE_StepSelect::eInfo eASE_StepSelect::info("step_select",
                                                   &MakeSelection<xHelper::xSelection::eEngine, eASE_StepSelect>);
namespace {
// The lambda runs during start-up for its side effect; the bool exists to give it something to
// initialise. It stands below the engine's record so that the record is there before the name is
// added to the standard engines.
const bool stepSelectStandard = [] {
    // The text has to stay the same as the name in the engine's record above; renaming one means
    // renaming the other.
    xHelper::eSelector::StdEngines().insert("step_select");
    return true;
}();
}  // namespace

const SC_UpdateTrigger::eInfo SC_UpdateTrigger::info("Update trigger", &Make<SC_UpdateTrigger>);
}  // namespace TriggerSystem

// The class belongs to QuestSystem, and a static member must be defined in a namespace that
// encloses its class, so TriggerSystem is closed before this and opened again after it. Make then
// needs its TriggerSystem qualifier. Moving the definition to a tidier place would change the
// list's order.
const QuestSystem::SC_UpdateQuest::eInfo
    QuestSystem::SC_UpdateQuest::info("Update quest", &TriggerSystem::Make<QuestSystem::SC_UpdateQuest>);

namespace TriggerSystem {
// Its keyword "show_advisor" is an atom class of its own and not a Keyword instantiation, so the
// values it reads are defined with that class.
const SC_ShowAdvosor::eInfo SC_ShowAdvosor::info("Show Advisor", &Make<SC_ShowAdvosor>);
const SC_SetGameSpeed::eInfo SC_SetGameSpeed::info("game.set_speed", &Make<SC_SetGameSpeed>);
// Covers the action and fallback keywords, which both take a string, two floats and a string.
const SC_PlayMusic::eInfo SC_PlayMusic::info("Play music", &Make<SC_PlayMusic>);
// A command of its own in the list, yet the handler of "sc_play_ambient_music" is a member of
// SC_PlayMusic. Changing that class can therefore affect this command too.
const SC_PlayAmbient::eInfo SC_PlayAmbient::info("Play ambient", &Make<SC_PlayAmbient>);
const SC_MessageBox::eInfo SC_MessageBox::info("Message box", &Make<SC_MessageBox>);
// Listed as "delay_days" but written in scripts as "sc_delay_days", which eAtomDayDelay serves.
const SC_DaysDelay::eInfo SC_DaysDelay::info("delay_days", &Make<SC_DaysDelay>);

// The terms after the last command.
const ST_CheckCityValue::eInfo ST_CheckCityValue::info("Check city value", &MakeTerm<ST_CheckCityValue>);
// The keyword "sc_building_upgrade_class" runs ByRaw, so here "class" and "raw" name the same
// form.
const SC_CheckUpgrade::eInfo SC_CheckUpgrade::info("Building upgrade", &MakeTerm<SC_CheckUpgrade>);
const ST_Building_Exist::eInfo ST_Building_Exist::info("Building exist", &MakeTerm<ST_Building_Exist>);
// No keyword carries this term's name. The counters' keywords stand at the end of the table, and
// the counters themselves are registered by number below.
const SC_Counter::eInfo SC_Counter::info("Counter", &MakeTerm<SC_Counter>);
const SC_InventionExist::eInfo SC_InventionExist::info("Invention exist", &MakeTerm<SC_InventionExist>);
const ST_CheckPlayerGold::eInfo ST_CheckPlayerGold::info("Check player gold", &MakeTerm<ST_CheckPlayerGold>);
// The any and all forms take the same three strings, as does the zone form, so a swapped handler
// would compile and change when the term holds.
const SC_PerkExist::eInfo SC_PerkExist::info("Perk exist", &MakeTerm<SC_PerkExist>);
// The raw form has a further string after the int; the tag and name forms end at the int.
const SC_CheckUnitLevel::eInfo SC_CheckUnitLevel::info("Check level", &MakeTerm<SC_CheckUnitLevel>);
// Here the operation comes first, then the tag, then a float, whereas "Tags count" puts the tag
// before the operation. Parameters must be written in this order for the call to fit.
const SC_CheckHealth::eInfo SC_CheckHealth::info("Check health", &MakeTerm<SC_CheckHealth>);
const SC_CheckAITask::eInfo SC_CheckAITask::info("AI task active", &MakeTerm<SC_CheckAITask>);
// These keywords do not name their handlers: "SC_NamedEntityObserver" runs ModelInside,
// "SC_ConcreteEntityObserver" runs NamedInside. The tagged form starts with an eRemapableId, not a
// plain string, and takes its tag as an eTag.
const SC_Arrival::eInfo SC_Arrival::info("Arrival", &MakeTerm<SC_Arrival>);
// The record's type is written as the base's, xHelper::eScriptTerm::eInfo, and has to match the
// declaration in the class; "Flag exist" does the same.
const xHelper::eScriptTerm::eInfo SC_AnnihilationCondition::info("Annihilation", &MakeTerm<SC_AnnihilationCondition>);
const xHelper::eScriptTerm::eInfo SC_FlagExist::info("Flag exist", &MakeTerm<SC_FlagExist>);
const ST_TestTerm::eInfo ST_TestTerm::info("Mission start", &MakeTerm<ST_TestTerm>);
const SC_PalyerSpellCasted::eInfo SC_PalyerSpellCasted::info("Player spell casted", &MakeTerm<SC_PalyerSpellCasted>);
// The state reaches the keyword as an int, and the numbers of QuestStates do not follow its rows:
// "Defeat" is the second row, position 1 in the editor, but its value is 2. Compare with the
// value, never with the position.
const SC_QuestComplete::eInfo SC_QuestComplete::info("Quest complete", &MakeTerm<SC_QuestComplete>);
const SC_TriggerComplete::eInfo SC_TriggerComplete::info("Trigger complete", &MakeTerm<SC_TriggerComplete>);
const ST_Random::eInfo ST_Random::info("Random", &MakeTerm<ST_Random>);
// The last term record, so it closes the terms' part of the list; its keyword takes no values.
const SC_Autolaunch::eInfo SC_Autolaunch::info("Autolaunch", &MakeTerm<SC_Autolaunch>);

// The script counters by their numbers, in their start-up order: tags,
// raw, days, class.
const ScriptCounter::Info kTagsCounter(ScriptCounter::kTags, &MakeCounter<TagsScriptCounter>);
// Looked up by number, so this order does not decide which counter a number means. It differs from
// the rows of CounterKinds, which list days before tags and raw.
const ScriptCounter::Info kRawCounter(ScriptCounter::kRaw, &MakeCounter<RawScriptCounter>);
// Its keyword has an atom class of its own, AtomDaysCounter, while the tags, raw and class
// counters use Keyword with a float first.
const ScriptCounter::Info kDaysCounter(ScriptCounter::kDays, &MakeCounter<DaysScriptCounter>);
const ScriptCounter::Info kClassCounter(ScriptCounter::kClass, &MakeCounter<ClassScriptCounter>);

// The key browser's dialog class, after the counters.
const xUi::eDialogClass kLocalizeBox("localize_box", &eLocalizeBox::Make);

}  // namespace TriggerSystem

// Adds the keywords and settings to the running program. The records above link themselves during
// start-up, but the keywords are not known to the script base until this has been called, so call
// it before any script that uses them is read. Calling it again does nothing.
void RegisterTriggerSystem()
{
    // A local static is initialised once, even when two threads make the first call together; the
    // second waits for the first. If the lambda throws, the static stays uninitialised and the
    // next call runs it again from the first keyword.
    static const bool registered = [] {
        // Registers in table order, from "sc_fog_zones" to "sc_class_counter", so a row's place in
        // the table is its place among the keywords.
        for (const TriggerSystem::KeywordRow& row : TriggerSystem::kKeywords)
            xScript::StaticBase().AtomRegister(row.name, row.make);
        // Static because the setting has to outlive this lambda; as a plain local it would be
        // destroyed on return. It is made on the first call, after the keywords, and connects the
        // name to the spawn command's radius.
        static const xSet::eSet<float> fxFogVisorRadius("vhFXFogVisorRadius", xSet::eOver(),
                                                        TriggerSystem::SC_Spawn::fxFogVisorRadius);
        (void)fxFogVisorRadius;
        // Runs last, inside the same once-only block, so the remaining settings are not registered
        // twice either.
        TriggerSystem::RegisterStartUpSettings();
        return true;
    }();
    (void)registered;
}

}  // namespace Game
