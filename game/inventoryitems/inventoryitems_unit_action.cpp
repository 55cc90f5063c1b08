// A unit action's own logic: the start tests, one use, its events and its
// stored block.
#include "game/inventoryitems/inventoryitems_unit_action.h"

#include <cmath>
#include <string>

#include "game/extenders/extenders_codes.h"
#include "game/extenders/extenders_extender.h"
#include "game/extenders/extenders_level.h"
#include "game/extenders/extenders_mana.h"
#include "game/inventoryitems/inventoryitems_action_effects_applier.h"
#include "game/inventoryitems/inventoryitems_actions_db.h"
#include "game/stdlib/stdlib_report.h"
#include "game/utility/utility_entity.h"
#include "game/utility/utility_stored_entity.h"
#include "game/weapon/weapon_missile.h"
#include "io/sdl_iterator.h"
#include "io/sdl_reader.h"
#include "io/sdl_writer.h"
#include "loombase/quant.h"
#include "scene/entity/entity.h"
#include "scene/entity/entity_api.h"
#include "scene/entity/entity_spawn.h"

namespace Game::UnitActions {
namespace {

constexpr xDebug::eWhere kNoRecord{"Game/Units/Actions/UnitAction", 0};
constexpr xDebug::eWhere kTooManyPets{"Game/Units/Actions/UnitAction", 1};

float ManaOf(const xEntity::eEntity* owner)
{
    const Mana* mana = Extender<Mana>(owner);
    return mana ? mana->Current() : 0.0f;
}

float Distance(const xEntity::eEntity* a, const xEntity::eEntity* b)
{
    const Vec3 d = b->Position() - a->Position();
    return std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
}

}  // namespace

UnitAction::UnitAction() = default;

UnitAction::UnitAction(const ActionRecord* record) : record_(record) {}

UnitAction::UnitAction(const UnitAction& other) : record_(other.record_), coolDownEnd_(other.coolDownEnd_)
{
    CopyPets(other);
}

UnitAction& UnitAction::operator=(const UnitAction& other)
{
    if (this == &other)
        return *this;
    record_ = other.record_;
    coolDownEnd_ = other.coolDownEnd_;
    CopyPets(other);
    return *this;
}

UnitAction::~UnitAction() { ClearPets(); }

void UnitAction::PushPet(xEntity::eEntity* pet)
{
    new (&PetAt(petCount_)) PetLink(pet);
    ++petCount_;
}

void UnitAction::CopyPets(const UnitAction& other)
{
    ClearPets();
    // Each a copy of the other's link: one that waits for the end of the
    // load waits on.
    for (uint32_t i = 0; i < other.petCount_; ++i) {
        new (&PetAt(petCount_)) PetLink(other.PetAt(i));
        ++petCount_;
    }
}

void UnitAction::ClearPets()
{
    while (petCount_ != 0)
        PetAt(--petCount_).~PetLink();
}

const ActionRecord& UnitAction::CheckedRecord() const
{
    static const ActionRecord none;
    if (record_)
        return *record_;
    ReportError(kNoRecord, "Static data not set");
    return none;
}

const eTag& UnitAction::Name() const { return CheckedRecord().name; }

void UnitAction::CoolDownFor(float seconds)
{
    coolDownEnd_ = eQuantImpl::current + static_cast<uint32_t>(seconds * 1000.0f);
    // 0 means ready.
    if (coolDownEnd_ == 0)
        coolDownEnd_ = 1;
}

void UnitAction::StartCooldown()
{
    const float seconds = CheckedRecord().coolDown;
    if (seconds > 0.0f)
        CoolDownFor(seconds);
}

bool UnitAction::IsCoolingDown()
{
    if (coolDownEnd_ == 0)
        return false;
    // Unsigned difference: the game clock wraps.
    if (static_cast<int32_t>(coolDownEnd_ - eQuantImpl::current) > 0)
        return true;
    coolDownEnd_ = 0;
    return false;
}

float UnitAction::CooldownLeft() const
{
    if (coolDownEnd_ == 0)
        return 0.0f;
    return static_cast<float>(static_cast<int32_t>(coolDownEnd_ - eQuantImpl::current)) * 0.001f;
}

bool UnitAction::CanStart(const xEntity::eEntity* owner, const xEntity::eEntity* target, float& weight)
{
    weight = -1.0f;
    if (IsCoolingDown())
        return false;
    const ActionRecord& record = CheckedRecord();
    if (!record_ || !owner || !target)
        return false;
    if (record.manaCost > 0.0f && ManaOf(owner) < record.manaCost)
        return false;
    if (record.minLevel > 0 && Level::LevelOf(owner) < record.minLevel)
        return false;
    if (record.maxPets > 0) {
        uint32_t alive = 0;
        for (uint32_t i = 0; i < petCount_; ++i)
            alive += PetAt(i).Get() != nullptr;
        if (alive >= record.maxPets)
            return false;
    }
    if (record.range > 0.0f && Distance(owner, target) > record.range)
        return false;
    return CanTarget(owner, target, weight);
}

bool UnitAction::Apply(xEntity::eEntity* owner, xEntity::eEntity* target, HitRecords& effects)
{
    float weight = -1.0f;
    if (!record_ || !CanTarget(owner, target, weight))
        return false;
    const ActionRecord& record = *record_;
    // A use that would deliver nothing, neither entries nor entities, fails.
    if (record.effects.empty() && record.EventOf(ActionRecord::OnApply).spawns.empty() &&
        record.EventOf(ActionRecord::OnSpawnMissile).spawns.empty())
        return false;
    Mana* mana = Extender<Mana>(owner);
    if (record.manaCost > 0.0f) {
        if (!mana || mana->Current() < record.manaCost)
            return false;
        mana->SetMana(mana->Current() - record.manaCost);
    }
    HitInfo hit;
    hit.archer = owner;
    hit.target = target;
    for (const ActionLogicEffect& effect : record.effects) {
        hit.effects.TryPushBack(effect);
        if (effect.kind == LogicEffectKind::Damage) {
            hit.targetDamage += effect.value;
            hit.targetDamageWithoutDefence += effect.value;
        }
    }
    if (!effects.TryPushBack(hit))
        return false;
    StartCooldown();
    return true;
}

void UnitAction::SpawnEventEntities(int event, xEntity::eEntity* owner, xEntity::eEntity* target,
                                    const ActionRecord& record, const HitRecords& effects,
                                    std::vector<xEntity::eEntity*>& spawned)
{
    if (event < ActionRecord::OnStart || event > ActionRecord::OnSpawnMissile || !owner)
        return;
    const ActionEventEntries& entries = record.EventOf(event);
    for (const ActionSpawn& spawn : entries.spawns) {
        xEntity::eEntity* entity =
            spawn.bone.empty()
                ? xEntity::eSpawn(xEntity::xRaw::eId(spawn.prototype.c_str())).Position(owner->Position()).DoSpawn()
                : Utility::SpawnAttachedEntity(owner, spawn.bone, xEntity::xRaw::eId(spawn.prototype.c_str()), false,
                                               false);
        if (!entity)
            continue;
        if (Missile* missile = Extender<Missile>(entity))
            missile->Setup(entity->Position(), target, effects, record.missileSpeed);
        if (record.maxPets > 0 && !Extender<Missile>(entity))
            AddPet(entity);
        spawned.push_back(entity);
    }
    if (entries.applyHits) {
        SummonList summons;
        ActionLogicEffectsApplier::ApplyHits(effects, summons);
    }
}

void UnitAction::RunEvent(int event, xEntity::eEntity* owner, xEntity::eEntity* target, const ActionRecord& record,
                          const HitRecords& effects)
{
    std::vector<xEntity::eEntity*> spawned;
    SpawnEventEntities(event, owner, target, record, effects, spawned);
}

bool UnitAction::AddPet(xEntity::eEntity* pet)
{
    // Slots of pets that are gone are taken again first.
    for (uint32_t i = 0; i < petCount_; ++i)
        if (!PetAt(i).Get()) {
            PetAt(i) = pet;
            return true;
        }
    if (petCount_ >= kMaxPets)
        return false;
    PushPet(pet);
    return true;
}

void UnitAction::OnRemove()
{
    if (!record_ || !record_->dismissPets)
        return;
    for (uint32_t i = 0; i < petCount_; ++i)
        if (xEntity::eEntity* pet = PetAt(i).Get())
            NC_Remove().Send(pet);
}

void UnitAction::Store(xIo::xSdl::eWriter& writer) const
{
    xIo::xSdl::eWriter::eBlock block(writer, "action");
    writer["name"] << Name().str();
    if (coolDownEnd_ != 0) {
        const float left = CooldownLeft();
        if (left > 1e-6f)
            writer["cool_down"] << left;
    }
    xIo::xSdl::eWriter::eBlock pets(writer, "pets");
    pets << int(petCount_);
    for (uint32_t i = 0; i < petCount_; ++i)
        xEntity::Store(PetAt(i).Get(), writer);
}

eTag UnitAction::Load(xIo::xSdl::eReader& reader, const ActionsDB& db)
{
    eTag read;
    for (auto item = reader.begin(); item != reader.end(); ++item) {
        if (item.IsKey("name")) {
            string name;
            item >> name;
            read = eTag(name.c_str());
            record_ = db.FindRecord(read);
        } else if (item.IsKey("cool_down")) {
            float left = 0.0f;
            item >> left;
            coolDownEnd_ = 0;
            if (left > 1e-6f && left < 1e6f)
                CoolDownFor(left);
        } else if (item.IsKey("pets")) {
            int count = 0;
            item >> count;
            ClearPets();
            // A save of more pets than an action keeps: the first ones are read.
            if (count > int(kMaxPets))
                ReportError(kTooManyPets, "Action \"" + read.str() + "\" stores " + std::to_string(count) +
                                              " pets: " + StackArrayOverflowText(kMaxPets, kMaxPets + 1));
            for (int i = 0; i < count && i < int(kMaxPets); ++i) {
                int id = -1;
                item >> id;
                // A pet is summoned after its master and stored after it.
                PushPet(nullptr);
                Utility::LinkStoredId(PetAt(petCount_ - 1), id);
            }
            // The ids past the room are left unread.
            if (count > int(kMaxPets))
                item.Reader().SkipBlock(true);
        } else {
            SkipItem(item);
        }
    }
    return read;
}

}  // namespace Game::UnitActions
