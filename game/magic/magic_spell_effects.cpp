// What a cast does to its targets, the casting kingdom's cash and the map.
#include <cmath>
#include <limits>

#include "base/console.h"
#include "game/ai/ai_behaviour_codes.h"
#include "game/ai/ai_placement.h"
#include "game/buildings/buildings_building.h"
#include "game/buildings/buildings_observer.h"
#include "game/death/death_death.h"
#include "game/diplomacy/diplomacy_entity_nationality.h"
#include "game/entitytrading/entitytrading_cash_card.h"
#include "game/entitytrading/entitytrading_cash_machine.h"
#include "game/extenders/extenders_codes.h"
#include "game/extenders/extenders_extender.h"
#include "game/extenders/extenders_health.h"
#include "game/magic/magic_rpg_module.h"
#include "game/magic/magic_spell_cast.h"
#include "game/units/units_entity_classes.h"
#include "game/utility/utility_soft_deleter.h"
#include "game/world/world_hits.h"
#include "scene/entity/entity.h"
#include "scene/entity/entity_api.h"
#include "scene/entity/entity_spawn.h"
#include "scene/scene/scene_state.h"

namespace Game::Magic {
namespace {

// Applies what a cast does to health, map and money. Health changes pass through the target's
// defence and are then announced by events that depend on the health left. Spawned units get their
// place, nationality and lifetime here. Collected tax travels from the targets' machines onto one
// temporary cash card, and from there into the casting kingdom's castle.
constexpr float kEpsilon = std::numeric_limits<float>::epsilon();
constexpr float kLeastChange = 0.00001f;

// Whether the building is standing whole enough to pay or be paid.
bool Unready(const xEntity::eEntity* entity)
{
    // True for a building still under construction or nearly destroyed. An entity that is no
    // building gives false and drops out later, when MachineOf finds no machine.
    const Building* building = Extender<Building>(entity);
    return building && (building->IsBuilding() || building->IsNearlyDestroyed());
}

// The machine of a building that keeps money; null for any other entity.
Utils::CashMachine* MachineOf(xEntity::eEntity* entity)
{
    Building* building = Extender<Building>(entity);
    return building ? building->cashMachine.get() : nullptr;
}

// The kingdom's standing castle, or null.
xEntity::eEntity* CastleOf(const KingdomDescriptor& kingdom)
{
    // An empty tag ends the search at once; otherwise it would match a castle whose own kingdom
    // tag is empty.
    BuildingObserver* observer = kingdom.tag.empty() ? nullptr : BuildingObserver::SE_Find();
    if (!observer)
        return nullptr;
    for (xEntity::eEntity* entity : observer->Buildings()) {
        if (!entity || entity->Deleting() || !EntityClasses::IsCastle(entity))
            continue;
        const Building* building = Extender<Building>(entity);
        if (building && !building->destroyed && EntityKingdomDescriptor(entity).tag == kingdom.tag)
            return entity;
    }
    return nullptr;
}

}  // namespace

void ApplyHealthChange(eDamageKind kind, float strength, xEntity::eEntity* entity)
{
    float amount = std::fabs(strength);
    if (strength < 0.0f) {
        const RPGModule* rpg = RPGModule::Get(entity);
        // Only damage is reduced, and a negative defence counts as zero. If ResistanceFactor gives
        // 0.75, a strength of -100 becomes -75; without an RPGModule the full -100 applies.
        amount = rpg ? -ResistanceFactor(std::max(rpg->GetDefence(int32_t(kind)), 0.0f)) * amount : -amount;
    }
    Health* health = Extender<Health>(entity);
    if (!health)
        return;
    const float current = health->Current();
    const float next = current + amount;
    // Compares the two sums and not the amount, so a change lost in rounding against a large
    // health is also ignored. The negated form returns for a NaN as well.
    if (!(std::fabs(next - current) > kLeastChange))
        return;
    health->SetHealth(next, false);
    // Read back after setting, so the events below report the health the entity really has and not
    // the value asked for.
    const float now = health->Current();
    if (now < current) {
        const xEntity::eEntityEventData fell(entity);
        eEvent(kSpellHealthFell, &fell).Send();
    }
    if (now > 0.0f) {
        NC_Damaged(nullptr, now).Send(entity);
        AI::NC_Hurt().Send(entity);
    } else {
        NC_HealthZero(nullptr, now).Send(entity);
    }
}

void SpawnSpellUnit(const Vec3& point, const KingdomDescriptor& kingdom, float liveTime, const xEntity::xRaw::eId& raw)
{
    xEntity::eEntity* unit = xEntity::eSpawn(raw).Position(point).Manager(xScene::MT_GAME).DoSpawn();
    if (!unit) {
        xConsole::eWriter(3) << "Magic can't spawn entity with RawId=" << raw.Text() << "\"";
        return;
    }
    AI::PlaceEntityRandomFacing(unit, point);
    if (EntityNationality* nation = Extender<EntityNationality>(unit))
        nation->SetNationality(kingdom);
    // A live time of zero or less leaves the unit without a scheduled removal.
    if (liveTime > kEpsilon)
        SoftDeleter::NotifyLater(unit, liveTime);
}

void CollectMoneyOffPercent(CollectPreview* preview, float fraction, const std::vector<xEntity::eEntity*>& targets,
                            const KingdomDescriptor& kingdom)
{
    // The card starts empty and gathers the tax of all targets before a single payment to the
    // castle.
    Utils::CashCard card(Utils::CashCard::kTax, 0.0f);
    card.canGetFromCard = true;
    card.canPutToCard = true;
    card.classes.push_back(eTag("citizen_taxer"));
    const bool dry = preview && preview->dryRun;
    // Reset first because the loop only adds, so a preview used before does not carry its old
    // total along.
    if (preview)
        preview->total = 0.0f;
    // The gold goes to the casting kingdom's castle, wherever it stands;
    // without one nothing is taken.
    xEntity::eEntity* castle = CastleOf(kingdom);
    Utils::CashMachine* treasury = castle ? MachineOf(castle) : nullptr;
    for (xEntity::eEntity* entity : targets) {
        // The receiving castle is skipped, so it cannot pay into its own collection.
        if (!entity || entity == castle || !IsAlive(entity) || Unready(entity))
            continue;
        Utils::CashMachine* machine = MachineOf(entity);
        if (!machine || machine->IsCastleMachine())
            continue;
        // Read before PutToCard takes the tax off the machine. The total is summed even when there
        // is no castle to receive it.
        if (preview)
            if (const TreasureKeeper* account = machine->GetAccount(Utils::CashCard::kTax))
                preview->total += account->Get(0);
        if (!dry && treasury)
            machine->PutToCard(card, -1.0f);
    }
    // With a fraction of 0.25 and a total of 200, the castle would receive 0.75 * 200 = 150.
    if (preview)
        preview->received = treasury ? (1.0f - fraction) * preview->total : 0.0f;
    if (dry || !treasury)
        return;
    // The card is cut down before the payment: 200 collected at a fraction of 0.25 leaves 150 for
    // the castle, and the other 50 is paid to nobody here.
    card.keeper.Set(0, card.keeper.Get(0) * (1.0f - fraction));
    treasury->GetFromCard(card, -1.0f, false);
}

}  // namespace Game::Magic
