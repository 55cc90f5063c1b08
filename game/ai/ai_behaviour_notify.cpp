// The behaviour's notifications: the registration in its fixed order, the
// owner-set pass, and what the base does with each code.
#include "base/color.h"
#include "base/console.h"
#include "game/ai/ai_behaviour.h"
#include "game/ai/ai_behaviour_codes.h"
#include "game/ai/ai_task.h"
#include "game/ai/internal/ai_behaviour_party.h"
#include "game/buildings/buildings_building.h"
#include "game/extenders/extenders_codes.h"
#include "game/extenders/extenders_extender.h"
#include "game/extenders/extenders_health.h"
#include "game/inventoryitems/inventoryitems_elixir.h"
#include "game/inventoryitems/inventoryitems_inventory.h"
#include "game/sound/sound_ask_manager.h"
#include "game/units/units_entity_classes.h"
#include "game/units/units_unit.h"
#include "loombase/randomizer.h"
#include "scene/entity/entity_api.h"
#include "scene/entity/entity_notify_codes.h"

namespace Game::AI {
namespace {

// A code the behaviour registers for without a payload of its own.
template <int N>
struct Code {
    // Named as in the real codes, so that a bare number can be used in a Notify test.
    static int Id() { return N; }
};

constexpr float kHelpShare = 0.6f;
// The colour of the answered calls for help.
constexpr eRGBAColor kCyan(0, 255, 255, 255);

}  // namespace

void Behaviour::OnNotify(xEntity::eNotify& notify)
{
    // The one notification of every quant, before anything else: the tasks
    // take their steps through Update, a few times a second, and none
    // listens to the quant, so it stays here.
    if ((uint32_t(notify) & ~xEntity::NOTIFY_ANSWERED) == uint32_t(xEntity::NC_Quant::Id())) {
        // The answered bit is masked out above, so a quant that was already answered still counts.
        // Returning here also keeps the quant from calling QuantWake on itself.
        Quant();
        return;
    }
    OnOtherNotify(notify);
}

void Behaviour::OnOtherNotify(xEntity::eNotify& notify)
{
    // Whatever the notification changes, the next quant looks again.
    QuantWake();
    const uint32_t code = uint32_t(notify) & ~xEntity::NOTIFY_ANSWERED;
    if (code == xEntity::NOTIFY_OWNER_SET) {
        // The tasks of all strategies get their owner before OnAttached runs, and the current task
        // is not told of this pass.
        for (const TaskList& list : strategies_)
            for (Task* task : list)
                task->Init(Owner(), GetPurchaser(), GetTargetManager());
        // A unit loaded suspended keeps its quant: the quant's lock check
        // frees it once its knockback is over.
        OnAttached();
        return;
    }
    if (code != xEntity::NOTIFY_REGISTER)
        NotifyCurrentTask(notify);
    // Registration runs through this same chain, so a branch with an empty body still registers
    // its code, and the order of the tests is the order of registration. Moving or removing a
    // branch changes that order.
    if (Notify<xEntity::NC_Rix>()) {
    } else if (Notify<xEntity::NC_Quant>()) {
        Quant();
    } else if (Notify<xEntity::NC_Spawn>()) {
        // A unit that spawns already in safety mode needs its conditions handed to the safety task
        // before OnSpawn.
        if (isSafetyMode_)
            if (Task* task = FindTask(kEveryday, GetTaskId("GoSafetyBuildingTask")))
                GiveSafetyParams(*task);
        OnSpawn();
    } else if (Notify<NC_SpawnedBySpawner>()) {
        OnSpawnedBySpawner();
    } else if (Notify<NC_Damaged>()) {
        OnDamaged(notify);
    } else if (Notify<NC_CallForHelp>()) {
        OnCallForHelp(notify);
    } else if (Notify<NC_AttackerSeen>()) {
        if (xEntity::eEntity* attacker = static_cast<NC_AttackerSeen&>(notify).attacker)
            HandleAttacker(true, false, 1, attacker);
    } else if (Notify<NC_Hurt>()) {
        UseElixir({5});
    } else if (Notify<NC_HitBy>()) {
        if (Unlocked())
            HandleAttacker(false, false, 1, static_cast<NC_HitBy&>(notify).attacker);
    } else if (Notify<NC_HealthZero>() || Notify<NC_Die>()) {
        // The unit leaves the party's members but keeps its party id, which NC_AliveAgain needs to
        // join again.
        ResetCurrentTask();
        if (isSafetyMode_)
            ExitSafetyMode();
        if (IsValidPartyId(GetPartyId()))
            BehaviourParty::RemoveMember(*this);
    } else if (Notify<NC_AliveAgain>()) {
        isForce_ = true;
        // If the party does not take the unit back, its own id is passed, so ResetParty's match
        // holds and both id and rank become -1.
        if (IsValidPartyId(GetPartyId()) && !BehaviourParty::AddMember(*this))
            ResetParty(GetPartyId());
    } else if (Notify<Code<55>>() || Notify<Code<84>>() || Notify<NC_OrderExecuting>() || Notify<Code<88>>() ||
               Notify<NC_Released>()) {
    } else if (Notify<NC_ActionFinished>()) {
        if (Unlocked())
            isForce_ = true;
    } else if (Notify<Code<89>>()) {
    } else if (Notify<NC_PartyAttacked>()) {
        if (Unlocked())
            HandleAttacker(true, true, 1, static_cast<NC_PartyAttacked&>(notify).attacker);
    } else if (Notify<NC_PartyAttackedQuiet>()) {
        if (Unlocked())
            HandleAttacker(false, true, 1, static_cast<NC_PartyAttackedQuiet&>(notify).attacker);
    } else if (Notify<NC_Remove>()) {
        Suspend();
    } else if (Notify<Code<50>>()) {
        OnNationalityChanged();
    } else if (Notify<Code<92>>()) {
    }
}

void Behaviour::OnNationalityChanged()
{
    ResetCurrentTask();
    isForce_ = true;
    xEntity::eEntity* owner = Owner();
    if (EntityClasses::IsUnit(owner))
        if (Unit* unit = Extender<Unit>(owner))
            if (xEntity::eEntity* building = unit->OwnerBuilding()) {
                // The guild gives up the unit before the unit's own link is cleared; afterwards
                // OwnerBuilding could no longer tell which guild to ask.
                if (Building* guild = Extender<Building>(building))
                    guild->RemoveGuildEntity(owner);
                Unit::AssignOwnerBuilding(unit);
            }
    if (IsValidPartyId(GetPartyId())) {
        // Taken out while the party id is still set. Unlike on death, the id is then cleared, so
        // the unit does not come back to this party.
        BehaviourParty::RemoveMember(*this);
        SetPartyId(-1);
        SetPartyRank(-1);
    }
}

void Behaviour::OnDamaged(xEntity::eNotify& notify)
{
    if (!Unlocked())
        return;
    const auto& damage = static_cast<const NC_Damaged&>(notify);
    xEntity::eEntity* owner = Owner();
    // Heroes other than clerics and priests ask for help at 60 percent health or less when they
    // carry no health potion: with a maximum of 200, a hero at 110 asks and one at 130 does not.
    if (EntityClasses::IsHero(owner) && !EntityClasses::IsCleric(owner) && !EntityClasses::IsPriest(owner))
        if (const Health* health = Extender<Health>(owner))
            if (health->Current() <= kHelpShare * health->Max() && !Game::HasHealthPotion(owner))
                Sound::AskManager::PlayAsk(owner, eTag("help"));
    // A negative amount may still bring the cry for help above, but no elixir and no reaction to
    // an attacker.
    if (damage.health < 0.0f)
        return;
    if (damage.attacker && Extender<VhInventory>(owner))
        UseElixir({0, 1, 2});
    // Damage without an attacker comes here too: the party is not told, but the current task and
    // OnAttacked still get their say.
    HandleAttacker(true, false, 1, damage.attacker);
}

void Behaviour::OnCallForHelp(xEntity::eNotify& notify)
{
    const auto& call = static_cast<const NC_CallForHelp&>(notify);
    xEntity::eEntity* owner = Owner();
    const Unit* unit = Extender<Unit>(owner);
    if (!call.attacker || !Unlocked() || !unit)
        return;
    const xEntity::eEntity* own = unit->OwnerBuilding();
    // The unit's own guild is answered without a draw, and a refusal is final: the return below
    // keeps it from a second try by chance. Calls for help pass reason 3, where the other reports
    // pass 1.
    if (own && call.building && own->Id() == call.building->Id()) {
        if (HandleAttacker(true, false, 3, call.attacker))
            xConsole::eWriter(0) << kCyan << "SOS owner guild \"" << xEntity::Name(owner) << "\"\n";
        return;
    }
    // The divisor is 2 to the 24th, so a draw of 4194304 gives 0.25: a unit with sos 0.3 reacts,
    // one with 0.2 does not.
    const float r = float(xRnd::randomizer->Next()) / 16777216.0f;
    if (r <= unit->sos && HandleAttacker(true, false, 3, call.attacker))
        xConsole::eWriter(0) << kCyan << "SOS building \"" << xEntity::Name(owner) << "\" id " << unsigned(owner->ActorId())
                             << " success {" << r << ", " << unit->sos << "}\n";
}

}  // namespace Game::AI
