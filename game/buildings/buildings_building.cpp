// The building extender's lifecycle: its state from health, construction
// and level, the announcement of each change, spawn, quant and delete.
#include "game/buildings/buildings_building.h"

#include "game/ai/ai_attacker.h"
#include "game/buildings/buildings_observer.h"
#include "game/buildings/buildings_upgrades.h"
#include "game/death/death_death.h"
#include "game/diplomacy/diplomacy_entity_nationality.h"
#include "game/entitytrading/entitytrading_entity_seller.h"
#include "game/extenders/extenders_codes.h"
#include "game/extenders/extenders_extender.h"
#include "game/extenders/extenders_health.h"
#include "game/extenders/extenders_home.h"
#include "game/units/units_entity_classes.h"
#include "game/units/units_fx_attachment.h"
#include "game/units/units_unit.h"
#include "loombase/quant.h"
#include "scene/entity/entity_flags.h"
#include "scene/entity/entity_notify_codes.h"
#include "scene/scene/scene.h"

namespace Game {
namespace {

constexpr float kBuiltPercent = 95.0f;
constexpr float kDestroyedPercent = 5.0f;
constexpr uint32_t kFirstConstructionLock = 2;
constexpr int kSoulPhase = 7;

}  // namespace

BuildingEvent::BuildingEvent(Building* building)
    : eEntityEventData(building ? building->Owner() : nullptr), building(building)
{
}

float Building::repairDeltaMood = 50.0f;
float Building::canBeAttackedPercent = 30.0f;
float Building::magicRepairSpeed = 30.0f;

Building::Building() { SetHandler(EVENT_DEATH_PHASE); }

Building::~Building() = default;

int Building::FastId()
{
    static const int id = xEntity::NextFastId();
    return id;
}

void Building::Announce(xEntity::eEntity* building)
{
    if (Building* extender = Extender<Building>(building))
        extender->Announce();
}

void Building::Announce()
{
    // The record carries the extender, which every hearer reads.
    const BuildingEvent data(Owner(), this);
    eEvent(EVENT_JAILER_FIRST, &data).Send();
}

void Building::FindOwn() const
{
    const OwnExtenders was = own_;
    const xEntity::eEntity* owner = Owner();
    own_.health = Extender<Health>(owner);
    own_.classes = Extender<EntityClasses>(owner);
    own_.upgrades = Extender<Upgrades>(owner);
    own_.nationality = Extender<EntityNationality>(owner);
    own_.death = Extender<Death>(owner);
    own_.seller = Extender<Trading::EntitySeller>(owner);
    own_.home = Extender<Home>(owner);
    own_.health_reading = ReadHealth(own_.health);
    own_.magic = own_.classes && own_.classes->Has(MagicConstructionTag());
    own_.owner = owner;
    own_.stamp = xEntity::eExtenders::ChangeStamp();
    // Found again as they were, the parts leave the use record as it is.
    const HealthReading& reading = own_.health_reading;
    if (was.owner != owner || was.health != own_.health || was.classes != own_.classes ||
        was.nationality != own_.nationality || was.death != own_.death || was.seller != own_.seller ||
        was.home != own_.home || was.health_reading.known != reading.known ||
        was.health_reading.percent != reading.percent)
        PartChanged();
}

void Building::HealthChanged(const Health& health)
{
    // Another health than the one kept is read when the kept ones are
    // found again.
    if (own_.health == &health) {
        own_.health_reading = ReadHealth(&health);
        // Of the health the use record keeps only whether a built building
        // can be used (one under construction has its state asked).
        if (!use_.stale && !in_build && UsableIn(GetState()) != use_.usable)
            PartChanged();
    }
}

void Building::ClassesChanged(const EntityClasses& classes)
{
    if (own_.classes == &classes) {
        own_.magic = classes.Has(MagicConstructionTag());
        PartChanged();
    }
}

Building::HealthReading Building::ReadHealth(const xEntity::eEntity* entity)
{
    return ReadHealth(Extender<Health>(entity));
}

Building::HealthReading Building::ReadHealth(const Health* health)
{
    // A maximum that data left at 0 (or less) counts as whole, never NaN.
    if (!health || !(health->Max() > 0.0f))
        return {health != nullptr, 100.0f, 1.0f};
    // Times 100 first, so that 30 of 100 is 30 exactly.
    return {true, health->Current() * 100.0f / health->Max(), health->Current() / health->Max()};
}

float Building::HealthShare(const xEntity::eEntity* entity) { return ReadHealth(entity).share; }

int Building::CurrentUpgrade() const
{
    const Upgrades* upgrades = Own().upgrades;
    return upgrades ? upgrades->CurrentLevel() : 0;
}

bool Building::IsBuilt() const
{
    const HealthReading health = ReadHealth(Own().health);
    return !in_build && health.known && health.percent >= kBuiltPercent;
}

bool Building::IsBroken() const
{
    const HealthReading health = ReadHealth(Own().health);
    if ((in_build && CurrentUpgrade() < 1) || !health.known)
        return false;
    return health.percent >= kDestroyedPercent && health.percent < kBuiltPercent;
}

bool Building::IsNearlyDestroyed() const
{
    const HealthReading health = ReadHealth(Own().health);
    if (!health.known || (in_build && CurrentUpgrade() < 1))
        return false;
    return health.percent < kDestroyedPercent;
}

// The owner's health tells each change (HealthChanged): its reading kept
// here is current.
int Building::GetState() const { return StateFor(Own().health_reading); }

namespace {

// The state of a building not under construction for the reading.
inline int BuiltState(const Building::HealthReading& health)
{
    if (!health.known)
        return Building::kNone;
    if (health.percent >= kBuiltPercent)
        return Building::kWhole;
    if (health.percent >= kDestroyedPercent)
        return Building::kBroken;
    if (health.percent < kDestroyedPercent)
        return Building::kVeryBroken;
    return Building::kNone;
}

}  // namespace

int Building::StateFor(const HealthReading& health) const
{
    // The tests of IsUpgrading, IsBuilt, IsBuilding, IsBroken and
    // IsNearlyDestroyed in that order, on one reading; the level matters
    // only under construction.
    if (in_build) {
        const int level = CurrentUpgrade();
        return level > 0 ? kUpgrading : level == 0 ? kBuilding : kNone;
    }
    return BuiltState(health);
}

void Building::OnNotify(xEntity::eNotify& notify)
{
    eExtender::OnNotify(notify);
    if (uint32_t(notify) == xEntity::NOTIFY_OWNER_SET) {
        if (xEntity::eEntity* owner = Owner())
            owner->Flag(xEntity::xFlags::dont_store_skeleton_state, true);
        brownie.owner = Owner();
        return;
    }
    // Registered in this order: 17, 9, 7, 12, 79, 71, 51, 95, 92.
    if (Notify<xEntity::NC_Rix>()) {
    } else if (Notify<xEntity::NC_Quant>()) {
        if (!can_attack) {
            const HealthReading& health = Own().health_reading;
            can_attack = health.known && health.percent > canBeAttackedPercent;
        }
        Update();
    } else if (Notify<xEntity::NC_Spawn>()) {
        OnSpawn();
    } else if (Notify<xEntity::NC_Delete>()) {
        OnDelete();
    } else if (Notify<NC_HealthZero>()) {
        OnHealthNotify(static_cast<const NC_HealthZero&>(notify).attacker, false);
    } else if (Notify<NC_Damaged>()) {
        OnHealthNotify(static_cast<const NC_Damaged&>(notify).attacker, true);
    } else if (Notify<NC_FatherLandChanged>()) {
        BindCashMachine(static_cast<const NC_FatherLandChanged&>(notify).fatherland);
    } else if (Notify<NC_MemberNationalityChanged>()) {
        OnMemberLeaves(static_cast<const NC_MemberNationalityChanged&>(notify).member);
    } else if (Notify<NC_BuildingStateChanged>()) {
        const auto& change = static_cast<const NC_BuildingStateChanged&>(notify);
        if (change.newState == kBuilding || change.newState == kUpgrading)
            ShowFX(false);
        else if (change.newState == kWhole && (change.oldState == kBuilding || change.oldState == kUpgrading))
            ShowFX(true);
    }
}

void Building::OnSpawn()
{
    xEntity::eEntity* owner = Owner();
    // Without health nothing tells it complete: the flag stays.
    const HealthReading health = ReadHealth(owner);
    if (health.known && health.percent >= 100.0f)
        in_build = false;
    const BuildingEvent data(owner, this);
    eEvent(EVENT_BUILDING_SPAWNING, &data).Send();
    // The observer hears scene events through the scene's router, which a
    // scene still being loaded does not route yet: it is told at once too.
    if (BuildingObserver* observer = BuildingObserver::Get())
        observer->Add(owner);
    // Kept with the mission's entities from now on.
    owner->Manager(xScene::MT_MISSION);
    if (EntityClasses* classes = Extender<EntityClasses>(owner))
        classes->Add(EntityClasses::Tags().building);
    RebuildForcePoints();
    SetupStamp();
    if (lastState == kBuilding || lastState == kUpgrading)
        ShowFX(false);
    eEvent(EVENT_BUILDING_SPAWNED, &data).Send();
    const EntityNationality* nationality = Extender<EntityNationality>(owner);
    if (nationality && nationality->IsHaveFatherLand())
        BindCashMachine(nationality->FatherLand());
    if (IsBuilding())
        if (Attacker* attacker = Extender<Attacker>(owner))
            attacker->lockState |= kFirstConstructionLock;
}

void Building::Update()
{
    // Read once: the brownie changes no health.
    const OwnExtenders& own = Own();
    const HealthReading health = own.health_reading;
    if (xScene::eScene::the && xScene::eScene::the->GameMode())
        brownie.Update(lastState, health.share);
    // Most quants find a building not under construction.
    const int state = in_build ? StateFor(health) : BuiltState(health);
    if (state != lastState) {
        const int old = lastState;
        // Before the sends, so that a receiver that updates the building
        // again announces nothing twice.
        lastState = state;
        AnnounceState(old, state);
        // Found again: the announcement's receivers may have changed
        // extenders.
        Own();
    }
    if (!destroyedEventSent && own.magic) {
        if (Health* health = own.health) {
            Utility::ValueBounds<float> value = health->Value();
            value += magicRepairSpeed * eQuantImpl::delta;
            health->SetHealth(value.current, false);
        }
    }
    UpdateHealth();
    members.RemoveNewNulls();
}

const eTag& Building::MagicConstructionTag()
{
    static const eTag tag("magic_construction");
    return tag;
}

void Building::AnnounceState(int32_t oldState, int32_t newState)
{
    xEntity::eEntity* owner = Owner();
    if (!owner)
        return;
    NC_BuildingStateChanged change(oldState, newState);
    change.Send(owner);
    const Home* home = Extender<Home>(owner);
    if (!home)
        return;
    // A unit told may leave the home: each list is walked as a copy.
    const auto tell = [&change](std::vector<xEntity::eEntity*> units) {
        for (xEntity::eEntity* unit : units)
            if (unit)
                change.Send(unit);
    };
    tell(home->Inhabitants());
    tell(home->Visitors());
}

void Building::OnDelete()
{
    if (destroyedEventSent)
        return;
    destroyedEventSent = true;
    const BuildingEvent data(Owner(), this);
    eEvent(EVENT_BUILDING_DESTROYED, &data).Send();
}

void Building::ShowFX(bool show) const
{
    if (FXAttachment* fx = Extender<FXAttachment>(Owner()))
        fx->ShowFX(show);
}

void Building::BindCashMachine(const KingdomDescriptor& kingdom)
{
    if (cashMachine)
        cashMachine->Bind(kingdom);
}

void Building::HandleEvent(eEvent& event)
{
    if (event != EVENT_DEATH_PHASE)
        return;
    const auto* data = dynamic_cast<const eEntityNumber*>(event.Data());
    if (data && data->value == kSoulPhase && data->entity)
        RemoveGuildEntity(data->entity);
}

void Building::MakeInstance(const eResource* prototype, unsigned long key)
{
    eExtender::MakeInstance(prototype, key);
    const auto* source = dynamic_cast<const Building*>(prototype);
    if (!source || source == this)
        return;
    lastupdatedhealthpercent = source->lastupdatedhealthpercent;
    onepiecebuildhealthpercentprice = source->onepiecebuildhealthpercentprice;
    stampset = source->stampset;
    stamp = source->stamp;
    sos = source->sos;
    sos_counter = source->sos_counter;
    has_static = source->has_static;
    CopyLogic(*source);
}

bool HasSomethingToSteal(const xEntity::eEntity* entity)
{
    if (const Unit* unit = Extender<Unit>(entity))
        return unit->personalCard.keeper.Get(0) > 0.0f;
    const Building* building = Extender<Building>(entity);
    const Utils::CashMachine* machine = building ? building->cashMachine.get() : nullptr;
    if (!machine)
        return false;
    for (int kind = 0; kind < Utils::CashCard::kKinds; ++kind) {
        const TreasureKeeper* account = machine->GetAccount(Utils::CashCard::Kind(kind));
        if (account && account->Get(0) > 0.0f)
            return true;
    }
    return false;
}

}  // namespace Game
