// Fuzz target for the blocks of the game's extenders in definitions and
// saves: the input is cut at its first byte 0xFF (or in the middle) into a
// definition block and a save block. For every extender here the first is
// read into a prototype, an instance is made from it, the second is read
// into the instance, and both are stored again. Any input must end read or
// in an error on the error channel, never in a crash, a hang or a leak, and
// the values read must keep their bounds: a level within 1 and its top,
// health and mana clamped, a machine's shared work table within its size
// and never grown by a save, a home's perks at most four, a guard point's
// radii at least a metre, a fade's opacity within 0 and 1, a prime cost
// never negative, entity ids that name no entity found as none, classes
// in lower case, a running work's frames within its animation's, a doll's
// status and request types among their names, and a visual description's
// kind among its four with a reference name free of backslashes, and a foot
// mover's handles at most ten, of ids 0 to 9 each, with its turning speed
// above 0, an action manager's actions at most 20, each with its record,
// its active index inside them and its state 0 to 3, a missile's (and a
// magic missile's) hit
// records at most 30 and every hit record's entries at most 8, a
// motivator's factors never negative and its motives within their bounds,
// and a modifier holder's modifiers all made, and a gathering's slot
// indexes outside its four slots skipped. The audible and emotions
// properties' blocks are read the same way, the first part as a
// "typenecessity" block (necessities in range, weights adding up to 1 or
// all 0) and the second as an enchant (its type one of the four or none),
// and the four target managers' blocks are read into a manager each and
// copied; the items and effect attachments are among the extenders. A
// behaviour with tasks in both strategies reads both blocks the same way:
// its lock bits, strategies and current task stay among its own, and its
// entity references name no entity that is gone; a hero behaviour does the
// same, and its shopping tables keep their bounds too; an inventory holds
// only items of the factory's classes, at most 80 a group; so do the tax
// collectors', peasants', caravans', guards', towers', lair guards' and
// monster heroes' behaviours, a peasant's copy as timid as its prototype.
// A sound descriptor's "desc" block keeps no handle; a sound extender's
// group is generic or a destroyable building's with its eight entries, its
// period and random part never below 0 but for the -1 of none, and the
// sound properties hold no pair with an empty key or value. The tracery
// randomiser, a grave, a treasures generator, a treasure store
// and a loot are read as any extender's. So is a building: its members and
// links name no entity that is gone, its force points keep no bone until
// rebuilt, and its machine is one of the two kinds it reads; its brownie's
// and force points' blocks are also read on their own. A building's
// upgrades hold at most five levels, their level within 0 and the count and
// their maximum too; a building piece names no owner that is gone; a
// sewer's level lies within its levels and its members name no entity. A
// build ground takes its "fictive" key and leaves the rest to the base.
// A laboratory keeps each finished invention once and only research of
// inventions the base knows. A tree's fade time is a number.
// An order flag keeps at most one order of a kingdom in each of its lists,
// and the flags' orders name no hero that is gone; a flag view takes its
// offset from a block and never an entry.
// Built by scripts/fuzz.sh with libFuzzer; compiled to nothing elsewhere.
#ifdef VARN_FUZZ

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "base/global_module.h"
#include "game/ai/ai_abstract_doll.h"
#include "game/ai/ai_behaviour.h"
#include "game/ai/ai_emotions_manager.h"
#include "game/ai/ai_enchant.h"
#include "game/ai/ai_foot_mover.h"
#include "game/ai/ai_hero_monster_target_manager.h"
#include "game/ai/ai_hero_target_manager.h"
#include "game/ai/ai_motivation_modifier_extender.h"
#include "game/ai/ai_motivator.h"
#include "game/ai/ai_peasant_target_manager.h"
#include "game/ai/ai_purchaser.h"
#include "game/ai/ai_sensor.h"
#include "game/ai/ai_task.h"
#include "game/ai/ai_taxer_target_manager.h"
#include "game/ai/behaviours/behaviours_caravan_behaviour.h"
#include "game/ai/behaviours/behaviours_guard_behaviour.h"
#include "game/ai/behaviours/behaviours_guard_tower_behaviour.h"
#include "game/ai/behaviours/behaviours_hero_behaviour.h"
#include "game/ai/behaviours/behaviours_hero_monster_behaviour.h"
#include "game/ai/behaviours/behaviours_peasant_behaviour.h"
#include "game/ai/behaviours/behaviours_security_guard_monster_behaviour.h"
#include "game/ai/behaviours/behaviours_taxer_behaviour.h"
#include "game/animation/animation_fsm.h"
#include "game/animation/animation_work_table.h"
#include "game/buildings/buildings_building.h"
#include "game/buildings/buildings_building_section.h"
#include "game/buildings/buildings_sewers.h"
#include "game/buildings/buildings_upgrades.h"
#include "game/engine_control/engine_control_registration.h"
#include "game/extenders/extenders_audible_property.h"
#include "game/extenders/extenders_entity_prime_cost.h"
#include "game/extenders/extenders_guard_point.h"
#include "game/extenders/extenders_health.h"
#include "game/extenders/extenders_home.h"
#include "game/extenders/extenders_level.h"
#include "game/extenders/extenders_mana.h"
#include "game/extenders/extenders_smart_spawn.h"
#include "game/extenders/extenders_temporary_action_holder.h"
#include "game/inventions/inventions_db.h"
#include "game/inventions/inventions_inventor.h"
#include "game/inventions/inventions_laboratory.h"
#include "game/extenders/extenders_visial_state_manager.h"
#include "game/gamestates/gamestates_application.h"
#include "game/inventoryitems/inventoryitems_actions_db.h"
#include "game/diplomacy/diplomacy_flag_holders.h"
#include "game/diplomacy/diplomacy_flag_view.h"
#include "game/inventoryitems/inventoryitems_inventory.h"
#include "game/sound/sound_desc.h"
#include "game/sound/sound_destroyable_group.h"
#include "game/sound/sound_entity_sound_prop.h"
#include "game/sound/sound_extender.h"
#include "game/sound/sound_generic_group.h"
#include "game/units/units_action_manager.h"
#include "game/units/units_entity_classes.h"
#include "game/units/units_knockback.h"
#include "game/units/units_unit.h"
#include "game/weapon/weapon_missile.h"
#include "game/world/world_nature_tree.h"
#include "game/xml/xml_document.h"
#include "game/xml/xml_node.h"
#include "game/utility/utility_soft_deleter.h"
#include "io/buffer_stream.h"
#include "io/sdl_reader.h"
#include "io/sdl_writer.h"
#include "loombase/tag.h"
#include "scene/entity/entity.h"
#include "scene/entity/entity_extender.h"
#include "scene/scene/scene.h"
#include "tests/game/support/action_files.h"
#include "tests/game/support/fuzz_blocks.h"
#include "tests/game/support/fuzz_checks.h"
#include "tests/support/fuzz_input.h"
#include "tests/support/start_modules.h"

using gameFuzz::Check;

namespace {

// The application's start-up modules (the geometry tables among them) and
// the game's registrations, then one scene for the whole run.
struct World {
    World()
    {
        xTest::CreateStartModules();
        Game::RegisterAll();
        Game::Application::Instance().CreateGlobalObjects();
        // Actions a save may name: "slash" and "a0" to "a21", described.
        std::string rules = "<root>";
        for (int i = -1; i < 22; ++i)
            rules += RulesEntry(i < 0 ? string("slash") : "a" + std::to_string(i)).Xml();
        const auto document = [](const std::string& text) {
            return std::unique_ptr<DXML::Node>(DXML::Node::LoadFromXML(
                std::vector<uint8_t>(text.begin(), text.end()), DXML::LOAD_TEXT, "actions.xml", true));
        };
        Check(Game::Application::Instance().GetUnitActionsDB().Read(*document(rules + "</root>"),
                                                                   *document("<root/>")));
        scene.Create();
    }
    xScene::eScene scene;
};

// When the block was not read to its end, the bounds are not checked.
bool Read(eResource& extender, const uint8_t* data, size_t size) { return gameFuzz::ReadBlock(extender, data, size); }

bool ReadSerialized(Utility::ISDLSerialized& object, const uint8_t* data, size_t size)
{
    return gameFuzz::ReadBlock(object, data, size);
}

void Store(const xEntity::eExtender& extender, const xEntity::eExtender& prototype)
{
    xIo::eMemoryStream stream(256, 256);
    xIo::xSdl::eWriter writer(&stream);
    extender.Store(writer, &prototype);
}

template <class Bounded>
void CheckBounds(const Bounded& extender)
{
    // Bounds read the wrong way round (a lower above the upper) clamp by
    // the bounded value's own rule, which is not settled for them.
    const auto& value = extender.Value();
    const bool crossed = value.useMin && value.useMax && value.min > value.max;
    if (value.current == value.current && !crossed)
        Check(value.current == value.Clamp(value.current));
}

void CheckMachine(const Game::Animation::AnimationsFSM& fsm)
{
    Check(fsm.Table() == nullptr || fsm.Table()->Count() <= Game::Animation::WorkTable::kCapacity);
    const Game::Animation::WorkContext& run = fsm.Context();
    if (run.animation)
        Check(run.animation->frameCount <= Game::Animation::WorkAnimation::kMaxFrames &&
              (run.frameMask >> run.animation->frameCount) == 0);
    else
        Check(run.frameMask == 0 || run.work != nullptr);
}

void CheckDoll(const Game::AnimatedDoll::Dolls::AbstractDoll& doll)
{
    Check(doll.GetStatus() >= 0 && doll.GetStatus() <= 3);
    for (const auto& request : doll.Requests())
        Check(request && request->type >= 0 && request->type <= 2);
}

void CheckMotives(const Game::AI::Motivator& motivator)
{
    for (int32_t m = 0; m < Game::AI::Motivator::kMotives; ++m) {
        Check(!(motivator.ChangeFactor(m) < 0.0f));
        const Utility::ValueBounds<float>& value = motivator.MotiveBounds(m);
        const bool crossed = value.useMin && value.useMax && value.min > value.max;
        if (value.current == value.current && !crossed)
            Check(value.current == value.Clamp(value.current));
    }
}

void CheckUpgrades(const Game::Upgrades& upgrades)
{
    Check(upgrades.levelCount <= Game::Upgrades::kMaxLevels);
    Check(upgrades.currentupgrade >= 0 && uint32_t(upgrades.currentupgrade) <= upgrades.levelCount);
    Check(upgrades.GetMaxLevel() >= 0 && uint32_t(upgrades.GetMaxLevel()) <= upgrades.levelCount);
    const Game::UpgradeLevel* next = upgrades.GetNextLevel();
    Check(!next || (next >= upgrades.levels.data() && next < upgrades.levels.data() + upgrades.levelCount));
}

// A stored record keeps at most eight effects, each of a known kind.
void CheckHit(const Game::HitInfo& hit)
{
    Check(hit.effects.size() <= Game::HitInfo::kMaxEffects);
    for (const Game::UnitActions::ActionLogicEffect& effect : hit.effects)
        Check(uint32_t(effect.kind) <= uint32_t(Game::UnitActions::LogicEffectKind::HealSelf));
}

void CheckSound(const Game::Sound::eSound& sound)
{
    const Game::Sound::SoundGroup* group = sound.group.get();
    if (const auto* generic = dynamic_cast<const Game::Sound::GenericGroup*>(group))
        Check((generic->period == -1.0f || generic->period >= 0.0f) &&
              (generic->rand == -1.0f || generic->rand >= 0.0f));
    else if (const auto* building = dynamic_cast<const Game::Sound::DestroyableBGroup*>(group))
        Check(building->entries.size() == 8);
    else
        Check(group == nullptr);
}

const std::vector<xEntity::eEntity*> kNoPerformers;

// An order flag holds at most one order of each kingdom in each list, every
// order listed once, and names no hero that is gone.
void CheckOrderLists(const Game::Flags::OrderFlagHolder& holder)
{
    const Game::Flags::OrderFlag& flag = holder.flag;
    Check(flag.orders.size() == flag.attackOrders.size() + flag.protectOrders.size());
    for (const auto* list : {&flag.attackOrders, &flag.protectOrders})
        for (size_t i = 0; i < list->size(); ++i) {
            for (size_t j = 0; j < i; ++j)
                Check((*list)[i]->info.descriptor.tag != (*list)[j]->info.descriptor.tag);
            for (const xEntity::eEntity* performer : (*list)[i]->Performers())
                Check(performer == nullptr);
        }
}

void Checked(const xEntity::eExtender& extender)
{
    if (const auto* sound = dynamic_cast<const Game::Sound::eSound*>(&extender)) {
        CheckSound(*sound);
        return;
    }
    if (const auto* props = dynamic_cast<const Game::Sound::EntitySoundProp*>(&extender)) {
        for (const auto& [key, value] : props->pairs)
            Check(!key.str().empty() && !value.str().empty());
        return;
    }
    if (const auto* inventory = dynamic_cast<const Game::VhInventory*>(&extender)) {
        // Only items of the factory's classes, never more than a group holds.
        for (int group = 0; group < Game::VhInventory::kGroups; ++group)
            Check(inventory->Items(group).size() <= Game::VhInventory::kMaxItems);
        for (const auto& item : inventory->Pending())
            Check(item && Game::ItemFactory::instance->Find(item->GetClassName()) != nullptr);
        return;
    }
    if (const auto* upgrades = dynamic_cast<const Game::Upgrades*>(&extender))
        CheckUpgrades(*upgrades);
    else if (const auto* piece = dynamic_cast<const Game::BuildingPiece*>(&extender))
        Check(piece->ownerbuilding.Get() == nullptr);
    else if (const auto* sewer = dynamic_cast<const Game::Sewers*>(&extender))
        Check(sewer->currentlevel >= 0 && (sewer->levels.empty() ? sewer->currentlevel == 0
                                                                 : size_t(sewer->currentlevel) < sewer->levels.size()) &&
              std::all_of(sewer->members.entities.begin(), sewer->members.entities.end(),
                          [](const xEntity::eEntity* member) { return member == nullptr; }));
    else if (const auto* level = dynamic_cast<const Game::Level*>(&extender))
        Check(level->CurrentLevel() >= 1 && level->CurrentLevel() <= level->MaxLevel());
    else if (const auto* health = dynamic_cast<const Game::Health*>(&extender))
        CheckBounds(*health);
    else if (const auto* mana = dynamic_cast<const Game::Mana*>(&extender))
        CheckBounds(*mana);
    else if (const auto* fsm = dynamic_cast<const Game::Animation::AnimationsFSM*>(&extender))
        CheckMachine(*fsm);
    else if (const auto* doll = dynamic_cast<const Game::AnimatedDoll::Dolls::AbstractDoll*>(&extender))
        CheckDoll(*doll);
    else if (const auto* states = dynamic_cast<const Game::VisialStateManager*>(&extender))
        for (const Game::VisualStateDesc& desc : states->Descriptions())
            Check(desc.kind >= 0 && desc.kind <= 3 && desc.referenceName.find('\\') == string::npos);
    else if (const auto* home = dynamic_cast<const Game::Home*>(&extender))
        Check(home->EnterPerks().count <= Game::Home::kMaxPerks && home->LeavePerks().count <= Game::Home::kMaxPerks);
    else if (const auto* post = dynamic_cast<const Game::GuardPoint*>(&extender))
        Check(post->ZoneRadius() >= 1.0f);
    else if (const auto* spawn = dynamic_cast<const Game::SmartSpawn*>(&extender))
        Check(spawn->Visibility() >= 0.0f && spawn->Visibility() <= 1.0f);
    else if (const auto* tree = dynamic_cast<const Game::Nature::Tree*>(&extender))
        Check(std::isfinite(tree->fadeTime));
    else if (const auto* cost = dynamic_cast<const Game::EntityPrimeCost*>(&extender))
        Check(cost->Cost() >= 0.0f);
    else if (const auto* lab = dynamic_cast<const Game::Laboratory*>(&extender)) {
        for (const eTag& name : lab->Invented())
            Check(std::count(lab->Invented().begin(), lab->Invented().end(), name) == 1);
        for (const auto& inventor : lab->Inventors())
            Check(inventor->invention && Game::FindInvention(inventor->invention->name) == inventor->invention);
    } else if (auto* holder = dynamic_cast<Game::TemporaryActionHolder*>(const_cast<xEntity::eExtender*>(&extender)))
        Check(holder->GetActiveRecord() == nullptr || holder->GetActiveRecord()->effect.Get() == nullptr);
    else if (const auto* mover = dynamic_cast<const Game::AI::FootMover*>(&extender)) {
        Check(mover->Handles().size() <= size_t(Game::AI::FootMover::kMaxHandles) && mover->AngleSpeed() > 0.0f);
        for (const auto& handle : mover->Handles())
            Check(handle->Id() >= 0 && handle->Id() < Game::AI::FootMover::kMaxHandles);
    } else if (const auto* unit = dynamic_cast<const Game::Unit*>(&extender))
        Check(unit->OwnerBuilding() == nullptr && unit->InBuilding() == nullptr && unit->lastId == Game::Unit::kNoId);
    else if (const auto* sensor = dynamic_cast<const Game::AI::Vision::Sensor*>(&extender))
        for (const auto& visor : sensor->Visors())
            Check(visor != nullptr);
    else if (const auto* actions = dynamic_cast<const Game::UnitActions::ActionManager*>(&extender)) {
        Check(actions->Actions().size() <= Game::UnitActions::ActionManager::kMaxActions);
        Check(actions->ActiveAction() >= -1 && actions->ActiveAction() < int(actions->Actions().size()));
        Check(actions->GetState() >= 0 && actions->GetState() <= 3);
        for (const auto& action : actions->Actions())
            Check(action.Description() != nullptr && action.PetCount() <= Game::UnitActions::UnitAction::kMaxPets);
    } else if (const auto* missile = dynamic_cast<const Game::Missile*>(&extender)) {
        Check(missile->damages.size() <= Game::Missile::kMaxHits);
        for (const Game::HitInfo& hit : missile->damages)
            CheckHit(hit);
    } else if (const auto* knockback = dynamic_cast<const Game::Knockback*>(&extender))
        CheckHit(knockback->damage);
    else if (const auto* motivator = dynamic_cast<const Game::AI::Motivator*>(&extender))
        CheckMotives(*motivator);
    else if (const auto* modifiers = dynamic_cast<const Game::AI::MotivationModifierExtender*>(&extender))
        for (const auto& modifier : modifiers->Modifiers())
            Check(modifier != nullptr);
    else if (const auto* building = dynamic_cast<const Game::Building*>(&extender)) {
        for (const xEntity::eEntity* member : building->Members())
            Check(member == nullptr);
        Check(building->ownerguild.Get() == nullptr && building->stampEntity.Get() == nullptr);
        Check(building->GetForcePoints().BoneList().empty());
        const Game::Utils::CashMachine* machine = building->cashMachine.get();
        Check(!machine || dynamic_cast<const Game::Utils::DefaultCashMachine*>(machine) ||
              dynamic_cast<const Game::Utils::CastleCashMachine*>(machine));
    } else if (const auto* classes = dynamic_cast<const Game::EntityClasses*>(&extender)) {
        for (const eTag& name : classes->Classes())
            for (char c : name.str())
                Check(!(c >= 'A' && c <= 'Z'));
    } else if (const auto* orders = dynamic_cast<const Game::Flags::OrderFlagHolder*>(&extender)) {
        CheckOrderLists(*orders);
    } else if (const auto* view = dynamic_cast<const Game::Flags::FlagView*>(&extender)) {
        // Entries come from the flags only, never from a block.
        Check(view->Entries().empty());
    } else if (const auto* point = dynamic_cast<const Game::Flags::PointFlagHolder*>(&extender)) {
        Check(!point->order || point->order->info.descriptor.tag == point->kingdom.tag);
        for (const xEntity::eEntity* performer : point->order ? point->order->Performers() : kNoPerformers)
            Check(performer == nullptr);
    }
}

// Reads the block into the manager and a copy of it, and stores both.
template <class Manager>
void ReadManager(const uint8_t* data, size_t size)
{
    Manager manager;
    xIo::eBufferStream stream(data, size);
    try {
        xIo::xSdl::eReader reader(&stream);
        manager.Load(reader);
    } catch (const xFuzz::eFuzzError&) {
    }
    Manager copy(manager);
    Check(copy.owner == nullptr);
    xIo::eMemoryStream out(256, 256);
    xIo::xSdl::eWriter writer(&out);
    copy.Store(writer);
}

// A behaviour with a task of each strategy, as a concrete one makes it.
std::unique_ptr<Game::AI::Behaviour> MakeBehaviour()
{
    auto behaviour = std::make_unique<Game::AI::Behaviour>();
    for (const char* name : {"WaypointBoldTask", "AttackEntityTask"})
        behaviour->AddTask(Game::AI::kGolem, Game::AI::CreateTask(name));
    for (const char* name : {"RandomWalkTask", "SleepTask"})
        behaviour->AddTask(Game::AI::kEveryday, Game::AI::CreateTask(name));
    return behaviour;
}

void CheckBehaviour(const Game::AI::Behaviour& behaviour)
{
    Check((behaviour.Lock() & ~3u) == 0);
    for (int32_t strategy : {behaviour.GetCurrentStrategy(), behaviour.GetNewStrategy()})
        Check(strategy >= Game::AI::kGolem && strategy <= Game::AI::kNoStrategy);
    if (const Game::AI::Task* task = behaviour.CurrentTask())
        Check(behaviour.FindTask(Game::AI::kGolem, task->GetId()) == task ||
              behaviour.FindTask(Game::AI::kEveryday, task->GetId()) == task);
    Check(behaviour.Fighter() == nullptr && behaviour.AttackTarget() == nullptr);
}

void CheckPurchaser(const Game::AI::Purchaser& purchaser)
{
    float sum = 0.0f;
    for (int type = 0; type < Game::AI::kPurchaseTypes; ++type) {
        Check(purchaser.necessity[size_t(type)] >= 0 && purchaser.necessity[size_t(type)] < Game::AI::kNecessities);
        sum += purchaser.weight[size_t(type)];
    }
    Check(sum == 0.0f || (sum > 0.999f && sum < 1.001f));
}

void CheckHero(const Game::AI::HeroBehaviour& hero)
{
    CheckBehaviour(hero);
    CheckPurchaser(hero);
    Check(hero.AdventureList().size() == 7);
}

// A worker's behaviour of the kind B: the definition, the copy, the save.
template <class B>
void ReadWorker(const std::vector<uint8_t>& bytes, size_t first, size_t second)
{
    B prototype;
    if (Read(prototype, bytes.data(), first))
        CheckBehaviour(prototype);
    B instance;
    instance.MakeInstance(&prototype, 0);
    if constexpr (std::is_same_v<B, Game::AI::PeasantBehaviour>)
        Check(instance.IsTimid() == prototype.IsTimid());
    if (Read(instance, bytes.data() + second, bytes.size() - second))
        CheckBehaviour(instance);
    Store(prototype, instance);
    Store(instance, prototype);
}

// The machine's shared work table, or null.
const Game::Animation::WorkTable* Table(const xEntity::eExtender& extender)
{
    const auto* fsm = dynamic_cast<const Game::Animation::AnimationsFSM*>(&extender);
    return fsm ? fsm->Table() : nullptr;
}

}  // namespace

// The extenders read as any extender's, by their names.
const char* const kExtenders[] = {
    "SoftDeleter", "health", "mana", "level", "fsm.animationsfsm", "ideath.unitdeath",
    "ideath.buildingdeath", "visialstatemanager", "home", "jailer", "name",
    "delayed_unit_upgrade", "temporary_action_holder", "zone_linker", "guard_point",
    "entityprimecost", "smart_spawn", "vhparticle", "creatures_anim", "anim_notifier",
    "circlemove", "doll.human", "entitydebuginfo", "entityclasses",
    "safety_emitter", "mover.footmover", "unit", "vhsensor", "attacker",
    "rix_helper", "actionmanager", "knockback", "missile", "itemsattachment",
    "fxattachment", "motivator", "motivationmodifier", "parts_builder",
    "vhtexmodmanager",
    // Graves, treasures and loot.
    "grave_extender", "treasuresgenerator", "treasures", "lootpickup",
    // Buildings.
    "building", "upgrades", "buildingpiece", "sewers",
    "buildground",
    // The fog of war.
    "fogvisor",
    // The reward flags.
    "orderflag", "fearflag", "exploreflag", "flagview",
    // Units' strength and perks, and their items.
    "rpgmodule", "vhinventory",
    // Sound.
    "sound", "snd_props",
    // Research.
    "laboratory",
    // Spells.
    "magicmissile",
    // Trees.
    "tree_extender"};

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    xFuzz::InstallHandler();
    gameFuzz::QuietLogs();
    if (xFuzz::NamesFiles(data, size))
        return -1;
    static World& world = *new World;
    (void)world;
    const std::vector<uint8_t> bytes(data, data + size);
    const auto cut = std::find(bytes.begin(), bytes.end(), uint8_t(0xFF));
    const size_t first = cut != bytes.end() ? size_t(cut - bytes.begin()) : bytes.size() / 2;
    const size_t second = cut != bytes.end() ? first + 1 : first;
    for (const char* name : kExtenders) {
        std::unique_ptr<xEntity::eExtender> prototype(xEntity::eExtender::Create(name));
        Check(prototype != nullptr);
        if (Read(*prototype, bytes.data(), first))
            Checked(*prototype);
        std::unique_ptr<xEntity::eExtender> instance(xEntity::eExtender::Create(name));
        instance->MakeInstance(prototype.get(), 0);
        const auto* table = Table(*instance);
        const uint32_t works = table ? table->Count() : 0;
        if (Read(*instance, bytes.data() + second, bytes.size() - second))
            Checked(*instance);
        // A save never adds work states to the table its prototype shares.
        if (table)
            Check(Table(*instance) == table && table->Count() == works);
        Store(*prototype, *instance);
        Store(*instance, *prototype);
    }
    {
        const std::unique_ptr<Game::AI::Behaviour> prototype = MakeBehaviour();
        if (Read(*prototype, bytes.data(), first))
            CheckBehaviour(*prototype);
        const std::unique_ptr<Game::AI::Behaviour> instance = MakeBehaviour();
        instance->MakeInstance(prototype.get(), 0);
        if (Read(*instance, bytes.data() + second, bytes.size() - second))
            CheckBehaviour(*instance);
        Store(*prototype, *instance);
        Store(*instance, *prototype);
    }
    {
        Game::AI::HeroBehaviour prototype;
        if (Read(prototype, bytes.data(), first))
            CheckHero(prototype);
        Game::AI::HeroBehaviour instance;
        instance.MakeInstance(&prototype, 0);
        if (Read(instance, bytes.data() + second, bytes.size() - second))
            CheckHero(instance);
        Store(prototype, instance);
        Store(instance, prototype);
    }
    {
        Game::Utils::Brownie brownie;
        ReadSerialized(brownie, bytes.data(), first);
        Game::ForcePoints points;
        if (ReadSerialized(points, bytes.data() + second, bytes.size() - second))
            Check(points.BoneList().empty());
    }
    ReadWorker<Game::AI::TaxerBehaviour>(bytes, first, second);
    ReadWorker<Game::AI::PeasantBehaviour>(bytes, first, second);
    ReadWorker<Game::AI::CaravanBehaviour>(bytes, first, second);
    // The guard's old keys, the tower's and the monster hero's target
    // manager among the base keys.
    ReadWorker<Game::AI::GuardBehaviour>(bytes, first, second);
    ReadWorker<Game::AI::GuardTowerBehaviour>(bytes, first, second);
    ReadWorker<Game::AI::SecurityGuardMonsterBehaviour>(bytes, first, second);
    ReadWorker<Game::AI::HeroMonsterBehaviour>(bytes, first, second);
    Game::AudibleProperty audible;
    Read(audible, bytes.data(), first);
    Game::AudibleProperty saved;
    saved.MakeInstance(&audible, 0);
    Read(saved, bytes.data() + second, bytes.size() - second);
    {
        xIo::eMemoryStream stream(256, 256);
        xIo::xSdl::eWriter writer(&stream);
        saved.Store(writer, &audible);
    }
    // A stored sound descriptor's "desc" block, read into a descriptor and
    // into a copy of it: no handle is ever read, and both store again.
    {
        Game::Sound::SoundDesc desc(nullptr);
        ReadSerialized(desc, bytes.data(), first);
        Game::Sound::SoundDesc saved(desc);
        ReadSerialized(saved, bytes.data() + second, bytes.size() - second);
        Check(!desc.param.hnd.IsValid() && !saved.param.hnd.IsValid());
        xIo::eMemoryStream stream(256, 256);
        xIo::xSdl::eWriter writer(&stream);
        desc.Store(writer);
        saved.Store(writer);
    }
    // A hero behaviour's "typenecessity" and an enchant's stored block.
    Game::AI::Purchaser purchaser;
    if (ReadSerialized(purchaser, bytes.data(), first))
        CheckPurchaser(purchaser);
    Game::Enchant enchant;
    if (ReadSerialized(enchant, bytes.data() + second, bytes.size() - second))
        Check(enchant.type == Game::AI::kPurchaseNone ||
              (enchant.type >= Game::AI::kPurchaseEnchantHelp && enchant.type <= Game::AI::kPurchaseEnchantStatic));
    Game::AI::EmotionsManager emotions;
    Read(emotions, bytes.data(), first);
    Game::AI::EmotionsManager shown;
    shown.MakeInstance(&emotions, 0);
    Read(shown, bytes.data() + second, bytes.size() - second);
    {
        xIo::eMemoryStream stream(256, 256);
        xIo::xSdl::eWriter writer(&stream);
        shown.Store(writer, &emotions);
    }
    ReadManager<Game::AI::TaxerTargetManager>(bytes.data(), first);
    ReadManager<Game::AI::PeasantTargetManager>(bytes.data(), first);
    ReadManager<Game::AI::HeroTargetManager>(bytes.data() + second, bytes.size() - second);
    ReadManager<Game::AI::HeroMonsterTargetManager>(bytes.data() + second, bytes.size() - second);
    // Each extender's save block as a save's load reads it.
    gameFuzz::OnceAsSaved([&] {
        for (const char* name : kExtenders) {
            std::unique_ptr<xEntity::eExtender> prototype(xEntity::eExtender::Create(name));
            std::unique_ptr<xEntity::eExtender> instance(xEntity::eExtender::Create(name));
            instance->MakeInstance(prototype.get(), 0);
            gameFuzz::ReadsAsSaved(bytes.data() + second, bytes.size() - second,
                                   [&](xIo::xSdl::eReader& reader) { instance->Load(reader); });
        }
    });
    eTagCache::The().Optimize();
    return 0;
}

#endif
