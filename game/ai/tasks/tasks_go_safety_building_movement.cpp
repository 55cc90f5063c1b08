// The stay in a safe building: sleep, rest, shopping and the way out of the
// game.
#include "game/ai/tasks/tasks_go_safety_building_movement.h"

#include "game/ai/ai_behaviour.h"
#include "game/ai/ai_emotions_manager.h"
#include "game/ai/ai_motivator.h"
#include "game/ai/ai_purchaser.h"
#include "game/ai/ai_settings.h"
#include "game/ai/ai_sleep_in_guild.h"
#include "game/ai/parts/parts_observer.h"
#include "game/ai/parts/parts_party.h"
#include "game/ai/tasks/tasks_pay_duty_movement.h"
#include "game/campaigns/campaigns_campaign.h"
#include "game/campaigns/campaigns_current_campaign.h"
#include "game/user/user_campaign_statistics.h"
#include "game/diplomacy/diplomacy_entity_nationality.h"
#include "game/entitytrading/entitytrading_offers.h"
#include "game/entitytrading/entitytrading_purchase_callbacks.h"
#include "game/extenders/extenders_extender.h"
#include "game/extenders/extenders_health.h"
#include "game/extenders/extenders_home.h"
#include "game/gamestates/gamestates_application.h"
#include "game/units/units_entity_classes.h"
#include "game/units/units_unit.h"
#include "scene/entity/entity_api.h"

namespace Game::AI {

// Runs a unit's stay in a shelter building, from the walk in until it may come out or is removed
// from the game. OnEnter sorts the arrivals: those leaving the game are deleted or given a timer,
// the others pay tax, try to buy rest or goods, and a hero may be put to sleep. CanLeave answers
// from the flags, the timers and the exit condition, and may itself place another order. The two
// share isComplit: a placed order makes it false, which holds the unit inside until the flag is
// true again. OnLeave resets the flags, since the same object serves the next stay.
GoSafetyBuildingMovement::GoSafetyBuildingMovement() : UseBuildingMovement(true) {}

void GoSafetyBuildingMovement::CopyFrom(const GoSafetyBuildingMovement& other) { *this = other; }

void GoSafetyBuildingMovement::Start(xEntity::eEntity* unit)
{
    EmotionsManager::SetEmotion(unit, eTag());
    UseBuildingMovement::Start(unit);
}

bool GoSafetyBuildingMovement::BuyRest(xEntity::eEntity* unit, xEntity::eEntity* building)
{
    const bool bought = Trading::BuyRest(unit, building);
    // Written on both outcomes: a placed order keeps the unit in through CanLeave, while a failed
    // attempt must not leave it waiting for a purchase that was never made.
    isComplit = !bought;
    return bought;
}

void GoSafetyBuildingMovement::OnEnter(xEntity::eEntity* unit, xEntity::eEntity* building)
{
    // Units leaving the game return before the party announcement, the tax and the purchases.
    // OnLeave tests the same flag, so an entry that was not announced is not followed by an
    // announced exit.
    if (isDie) {
        if (!EntityClasses::IsHero(unit)) {
            RemoveAndDelete(unit, building);
            return;
        }
        if (Health* health = Extender<Health>(unit))
            health->SetHealth(health->Max(), false);
        deleteTimer_.Start(Settings::goSafetyBuildingDeleteTime);
        return;
    }
    // A frightened or ordered hero gets no sleep timer here, so CanLeave passes over its sleep
    // branch and goes on to the safety mode and the exit condition.
    if (EntityClasses::IsHero(unit) && !isFear && !isOrder) {
        // Not the default instance's second: a hero without the property
        // sleeps the movement's own time.
        const SleepInGuild* sleep = FindSleepInGuild(unit);
        sleepTimer_.Start(sleep ? sleep->time : kSleepTime);
    }
    if (PartsObserver* observer = PartsObserver::Get())
        observer->OnEnterBuilding(unit, building);
    PayDutyMovement::PayInTaxCard(unit, building);
    // Rest goes before shopping, and a bought rest skips the shopping, so an entry places at most
    // one order.
    if (!BuyRest(unit, building))
        TryPartyPurchase(unit, building);
}

bool GoSafetyBuildingMovement::TryPartyPurchase(xEntity::eEntity* unit, xEntity::eEntity* building)
{
    const Behaviour* behaviour = Extender<Behaviour>(unit);
    Purchaser* purchaser = behaviour ? behaviour->GetPurchaser() : nullptr;
    // The early returns leave isComplit untouched. OnEnter and CanLeave both arrive with it true,
    // so a unit that may not shop is not held back.
    if (!purchaser || !Behaviour::IsValidPartyId(behaviour->GetPartyId()))
        return false;
    PartsObserver* observer = PartsObserver::Get();
    const KingdomDescriptor* kingdom = EntityNationality::CheckedFatherLand(unit);
    Party* party = observer && kingdom ? observer->FindParty(behaviour->GetPartyId(), *kingdom) : nullptr;
    const PartyMember* leader = party ? party->partyData.GetLeader() : nullptr;
    if (!leader || leader->owner.Get() == unit)
        return false;
    Trading::CommodityKind type{};
    eTag name;
    const bool bought =
        purchaser->ChooseCommodity(unit, building, type, name) && Purchaser::PlaceOrder(unit, building, type, name);
    isComplit = !bought;
    return bought;
}

bool GoSafetyBuildingMovement::IsDoneDying(xEntity::eEntity* unit, xEntity::eEntity* building)
{
    // Release is tested before the timer, so a freed hero comes out even when its time is already
    // up. It leaves its party first.
    if (isFree) {
        const Behaviour* behaviour = Extender<Behaviour>(unit);
        const KingdomDescriptor* kingdom = EntityNationality::CheckedFatherLand(unit);
        if (PartsObserver* observer = PartsObserver::Get())
            if (behaviour && kingdom && Behaviour::IsValidPartyId(behaviour->GetPartyId()))
                observer->RemoveMember(behaviour->GetPartyId(), *kingdom, unit);
        return true;
    }
    if (!deleteTimer_.Reached())
        return false;
    deleteTimer_.Stop();
    const Unit* own = Extender<Unit>(unit);
    CampaignsManager* campaigns = Application::Instance().GetCampaignsManager();
    const Campaigns::Campaign* campaign = campaigns ? campaigns->GetCurrentCampaignPtr() : nullptr;
    // The record is written while the unit still exists, before the removal below. Without a lord
    // id or a current campaign the hero is deleted unrecorded.
    if (own && own->HasLordId() && campaign) {
        CampaignStatistics::CampaignStatisticInfo& statistics =
            Application::Instance().Statistics().GetCampaign(campaign->GetName());
        if (auto* record = CampaignStatistics::FindOrAddUnitRecord(statistics, eTag(own->lordId.c_str())))
            CampaignStatistics::StoreUnit(*record, unit);
    }
    RemoveAndDelete(unit, building);
    // Still false although the time is up: the unit is being deleted and must not be sent out of
    // the door.
    return false;
}

bool GoSafetyBuildingMovement::CanLeave(xEntity::eEntity* unit, xEntity::eEntity* building)
{
    // Asked before the building is checked, so losing the building does not by itself let a dying
    // hero go.
    if (isDie && EntityClasses::IsHero(unit))
        return IsDoneDying(unit, building);
    if (!building)
        return true;
    if (!isComplit)
        return false;
    const Health* health = Extender<Health>(unit);
    // A unit at 80 of 100 health tries to buy rest again on each pass that gets here. If it
    // succeeds, isComplit turns false and the check above holds the unit from then on; if not, the
    // remaining conditions decide.
    if (health && health->Current() < health->Max() && BuyRest(unit, building))
        return false;
    // A set sleep timer decides alone: until it is reached the hero stays, and then it leaves
    // without the safety mode, the exit condition or the shopping being asked.
    if (sleepTimer_.IsSet()) {
        if (!sleepTimer_.Reached())
            return false;
        sleepTimer_.Stop();
        // The sleep fills the unit's relaxation when that is what it follows.
        if (Motivator* motives = Extender<Motivator>(unit); motives && motives->CurrentMotive() == kRelaxation)
            motives->CompleteMotive(kRelaxation);
        return true;
    }
    const Behaviour* behaviour = Extender<Behaviour>(unit);
    if (behaviour && behaviour->IsSafetyMode())
        return false;
    if (exitCondition_) {
        // The period is tested first, so the condition is not evaluated between checks and the
        // unit simply stays. A condition that comes true 1 s after a check is noticed about 1.5 s
        // later. Units with an exit condition do not reach the shopping below.
        if (!QuantTimer::Check(checkTimer_, kCheckPeriod) || !exitCondition_->Check(unit))
            return false;
        return !isOrder;
    }
    if (TryPartyPurchase(unit, building))
        return false;
    return !isOrder;
}

void GoSafetyBuildingMovement::OnLeave(xEntity::eEntity* unit, xEntity::eEntity* building)
{
    if (!isDie)
        if (PartsObserver* observer = PartsObserver::Get())
            observer->OnLeaveBuilding(unit, building);
    // A leftover isDie would make the next entry delete an ordinary unit, and a leftover isOrder
    // would keep it inside.
    isDie = false;
    isFree = false;
    isFear = false;
    isOrder = false;
    isComplit = true;
}

void GoSafetyBuildingMovement::RemoveAndDelete(xEntity::eEntity* unit, xEntity::eEntity* building)
{
    // Without a building, or with one that has no Home, there is no list to clear and only the
    // deletion takes place.
    if (Home* home = building ? Extender<Home>(building) : nullptr) {
        if (ChangesVisibility())
            home->RemoveInhabitant(unit);
        else
            home->RemoveVisitor(unit);
    }
    // Deleted later by the scene: this movement belongs to the unit.
    xEntity::Delete(unit, xEntity::DM_PLAIN);
}

}  // namespace Game::AI
