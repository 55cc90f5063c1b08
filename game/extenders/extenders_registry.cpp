// The game's entity extenders by their registration names, in one ordered
// table, and their console variables. Names are lower case but
// "SoftDeleter", which the engine's creation finds without regard to case.
#include "game/extenders/extenders_registry.h"

#include <vector>

#include "base/set.h"
#include "game/ai/ai_attacker.h"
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
#include "game/extenders/extenders_table.h"
#include "game/extenders/extenders_temporary_action_holder.h"
#include "game/extenders/extenders_vh_particle.h"
#include "game/extenders/extenders_visial_state_manager.h"
#include "game/extenders/extenders_zone_linker.h"
#include "game/inventions/inventions_laboratory.h"
#include "game/magic/magic_cursor.h"
#include "game/magic/magic_missile.h"
#include "game/units/units_action_manager.h"
#include "game/units/units_entity_classes.h"
#include "game/units/units_fx_attachment.h"
#include "game/units/units_grave_extender.h"
#include "game/units/units_grave_manager.h"
#include "game/units/units_items_attachment.h"
#include "game/units/units_knockback.h"
#include "game/units/units_loot_observer.h"
#include "game/units/units_loot_pickup.h"
#include "game/units/units_settings.h"
#include "game/units/units_treasure_keeper_extender.h"
#include "game/units/units_treasures_generator.h"
#include "game/units/units_unit.h"
#include "game/units/units_vh_tex_mod_manager.h"
#include "game/units/units_visual_patches_manager.h"
#include "game/utility/utility_console_commands.h"
#include "game/utility/utility_soft_deleter.h"
#include "game/weapon/weapon_missile.h"
#include "loombase/tag.h"
#include "scene/bone/bone_animation_flags.h"
#include "scene/entity/entity_extender_registry.h"
#include "ui/pages.h"

namespace Game {
namespace {

// Ties the game's extender classes to the names the engine creates them by, and sets up the
// console commands, console variables, tags and other entries that go with them. RegisterExtenders
// is the one entry point: it turns the extender table into factory entries, hands over the command
// table, and then adds the animation page, the automatic circle movement, the entity properties,
// the purchase callbacks and the settings. What has to stay registered is held in function-local
// statics, so it is built by the first call and lives until exit. An extender without a row here
// gets no factory entry from this table.
constexpr ExtenderRow kExtenders[] = {
    {"SoftDeleter", &MakeExtender<SoftDeleter>},
    {"health", &MakeExtender<Health>},
    {"mana", &MakeExtender<Mana>},
    {"level", &MakeExtender<Level>},
    {"fsm.animationsfsm", &MakeExtender<Animation::AnimationsFSM>},
    {"ideath", &MakeExtender<Death>},
    {"ideath.unitdeath", &MakeExtender<UnitDeath>},
    {"ideath.buildingdeath", &MakeExtender<BuildingDeath>},
    {"visialstatemanager", &MakeExtender<VisialStateManager>},
    {"home", &MakeExtender<Home>},
    {"jailer", &MakeExtender<Jailer>},
    {"delayed_unit_upgrade", &MakeExtender<DelayedUnitUpgrade>},
    {"temporary_action_holder", &MakeExtender<TemporaryActionHolder>},
    {"name", &MakeExtender<NameExtender>},
    {"zone_linker", &MakeExtender<ZoneLinker>}, {"guard_point", &MakeExtender<GuardPoint>},
    {"entityprimecost", &MakeExtender<EntityPrimeCost>}, {"smart_spawn", &MakeExtender<SmartSpawn>},
    {"vhparticle", &MakeExtender<VhParticle>},
    {"circlemove", &MakeExtender<Animation::CircleMove>}, {"creatures_anim", &MakeExtender<Animation::CreaturesAnim>},
    {"anim_notifier", &MakeExtender<Animation::AnimNotifier>},
    {"doll.human", &MakeExtender<AnimatedDoll::Dolls::Human>},
    {"entitydebuginfo", &MakeExtender<EntityDebugInfo>},
    {"entityclasses", &MakeExtender<EntityClasses>}, {"safety_emitter", &MakeExtender<SafetyEmitter>},
    {"entity_seller", &MakeExtender<Trading::EntitySeller>},
    {"laboratory", &MakeExtender<Laboratory>},
    {"mover.footmover", &MakeExtender<AI::FootMover>},
    {"vhsensor", &MakeExtender<AI::Vision::Sensor>},
    {"attacker", &MakeExtender<Attacker>},
    {"rix_helper", &MakeExtender<RIXFunctionsHelper>},
    {"unit", &MakeExtender<Unit>},
    {"actionmanager", &MakeExtender<UnitActions::ActionManager>},
    {"knockback", &MakeExtender<Knockback>},
    {"missile", &MakeExtender<Missile>}, {"magicmissile", &MakeExtender<Magic::MagicMissile>},
    {"itemsattachment", &MakeExtender<ItemsAttachment>}, {"fxattachment", &MakeExtender<FXAttachment>},
    {"motivator", &MakeExtender<AI::Motivator>},
    {"motivationmodifier", &MakeExtender<AI::MotivationModifierExtender>},
    {"behaviour.herobehaviour", &MakeExtender<AI::HeroBehaviour>},
    {"parts_builder", &MakeExtender<AI::PartsBuilder>},
    {"behaviour.taxerbehaviour", &MakeExtender<AI::TaxerBehaviour>},
    {"behaviour.peasantbehaviour", &MakeExtender<AI::PeasantBehaviour>},
    {"behaviour.caravanbehaviour", &MakeExtender<AI::CaravanBehaviour>},
    {"behaviour.guardbehaviour", &MakeExtender<AI::GuardBehaviour>},
    {"behaviour.guardtowerbehaviour", &MakeExtender<AI::GuardTowerBehaviour>},
    {"behaviour.securityguardmonsterbehaviour", &MakeExtender<AI::SecurityGuardMonsterBehaviour>},
    {"behaviour.heromonsterbehaviour", &MakeExtender<AI::HeroMonsterBehaviour>},
    {"vhtexmodmanager", &MakeExtender<VhTexModManager>},
    // Graves, treasures and loot.
    {"grave_extender", &MakeExtender<GraveExtender>},
    {"treasuresgenerator", &MakeExtender<TreasuresGenerator>},
    {"treasures", &MakeExtender<TreasureKeeperExtender>},
    {"lootpickup", &MakeExtender<LootPickup>},
};

// Each row pairs a console name with a function that makes the command, so the table itself
// creates nothing. Being constexpr, it is ready before any code runs and doesn't depend on the
// order in which other files set up their globals. The functions belong to the classes they serve,
// so a command's behaviour is changed there and only its name here.
constexpr Utility::ConsoleCommand kCommands[] = {
    {"vhShowEntityDebugInfo", &EntityDebugInfo::MakeShowCommand},
    {"vhHideEntityDebugInfo", &EntityDebugInfo::MakeHideCommand},
    {"vhAnim", &Animation::AnimPage::MakeCommand},
    {"vhActionsDebugInfo", &UnitActions::MakeActionsDebugInfoCommand},
    {"vhMaxHeight", &Missile::MakeMaxHeightCommand},
    // The magic cursor's digits.
    {"vhCursorDigit", &Magic::MagicCursor::MakeDigitCommand},
    {"vhCursorAlphaMul", &Magic::MagicCursor::MakeAlphaMulCommand},
    {"vhShowAllVisualPatches", &VisualPatchesManager::MakeShowAllCommand},
    // Graves, treasures and loot.
    {"vhDumpGraveManager", &GraveManager::MakeDumpCommand},
    {"vhDumpGraveManagerSize", &GraveManager::MakeDumpSizeCommand},
    {"vhCheatMoneyGenaratorMulti", &TreasuresGenerator::MakeCheatMultiCommand},
    {"vhEnumAllLoot", &LootObserver::MakeEnumCommand},
};

}  // namespace

// The statics are initialized in the order in which they are written, once, even if the function
// is called again. At exit they go in the reverse order, so the settings and tags are destroyed
// before the factory entries. The plain calls in between, to Info, Default and RegisterCallbacks,
// aren't guarded this way and run on each call. A new step that must happen only once therefore
// needs a static of its own, and one that relies on an earlier step must stand below it.
void RegisterExtenders()
{
    // Made on the first call, in table order; they leave the lists at exit.
    static const std::vector<xEntity::eFactoryEntry> entries = MakeFactoryEntries(kExtenders);
    // RegisterConsoleCommands is a plain call with no object to hold, so it is wrapped in the
    // initializer of a static, which the language runs only once. As a bare statement it would
    // register the commands again on a second call.
    static const bool commands = []() -> bool {
        Utility::RegisterConsoleCommands(kCommands);
        // The value means nothing; it only gives the static something to be initialized with, and
        // the cast to void below keeps the compiler from warning that it is unused.
        return true;
    }();
    (void)commands;
    // The name and the maker function both come from AnimPage, so the page can be renamed there
    // without a change here. The entry is a static because it has to outlive this call.
    static const xUi::ePageEntry animPage(Animation::AnimPage::kStateName, &Animation::AnimPage::Make,
                                          "Animation workspace.");
    // Effects made without a prototype circle when asked to.
    static const xEntity::eAutoCreateEntry circleMoveAuto("circlemove", &Animation::CircleMove::TestCreateAuto);
    // The entity properties of the folder, after the engine's.
    SplashHitProperty::Info();
    // The results of these calls are dropped; they are made for what they do inside.
    AudibleProperty::Info();
    AudibleProperty::Default();
    // The callbacks that the units' purchases give their orders.
    Trading::RegisterCallbacks();
    // Each row connects a console name to a float that its own class defines and reads.
    // Mana::minPercent, for example, starts at 30 in the mana extender, and DrinkPotionIfLow reads
    // it anew on each call, so a changed value counts from the next check on. The starting value
    // is therefore changed where the variable is defined, not in this table. A new row needs a
    // float with static storage, because the table lives until exit and a local variable would be
    // gone by then.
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
        // The people tag of the visual state, a sound property, two asks.
        eTag("PEOPLE_INSIDE"),  eTag("cryhitprop"),     eTag("theft"),          eTag("buying"),
    };
    // Nothing here reads the array: it exists so that the two ids are made now and held until
    // exit. The cast to void below keeps the compiler quiet about the unused name.
    static const xBone::eAnimationEventId animationFlags[] = {
        xBone::eAnimationEventId("ANIM_FINISHED"),
        xBone::eAnimationEventId("TRA_FINISHED"),
    };
    (void)tags;
    (void)animationFlags;
    // Text variables need a table of their own, since the value type is part of the element type
    // and an array holds only one. As the last static built here, it is the first of them to be
    // destroyed.
    static const xSet::eSet<string> texts[] = {
        {"vhMagicTowerFx", xSet::eOver(), TemporaryActionHolder::magicTowerFx},
    };
}

}  // namespace Game
