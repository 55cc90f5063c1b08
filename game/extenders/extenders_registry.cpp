// The game's entity extenders by their registration names, in one ordered
// table, and their console variables. Names are lower case but
// "SoftDeleter", which the engine's creation finds without regard to case.
#include "game/extenders/extenders_registry.h"

#include <vector>

#include "base/set.h"
#include "game/ai/ai_foot_mover.h"
#include "game/ai/ai_motivation_modifier_extender.h"
#include "game/ai/ai_motivator.h"
#include "game/ai/ai_safety_emitter.h"
#include "game/ai/ai_sensor.h"
#include "game/ai/behaviours/behaviours_caravan_behaviour.h"
#include "game/ai/behaviours/behaviours_guard_behaviour.h"
#include "game/ai/behaviours/behaviours_guard_tower_behaviour.h"
#include "game/ai/behaviours/behaviours_hero_behaviour.h"
#include "game/ai/behaviours/behaviours_hero_monster_behaviour.h"
#include "game/ai/behaviours/behaviours_peasant_behaviour.h"
#include "game/ai/behaviours/behaviours_security_guard_monster_behaviour.h"
#include "game/ai/behaviours/behaviours_taxer_behaviour.h"
#include "game/ai/parts/parts_builder.h"
#include "game/animation/animation_anim_notifier.h"
#include "game/animation/animation_circle_move.h"
#include "game/animation/animation_creatures_anim.h"
#include "game/animation/animation_fsm.h"
#include "game/animation/animation_human.h"
#include "game/animation/animation_page.h"
#include "game/death/death_building_death.h"
#include "game/death/death_unit_death.h"
#include "game/entitytrading/entitytrading_entity_seller.h"
#include "game/entitytrading/entitytrading_purchase_callbacks.h"
#include "game/extenders/extenders_audible_property.h"
#include "game/extenders/extenders_delayed_unit_upgrade.h"
#include "game/extenders/extenders_entity_debug_info.h"
#include "game/extenders/extenders_entity_prime_cost.h"
#include "game/extenders/extenders_guard_point.h"
#include "game/extenders/extenders_health.h"
#include "game/extenders/extenders_home.h"
#include "game/extenders/extenders_jailer.h"
#include "game/extenders/extenders_level.h"
#include "game/extenders/extenders_mana.h"
#include "game/extenders/extenders_name.h"
#include "game/extenders/extenders_rix_helper.h"
#include "game/extenders/extenders_smart_spawn.h"
#include "game/extenders/extenders_splash_hit_property.h"
#include "game/extenders/extenders_temporary_action_holder.h"
#include "game/extenders/extenders_vh_particle.h"
#include "game/extenders/extenders_visial_state_manager.h"
#include "game/extenders/extenders_zone_linker.h"
#include "game/units/units_action_manager.h"
#include "game/units/units_entity_classes.h"
#include "game/units/units_fx_attachment.h"
#include "game/units/units_grave_extender.h"
#include "game/units/units_grave_manager.h"
#include "game/units/units_items_attachment.h"
#include "game/units/units_knockback.h"
#include "game/units/units_loot_pickup.h"
#include "game/units/units_settings.h"
#include "game/units/units_treasure_keeper_extender.h"
#include "game/units/units_treasures_generator.h"
#include "game/units/units_unit.h"
#include "game/units/units_vh_tex_mod_manager.h"
#include "game/units/units_visual_patches_manager.h"
#include "game/utility/utility_soft_deleter.h"
#include "game/weapon/weapon_missile.h"
#include "loombase/console_script.h"
#include "loombase/tag.h"
#include "scene/bone/bone_animation_flags.h"
#include "scene/entity/entity_extender_registry.h"
#include "script/base.h"
#include "ui/pages.h"

namespace Game {
namespace {

template <class T>
xEntity::eExtender* Make()
{
    return new T;
}

struct Row {
    const char* name;
    xEntity::eFactoryEntry::eFunction make;
};

constexpr Row kExtenders[] = {
    {"SoftDeleter", &Make<SoftDeleter>},
    {"health", &Make<Health>},
    {"mana", &Make<Mana>},
    {"level", &Make<Level>},
    {"fsm.animationsfsm", &Make<Animation::AnimationsFSM>},
    {"ideath", &Make<Death>},
    {"ideath.unitdeath", &Make<UnitDeath>},
    {"ideath.buildingdeath", &Make<BuildingDeath>},
    {"visialstatemanager", &Make<VisialStateManager>},
    {"home", &Make<Home>},
    {"jailer", &Make<Jailer>},
    {"delayed_unit_upgrade", &Make<DelayedUnitUpgrade>},
    {"temporary_action_holder", &Make<TemporaryActionHolder>},
    {"name", &Make<NameExtender>},
    {"zone_linker", &Make<ZoneLinker>}, {"guard_point", &Make<GuardPoint>},
    {"entityprimecost", &Make<EntityPrimeCost>}, {"smart_spawn", &Make<SmartSpawn>},
    {"vhparticle", &Make<VhParticle>},
    {"circlemove", &Make<Animation::CircleMove>}, {"creatures_anim", &Make<Animation::CreaturesAnim>},
    {"anim_notifier", &Make<Animation::AnimNotifier>}, {"doll.human", &Make<AnimatedDoll::Dolls::Human>},
    {"entitydebuginfo", &Make<EntityDebugInfo>},
    {"entityclasses", &Make<EntityClasses>}, {"safety_emitter", &Make<SafetyEmitter>},
    {"entity_seller", &Make<Trading::EntitySeller>},
    {"mover.footmover", &Make<AI::FootMover>},
    {"vhsensor", &Make<AI::Vision::Sensor>},
    {"rix_helper", &Make<RIXFunctionsHelper>},
    {"unit", &Make<Unit>},
    {"actionmanager", &Make<UnitActions::ActionManager>},
    {"knockback", &Make<Knockback>},
    {"missile", &Make<Missile>},
    {"itemsattachment", &Make<ItemsAttachment>}, {"fxattachment", &Make<FXAttachment>},
    {"motivator", &Make<AI::Motivator>},
    {"motivationmodifier", &Make<AI::MotivationModifierExtender>},
    {"behaviour.herobehaviour", &Make<AI::HeroBehaviour>},
    {"parts_builder", &Make<AI::PartsBuilder>},
    {"behaviour.taxerbehaviour", &Make<AI::TaxerBehaviour>},
    {"behaviour.peasantbehaviour", &Make<AI::PeasantBehaviour>},
    {"behaviour.caravanbehaviour", &Make<AI::CaravanBehaviour>},
    {"behaviour.guardbehaviour", &Make<AI::GuardBehaviour>},
    {"behaviour.guardtowerbehaviour", &Make<AI::GuardTowerBehaviour>},
    {"behaviour.securityguardmonsterbehaviour", &Make<AI::SecurityGuardMonsterBehaviour>},
    {"behaviour.heromonsterbehaviour", &Make<AI::HeroMonsterBehaviour>},
    {"vhtexmodmanager", &Make<VhTexModManager>},
    // Graves, treasures and loot.
    {"grave_extender", &Make<GraveExtender>},
    {"treasuresgenerator", &Make<TreasuresGenerator>},
    {"treasures", &Make<TreasureKeeperExtender>},
    {"lootpickup", &Make<LootPickup>},
};

struct Command {
    const char* name;
    xScript::eAtom* (*make)();
};

constexpr Command kCommands[] = {
    {"vhShowEntityDebugInfo", &EntityDebugInfo::MakeShowCommand},
    {"vhHideEntityDebugInfo", &EntityDebugInfo::MakeHideCommand},
    {"vhAnim", &Animation::AnimPage::MakeCommand},
    {"vhActionsDebugInfo", &UnitActions::MakeActionsDebugInfoCommand},
    {"vhMaxHeight", &Missile::MakeMaxHeightCommand},
    {"vhShowAllVisualPatches", &VisualPatchesManager::MakeShowAllCommand},
    // Graves, treasures and loot.
    {"vhDumpGraveManager", &GraveManager::MakeDumpCommand},
    {"vhDumpGraveManagerSize", &GraveManager::MakeDumpSizeCommand},
    {"vhCheatMoneyGenaratorMulti", &TreasuresGenerator::MakeCheatMultiCommand},
};

}  // namespace

void RegisterExtenders()
{
    // Made on the first call, in table order; they leave the lists at exit.
    static const std::vector<xEntity::eFactoryEntry> entries = [] {
        std::vector<xEntity::eFactoryEntry> made;
        // Never moved once made: each entry is linked into the list.
        made.reserve(std::size(kExtenders));
        for (const Row& row : kExtenders)
            made.emplace_back(row.name, row.make);
        return made;
    }();
    static const bool commands = [] {
        for (const Command& command : kCommands)
            xConsole::StaticBase().AtomRegister(command.name, command.make);
        return true;
    }();
    (void)commands;
    static const xUi::ePageEntry animPage(Animation::AnimPage::StateName(), &Animation::AnimPage::Make,
                                          "Animation workspace.");
    // Effects made without a prototype circle when asked to.
    static const xEntity::eAutoCreateEntry circleMoveAuto("circlemove", &Animation::CircleMove::TestCreateAuto);
    // The entity properties of the folder, after the engine's.
    SplashHitProperty::Info();
    AudibleProperty::Info();
    AudibleProperty::Default();
    // The callbacks that the units' purchases give their orders.
    Trading::RegisterCallbacks();
    static const xSet::eSet<float> settings[] = {
        {"vhHealth_MinPercent", xSet::eOver(), Health::minPercent},
        {"vhMana_MinPercent", xSet::eOver(), Mana::minPercent},
        {"vhUnitDeath_ResurrectMana", xSet::eOver(), UnitDeath::resurrectMana},
        {"vhUnitDeath_ResurrectHealth", xSet::eOver(), UnitDeath::resurrectHealth},
        {"vhDefaultUpgradedUnitTreasures", xSet::eOver(), DelayedUnitUpgrade::defaultTreasures},
        {"vhSpecialBuildingZoneWidening", xSet::eOver(), UnitSettings::specialBuildingZoneWidening},
        {"cam_viewAngleMinA", xSet::eOver(), UnitSettings::camViewAngleMinA},
        {"cam_viewAngleMinB", xSet::eOver(), UnitSettings::camViewAngleMinB},
        {"cam_keybScrollDelay", xSet::eOver(), UnitSettings::camKeybScrollDelay},
        {"vhBuildingCostChangeCoefficient", xSet::eOver(), UnitSettings::buildingCostChangeCoefficient},
        {"vhLevelUpSpeed", xSet::eOver(), UnitSettings::levelUpSpeed},
        {"vhMinDPS", xSet::eOver(), UnitSettings::minDPS},
        {"vhTradepostsObserver_SpawnTime", xSet::eOver(), UnitSettings::tradepostsSpawnTime},
        {"vhTradepostsObserver_SpawnDelay", xSet::eOver(), UnitSettings::tradepostsSpawnDelay},
        {"vhTemplesObserver_SpawnTime", xSet::eOver(), UnitSettings::templesSpawnTime},
        {"vhTemplesObserver_SpawnDelay", xSet::eOver(), UnitSettings::templesSpawnDelay},
        {"vhCursorUpdateTime", xSet::eOver(), UnitSettings::cursorUpdateTime},
        // Graves, treasures and loot.
        {"vhResurrectCostCoefficient_1", xSet::eOver(), GraveManager::costCoefficient1},
        {"vhResurrectCostCoefficient_2", xSet::eOver(), GraveManager::costCoefficient2},
    };
    // The units' and buildings' tags, held until exit. The tag cache lowers
    // names: "death" and "DEATH" are one tag, as are the two holders of
    // "head_fx_point".
    static const eTag tags[] = {
        eTag("death"),          eTag("DEATH"),          eTag("grave_sel_vol"),  eTag("ATTACK"),
        eTag("mass_damage"),    eTag("MASS_FLY"),       eTag("stand_ready"),    eTag("falling_units_fx"),
        eTag("head_fx_point"),  eTag("hero_levelup"),   eTag("head_fx_point"),  eTag("unit"),
        eTag("building"),       eTag("peasant"),        eTag("hall_lords"),     eTag("statue"),
        eTag("temple"),         eTag("tower_guard"),    eTag("smithy"),         eTag("tavern"),
        eTag("tradepost"),      eTag("chest"),          eTag("BUILDING"),       eTag("BROKING"),
        eTag("ENTERING_HERO"),  eTag("EXITING_HERO"),   eTag("IDLE"),           eTag("NO_PEOPLE_INSIDE"),
        eTag("idle"),           eTag("walk"),           eTag("traectory_point"), eTag(),
        eTag("weapon_fx_1"),    eTag("weapon_fx_2"),
    };
    static const xBone::eAnimationEventId animationFlags[] = {
        xBone::eAnimationEventId("ANIM_FINISHED"),
        xBone::eAnimationEventId("TRA_FINISHED"),
    };
    (void)tags;
    (void)animationFlags;
    static const xSet::eSet<string> texts[] = {
        {"vhMagicTowerFx", xSet::eOver(), TemporaryActionHolder::magicTowerFx},
    };
}

}  // namespace Game
