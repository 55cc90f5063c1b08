// The AI's registrations in one ordered table: its scene-extender kinds
// (their records here, in this order), console commands, tags and
// settings. Task classes join the registrators' list in their own order as
// they are built.
#include "game/ai/ai_registry.h"

#include "base/console.h"
#include "base/set.h"
#include "game/ai/ai_black_out.h"
#include "game/ai/ai_emotions_manager.h"
#include "game/ai/ai_enchant.h"
#include "game/ai/ai_foot_fx_render.h"
#include "game/ai/ai_load_time_settings.h"
#include "game/ai/ai_lookups.h"
#include "game/ai/ai_motivation_modifier.h"
#include "game/ai/ai_path_settings.h"
#include "game/ai/parts/parts_observer.h"
#include "game/ai/ai_safety_console.h"
#include "game/ai/ai_safety_field.h"
#include "game/ai/ai_settings.h"
#include "game/ai/ai_sleep_in_guild.h"
#include "game/ai/ai_speed_property.h"
#include "game/ai/ai_target_manager.h"
#include "game/ai/ai_task.h"
#include "game/ai/tasks/tasks_attack_entity_task.h"
#include "game/ai/tasks/tasks_heal_entity_task.h"
#include "game/ai/tasks/tasks_hunting_task.h"
#include "game/ai/tasks/tasks_protect_entity_task.h"
#include "game/ai/tasks/tasks_protect_quest.h"
#include "game/ai/tasks/tasks_pursue_task.h"
#include "game/ai/tasks/tasks_registry.h"
#include "game/ai/tasks/tasks_repair_building_task.h"
#include "game/ai/tasks/tasks_search_adventure_task.h"
#include "game/ai/tasks/tasks_sleep_task.h"
#include "game/ai/tasks/tasks_waypoint_bold_task.h"
#include "game/animation/animation_work_state.h"
#include "game/engine_control/engine_control_scene_kind.h"
#include "loombase/console_script.h"
#include "loombase/tag.h"
#include "scene/bone/bone_animation_flags.h"
#include "script/base.h"

namespace Game {
namespace {

// Released at exit.
struct Candidates {
    // The list's life is tied to this object. RegisterAI holds the one instance as a function
    // static, so the list is created the first time RegisterAI runs, not at program start.
    Candidates() { AI::CreateCandidateList(); }
    // Function statics are destroyed in the reverse order of their construction. The instance is
    // the first static that RegisterAI builds, so the tags and setting tables built after it there
    // are gone before the candidate list is destroyed.
    ~Candidates() { AI::DestroyCandidateList(); }
};

// A console command: the name it is registered under and the function that makes its atom. Both
// are plain pointers, which lets the table of them be constexpr.
struct Row {
    // Points at a string literal in kCommands. Literals last for the whole run, so the pointer
    // stays valid however long it is held.
    const char* name;
    // Takes no arguments and is handed to the console uncalled, so a row cannot pass a parameter
    // to its command. That is why the parties of 2, 3 and 4 each have a maker of their own.
    xScript::eAtom* (*make)();
};

// RegisterAI walks the rows from top to bottom, so this is also the order of registration. A new
// command needs its row here and the header that declares its maker, with no change to the loop.
// Being constexpr, the table needs no construction at run time and is ready whenever RegisterAI is
// called.
constexpr Row kCommands[] = {
    {"vhDumpSatietyField", &SafetyConsole::MakeDumpCommand},
    {"vhGetSafetyFieldValue", &SafetyConsole::MakeValueCommand},
    {"vhSpeedProperty_Apply", &MakeSpeedApplyCommand},
    {"vhSpeedProperty_Remove", &MakeSpeedRemoveCommand},
    {"vhPathMode", &AI::PathSettings::MakeModeCommand},
    {"vhPartsObserver_DestroyParties", &AI::PartsObserver::MakeDestroyPartiesCommand},
    {"vhPartsObserver_CreateParty_2", &AI::PartsObserver::MakeCreateParty2Command},
    {"vhPartsObserver_CreateParty_3", &AI::PartsObserver::MakeCreateParty3Command},
    {"vhPartsObserver_CreateParty_4", &AI::PartsObserver::MakeCreateParty4Command},
};

}  // namespace

// The language fixes the order of run-time initialization only among definitions in one source
// file. The three records therefore have to stay together and in this sequence; moved to the files
// of their classes, their relative order would no longer be determined.
const xScene::eExtender::eStaticInfo SafetyField::static_info(
    "safety_field", &MakeSceneExtender<SafetyField>, &xScene::eExtender::SE_Dummy, kAtStart);
const xScene::eExtender::eStaticInfo AI::FootFXRender::static_info(
    "foot_fx_render", &MakeSceneExtender<AI::FootFXRender>, &xScene::eExtender::SE_Dummy, kAtStart);
// The name, the factory's template argument and the class that owns the record have to agree: with
// another class in MakeSceneExtender, this record would carry a factory for the wrong kind.
const xScene::eExtender::eStaticInfo AI::PartsObserver::static_info(
    "parts_observer", &MakeSceneExtender<AI::PartsObserver>, &xScene::eExtender::SE_Dummy, kAtStart);

// What sits in function statics here happens on the first call only: the candidate list, the
// commands, the tags, the flags and the setting tables. A further call repeats just RegisterTasks,
// RegisterMotivationModifiers and the three Info calls. A new registration that must not be
// repeated belongs in a static too.
void RegisterAI()
{
    // Stands ahead of the task registration, so the candidate list already exists when
    // RegisterTasks runs.
    static const Candidates candidates;
    AI::RegisterTasks();
    // The bool serves only to run the loop once: its initializer is the lambda, called the first
    // time control gets here. As a plain loop it would register each command name again on a
    // second call.
    static const bool registered = [] {
        for (const Row& row : kCommands)
            xConsole::StaticBase().AtomRegister(row.name, row.make);
        // Says that the loop has run, not that the registrations succeeded; what AtomRegister
        // returns, if anything, is not looked at.
        return true;
    }();
    (void)registered;
    AI::RegisterMotivationModifiers();
    // This and the next two calls are made for their effect alone, and nothing is kept from them.
    AI::EmotionsManager::Info();
    BlackOut::Info();
    SleepInGuild::Info();
    // Nothing below reads the array: constructing the tags from their texts is all it is for, and
    // the cast to void at the end merely quiets the warning about an unused variable. Elements are
    // constructed in the order written, so a tag put in the middle is made before those after it.
    static const eTag tags[] = {
        eTag("idle"),  eTag("move"),    eTag("MOVE_PAUSE"), eTag("MOVE_RESUME"),
        eTag("PANIC"), eTag("FIGHT"),   eTag("DEFAULT"),    eTag("tread_pose"),
        // The emotions that the tasks set.
        eTag("attack"), eTag("search"), eTag("collect"), eTag("fear"),
        eTag("quest"), eTag("party"), eTag("building"),
        // For readers outside the AI ("freeze" and "ability" are read by
        // nobody).
        eTag("freeze"), eTag("ability"), eTag("castle"), eTag("market"), eTag("assign_leader"),
    };
    // Works as the tags do, for animation event ids: built once, in order, and not read afterwards
    // in this function.
    static const xBone::eAnimationEventId flags[] = {
        xBone::eAnimationEventId("POSE_FINISHED"),
    };
    using AI::Settings;
    // Each row ties a setting's name to a variable that belongs to another class;
    // "vhRepair_Speed", for example, goes with Settings::repairSpeed. The name is plain text that
    // the compiler cannot check against the variable, so a row with the wrong member of the same
    // type still builds. Not every name begins with "vh": "Behaviour_SafetyTimer" and
    // "cam_mapLiftingTime" do not.
    static const xSet::eSet<float> settings[] = {
        {"vhBehaviour_UpdatePeriod", xSet::eOver(), Settings::behaviourUpdatePeriod},
        {"vhBehavoiur_UpdateFrequency", xSet::eOver(), Settings::behaviourUpdateFrequency},
        {"vhBehaviour_UseElixirPeriod", xSet::eOver(), Settings::behaviourUseElixirPeriod},
        {"vhBehaviour_HeroAskPeriod", xSet::eOver(), Settings::behaviourHeroAskPeriod},
        {"Behaviour_SafetyTimer", xSet::eOver(), Settings::behaviourSafetyTimer},
        {"vhUnit_DisappearanceTimeInBuilding", xSet::eOver(), Settings::disappearanceTimeInBuilding},
        {"vhUseBuildingMovement_MaxVisibility", xSet::eOver(), Settings::useBuildingMaxVisibility},
        {"vhRepair_Speed", xSet::eOver(), Settings::repairSpeed},
        {"vhWaypointBoldTask_UpdateTime", xSet::eOver(), Settings::waypointBoldUpdateTime},
        {"vhPurchaseManager_ActionCost", xSet::eOver(), Settings::purchaseActionCost},
        {"vhSafetyField_UpdatePeriod", xSet::eOver(), SafetyField::updatePeriod},
        {"vhPathMaxAngle", xSet::eOver(), AI::PathSettings::maxAngle},
        {"vhAnimation_MoveFactor", xSet::eOver(), Animation::WorkState::moveFactor},
        {"vhStatueAllure", xSet::eOver(), AI::TargetManager::statueAllure},
        {"vhHeroTargetManager_CastingTask_TotalAllure", xSet::eOver(), AI::TargetManager::castingTaskTotalAllure},
        {"vhParty_UpdatePeriod", xSet::eOver(), AI::Party::updatePeriod},
        {"vhParty_AccelerateRadius", xSet::eOver(), AI::Party::accelerateRadius},
        {"vhParty_TranquillityRadius", xSet::eOver(), AI::Party::tranquillityRadius},
        // The building visits.
        {"vhUseBuildingMovement_MinVisibility", xSet::eOver(), Settings::useBuildingMinVisibility},
        {"vhPurchaseMovement_BuyingTime", xSet::eOver(), Settings::purchaseBuyingTime},
        {"vhGoSafetyBuildingMovement_DeleteTime", xSet::eOver(), Settings::goSafetyBuildingDeleteTime},
        {"vhUndergoTreatmentTask_PercentHealth", xSet::eOver(), Settings::undergoTreatmentPercentHealth},
        {"vhGoSafetyBuilding_OnDamage_Health", xSet::eOver(), Settings::goSafetyBuildingOnDamageHealth},
        {"vhRadius_PresentPrize", xSet::eOver(), AI::Lookups::radiusPresentPrize},
        {"vhExploreFlag_FogRadius", xSet::eOver(), AI::Lookups::exploreFlagFogRadius},
        {"vhExploreFlag_ActivationRadius", xSet::eOver(), AI::Lookups::exploreFlagActivationRadius},
        {"vhEconomics_PercentTreasuresForDie", xSet::eOver(), AI::Lookups::percentTreasuresForDie},
        // Read outside the AI.
        {"cam_mapLiftingTime", xSet::eOver(), AI::LoadTimeSettings::camMapLiftingTime},
        {"vhEndCSSSpeedFactor", xSet::eOver(), AI::LoadTimeSettings::endCSSSpeedFactor},
        {"vhFearFlag_EmissionPower", xSet::eOver(), AI::LoadTimeSettings::fearFlagEmissionPower},
        {"vhPartyGatherCost", xSet::eOver(), AI::LoadTimeSettings::partyGatherCost},
        {"vhKingdomAIDelay", xSet::eOver(), AI::LoadTimeSettings::kingdomAIDelay},
        {"vhEntityOpacityHelperUpdateTime", xSet::eOver(), AI::LoadTimeSettings::entityOpacityHelperUpdateTime},
        {"vhLongDay", xSet::eOver(), AI::LoadTimeSettings::longDay},
        // The movement tasks.
        {"vhPursueTask_LimitTime", xSet::eOver(), AI::PursueTask::limitTime},
        {"vhAttackEntityTask_ResetDistance", xSet::eOver(), AI::AttackEntityTask::resetDistance},
        {"vhSleepTask_StandTime", xSet::eOver(), AI::SleepTask::standTime},
        {"vhSleepTask_SleepTime", xSet::eOver(), AI::SleepTask::sleepTime},
        {"vhHealEntity_PercentHealth", xSet::eOver(), AI::HealEntityTask::percentHealth},
        {"vhProtectEntityTask_DeltaDistance", xSet::eOver(), AI::ProtectEntityTask::deltaDistance},
        {"vhProtectEntityTask_UpdateTime", xSet::eOver(), AI::ProtectEntityTask::updateTime},
        {"vhProtectFlag_GuardRadius", xSet::eOver(), AI::ProtectQuest::guardRadius},
        {"vhWaypointBoldTask_ExternalRadius", xSet::eOver(), AI::WaypointBoldTask::externalRadius},
        {"vhWaypointBoldTask_InternalRadius", xSet::eOver(), AI::WaypointBoldTask::internalRadius},
        {"vhHuntingTask_UpdateTime", xSet::eOver(), AI::HuntingTask::updateTime},
        {"vhHuntingTask_MinDistance", xSet::eOver(), AI::HuntingTask::minDistance},
        {"vhHuntingTask_MaxDistance", xSet::eOver(), AI::HuntingTask::maxDistance},
        {"vhSearchAdventureTask_UpdateTime", xSet::eOver(), AI::SearchAdventureTask::updateTime},
    };
    // An array has one element type, hence a table for each type of value: float above, whole
    // numbers here, then bool and string. A setting whose variable changes its type has to move to
    // the matching table.
    static const xSet::eSet<int32_t> counts[] = {
        {"vhPathStruckCount", xSet::eOver(), AI::PathSettings::struckCount},
        {"vhTargetManager_maxHeroLevel", xSet::eOver(), AI::TargetManager::maxHeroLevel},
    };
    // Built after the float and integer tables, since statics in a function are initialized as
    // control reaches them.
    static const xSet::eSet<bool> switches[] = {
        {"vhAIFix1", xSet::eOver(), Settings::aiFix1},
        {"vhCheckExactPath", xSet::eOver(), Settings::checkExactPath},
        {"vhPathUseObstaclesCheck", xSet::eOver(), AI::PathSettings::useObstaclesCheck},
        {"vhKingdomAI", xSet::eOver(), AI::LoadTimeSettings::kingdomAI},
        {"vhKingdomAICameraMove", xSet::eOver(), AI::LoadTimeSettings::kingdomAICameraMove},
    };
    // An array even for its single row, so a further text setting takes one more line.
    static const xSet::eSet<string> texts[] = {
        {"vhSleepTask_ApplyPerk", xSet::eOver(), AI::SleepTask::applyPerk},
    };
    (void)tags;
    (void)flags;
}

}  // namespace Game
