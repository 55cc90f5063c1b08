// The upgrades' levels: the maximum, the check of the next level, stepping
// up (paid or not), the announcement once the building stands again, the
// effects of a completed level and the level zones.
#include "game/buildings/buildings_upgrades.h"

#include <algorithm>

#include "game/buildings/buildings_building.h"
#include "game/buildings/buildings_upgrades_limitations.h"
#include "game/diplomacy/diplomacy_entity_nationality.h"
#include "game/diplomacy/diplomacy_kingdoms.h"
#include "game/extenders/extenders_extender.h"
#include "game/extenders/extenders_health.h"
#include "game/units/units_action_manager.h"
#include "game/units/units_treasures_generator.h"
#include "game/utility/utility_build_area.h"
#include "game/utility/utility_text.h"
#include "scene/entity/entity.h"
#include "scene/entity/entity_notify_codes.h"
#include "scene/entity/entity_zone.h"
#include "scene/entity/entity_zones.h"

namespace Game {
namespace {

// Moves a building up through its level records and announces each finished step. GotoNextUpgrade
// asks CheckNextUpgrade, which finds the next record and has it check treasury and listeners; only
// then does Step change anything. Step starts the building work and subscribes to the infrequent
// quant, where OnInfrequentQuant waits for the building to stand again before it sends the event.
// The number currentupgrade is both the level reached and the index of the next record, and
// payFlag decides whether steps are paid for.
constexpr float kQuietPeriod = 0.5f;

// The kingdom of the owner's fatherland, or null without one.
Kingdom* TreasuryKingdom(const xEntity::eEntity* owner)
{
    const EntityNationality* nationality = Extender<EntityNationality>(owner);
    if (!nationality || !nationality->IsHaveFatherLand())
        return nullptr;
    Kingdoms* kingdoms = Kingdoms::Get();
    return kingdoms ? kingdoms->FindKingdom(nationality->FatherLand().tag) : nullptr;
}

}  // namespace

// The treasury is tested first, so listeners are not asked about a step that cannot be paid for.
int UpgradeLevel::CheckConditions(xEntity::eEntity* owner, bool pay, bool flag) const
{
    if (pay) {
        const EntityNationality* nationality = Extender<EntityNationality>(owner);
        if (!nationality || !nationality->IsHaveFatherLand())
            return Upgrades::kNoFatherland;
        // A fatherland whose kingdom the scene does not know cannot pay.
        const Kingdom* kingdom = TreasuryKingdom(owner);
        if (!kingdom || !kingdom->CanPay(cost))
            return Upgrades::kCannotPay;
    }
    const UpgradeAllowed data(owner, flag);
    eEvent(EVENT_UPGRADE_ALLOWED, &data).Send();
    // Listeners answer through data.ok. Without payment the event is still sent, but a refusal is
    // overruled.
    return !data.ok && pay ? Upgrades::kRefused : Upgrades::kMayStart;
}

// The balance is not tested here; GotoNextUpgrade gets this far only after CheckConditions has
// seen CanPay.
void UpgradeLevel::Pay(xEntity::eEntity* owner, bool pay) const
{
    if (!pay)
        return;
    if (Kingdom* kingdom = TreasuryKingdom(owner))
        kingdom->Subtract(cost, nullptr, false);
}

// An owner without a treasures generator still gets its action changes, and an empty action name
// means no change.
void UpgradeLevel::ApplyEffects(xEntity::eEntity* owner) const
{
    if (TreasuresGenerator* income = Extender<TreasuresGenerator>(owner))
        income->AddPerDay(0, money);
    UnitActions::ActionManager* actions = Extender<UnitActions::ActionManager>(owner);
    if (!actions)
        return;
    if (!add_action.empty())
        actions->AddAction(eTag(add_action.c_str()));
    if (!remove_action.empty())
        actions->RemoveAction(eTag(remove_action.c_str()));
}

Upgrades::~Upgrades() = default;

int Upgrades::FastId()
{
    static const int id = xEntity::NextFastId();
    return id;
}

// The index counts from 0, so the record that leads to level 1 is Level(0). The sign is tested
// before the unsigned comparison.
const UpgradeLevel* Upgrades::Level(int index) const
{
    return index >= 0 && uint32_t(index) < levelCount ? &levels[size_t(index)] : nullptr;
}

// Writes maxLevel only when it returns true.
bool Upgrades::Limitation(int& maxLevel) const
{
    const UpgradesLimitations* limitations = UpgradesLimitations::Find();
    if (!limitations || !limitations->HasLimitation(Owner()))
        return false;
    maxLevel = limitations->LimitationOf(Owner());
    return true;
}

// The building's own max_upgrade wins over the scene's limitation, and -1 means it has none. With
// five records, a max_upgrade of 3 gives 3, while a limitation of 3 gives 2, since one is taken
// off. A limitation of 0 gives -1, which is clamped to 0. The 64-bit arithmetic keeps that
// subtraction from overflowing.
int Upgrades::GetMaxLevel() const
{
    const int64_t count = levelCount;
    int64_t max = count;
    if (max_upgrade != -1)
        max = std::min<int64_t>(count, max_upgrade);
    else if (int limit = 0; Limitation(limit))
        max = std::min<int64_t>(count, int64_t(limit) - 1);
    // A cap or limit of 0 or below stops at the first level; none goes past
    // the records.
    return int(std::clamp<int64_t>(max, 0, count));
}

int Upgrades::CheckNextUpgrade(bool flag) const
{
    const UpgradeLevel* next = GetNextLevel();
    if (!next)
        return kNoFurtherLevel;
    const Building* building = Extender<Building>(Owner());
    // Only a paid step needs a standing building; an unpaid one may follow while the work is still
    // going on.
    if (payFlag && !(building && building->IsBuilt()))
        return kNotBuilt;
    return next->CheckConditions(Owner(), payFlag, flag);
}

bool Upgrades::GotoNextUpgrade()
{
    if (CheckNextUpgrade(false) != kMayStart)
        return false;
    Step();
    return true;
}

void Upgrades::ForceNextUpgrade()
{
    // Every refusal except a missing level is ignored. That one must stop here, because Step
    // indexes the records without a check of its own. Payment still follows payFlag.
    if (CheckNextUpgrade(false) != kNoFurtherLevel)
        Step();
}

void Upgrades::Step()
{
    xEntity::eEntity* owner = Owner();
    // Taken before currentupgrade moves on, so this is the record of the level being started.
    const UpgradeLevel& level = levels[size_t(currentupgrade)];
    // A level whose block was cut short keeps its health of -1: only a
    // positive health is added.
    Health* health = Extender<Health>(owner);
    if (health && level.health > 0.0f)
        health->SetMaxHealth(health->Max() + level.health);
    // Cleared together with the subscription: while it is true, OnInfrequentQuant announces
    // nothing.
    finishedNotified = false;
    GetInfrequentQuantManager().Subscribe(this, kQuietPeriod, false);
    level.Pay(owner, payFlag);
    // Must come before the calls below: StartUpgrade is given the new level, and UpdateLevelZones
    // compares the zones with it.
    ++currentupgrade;
    if (Building* building = Extender<Building>(owner))
        building->StartUpgrade(currentupgrade);
    UpdateLevelZones();
    PushUnitsOutOfArea(GetBuildAreaZone(owner));
}

// Steps already made are kept when a later one is refused: going from 1 to 3 with the second step
// refused returns false and leaves level 2. A level already reached returns true at once. Both
// exits set payFlag back to true, whatever it was before.
bool Upgrades::UpgradeTo(int level, bool pay)
{
    payFlag = pay;
    while (currentupgrade < level) {
        if (!GotoNextUpgrade()) {
            payFlag = true;
            return false;
        }
    }
    payFlag = true;
    return true;
}

bool Upgrades::UpgradeEntityTo(xEntity::eEntity* entity, int level, bool pay)
{
    Upgrades* upgrades = Extender<Upgrades>(entity);
    return upgrades && upgrades->UpgradeTo(level, pay);
}

const UpgradeLevel* Upgrades::GetNextLevel() const
{
    // Unsigned: a negative level never passes.
    if (uint32_t(currentupgrade) >= uint32_t(GetMaxLevel()))
        return nullptr;
    return &levels[size_t(currentupgrade)];
}

// The effects of level n are in record n - 1, so level 1 uses record 0 and level 0 has none.
void Upgrades::ApplyCurrentLevel()
{
    if (const UpgradeLevel* level = currentupgrade >= 1 ? Level(currentupgrade - 1) : nullptr)
        level->ApplyEffects(Owner());
}

void Upgrades::OnInfrequentQuant()
{
    Building* building = Extender<Building>(Owner());
    // While the building is unfinished this returns without unsubscribing, so the next quant tries
    // again.
    if (!building || finishedNotified || !building->IsBuilt())
        return;
    // Set before the event goes out, so a quant during its handling would not announce the level
    // twice.
    finishedNotified = true;
    const UpgradeBuilt data(building, currentupgrade);
    eEvent(EVENT_UPGRADE_BUILT, &data).Send();
    GetInfrequentQuantManager().Unsubscribe(this);
}

void Upgrades::UpdateLevelZones()
{
    xEntity::eZones* zones = xEntity::Zones(Owner());
    if (!zones)
        return;
    bool changed = false;
    for (xEntity::eZone* zone : *zones) {
        if (!zone || !zone->Has(kLevelZone))
            continue;
        // A zone is on from its own level upwards: at level 1, a zone named for level 1 is enabled
        // and one for level 2 is not.
        const bool on = GetLevelFromName(zone->name.str()) <= currentupgrade;
        if (zone->Has(xEntity::eZone::ZF_Enabled) != on) {
            zone->Set(xEntity::eZone::ZF_Enabled, on);
            changed = true;
        }
    }
    // Areas and pnet are updated once after the loop, and only if some zone was switched.
    if (changed) {
        zones->UpdateAreas();
        zones->UpdatePnet();
    }
}

void Upgrades::OnNotify(xEntity::eNotify& notify)
{
    if (Notify<xEntity::NC_Rix>()) {
    } else if (Notify<xEntity::NC_Spawn>()) {
        // Brings the zones in line with the level the entity has when it is spawned, since no Step
        // has run for it yet.
        UpdateLevelZones();
    }
}

// A result of 0 means either no upgrades extender or one still at its first level.
int UpgradeLevelOf(const xEntity::eEntity* entity)
{
    const Upgrades* upgrades = Extender<Upgrades>(entity);
    return upgrades ? upgrades->CurrentLevel() : 0;
}

}  // namespace Game
