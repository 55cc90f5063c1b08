// The hero's shopping trip.
#include "game/ai/tasks/tasks_purchase_task.h"

#include <memory>

#include "game/ai/ai_behaviour.h"
#include "game/ai/ai_emotions_manager.h"
#include "game/ai/parts/parts_observer.h"
#include "game/ai/tasks/internal/tasks_own_kingdom.h"
#include "game/ai/tasks/internal/tasks_purchase_functor.h"
#include "game/buildings/buildings_observer.h"
#include "game/diplomacy/diplomacy_entity_nationality.h"
#include "game/entitytrading/entitytrading_trade_codes.h"
#include "game/extenders/extenders_extender.h"
#include "game/sound/sound_ask_manager.h"
#include "game/units/units_unit.h"

namespace Game::AI {

// Adds two things to the plain use of a building: the choice of where to shop, and another
// purchase when an order finishes. Candidates come from the hero's own purse and purchaser;
// failing that, a party's leader runs a member's own shopping search and takes over its result.
// Once inside, movement_ does the buying and hears of a finished order through OnNotify.
const char PurchaseTask::kId[] = "PurchaseTask";
const char PurchaseTask::kNameKey[] = "#ai_PurchaseTask";
const char PurchaseTask::kIcon[] = "IMG_PurchaseTask";


void PurchaseTask::OnStart()
{
    BuildingUseOf::OnStart();
    static const eTag ask("purchase");
    static const eTag emotion("building");
    Sound::AskManager::PlayAsk(Owner(), ask);
    EmotionsManager::SetEmotion(Owner(), emotion);
}

void PurchaseTask::OnNotify(xEntity::eNotify& notification)
{
    if (NotifyCode(notification) == uint32_t(NC_TradeOrderDone::Id()))
        movement_.BuyAgain(Owner(), use_.Building());
    BuildingUseOf::OnNotify(notification);
}

void PurchaseTask::CollectBuildings(CandidateList& candidates, StaticParams*)
{
    xEntity::eEntity* unit = Owner();
    const Unit* own = Extender<Unit>(unit);
    BuildingObserver* observer = BuildingObserver::Get();
    // Gold, a purchaser and the observer are all needed for the hero's own search. Lacking one is
    // no error: the list stays as it came and the party's wish is tried.
    if (own && own->HasPersonalCard() && own->personalCard.keeper.Get(0) > 0.0f && GetPurchaser() && observer) {
        PurchaseTestFunctor test(candidates, *this, *GetPurchaser());
        const std::vector<BuildingUseRecord>& records = observer->UseRecords();
        const std::vector<xEntity::eEntity*>& buildings = observer->Buildings();
        const BuildingUseRecord* const uses = records.data();
        xEntity::eEntity* const* const listed = buildings.data();
        // Entry i of the records belongs to entry i of the buildings. The building count alone
        // bounds the loop, so the two lists must stay equally long and in the same order.
        for (size_t i = 0, count = buildings.size(); i < count; ++i)
            test(listed[i], uses[i]);
    }
    if (!candidates.empty())
        return;
    if (xEntity::eEntity* wish = MembersWish(unit))
        candidates.push_back(wish);
}

xEntity::eEntity* PurchaseTask::MembersWish(xEntity::eEntity* unit)
{
    const Behaviour* behaviour = Extender<Behaviour>(unit);
    if (!behaviour || behaviour->GetPartyId() == -1)
        return nullptr;
    // A missing kingdom is said; the party is looked for all the same.
    OwnKingdom(unit);
    PartsObserver* parts = PartsObserver::SE_Find();
    const EntityNationality* nation = Extender<EntityNationality>(unit);
    Party* party = parts && nation ? parts->FindParty(behaviour->GetPartyId(), nation->FatherLand()) : nullptr;
    const PartyMember* leader = party ? party->partyData.GetLeader() : nullptr;
    // A member who is not the leader gets null here, so a member's search that comes this way
    // cannot set off another round through the party.
    if (!leader || leader->owner.Get() != unit)
        return nullptr;
    for (const PartyMember& slot : party->partyData.slots) {
        xEntity::eEntity* member = slot.owner.Get();
        if (!slot.IsFilled() || member == unit)
            continue;
        const Behaviour* theirs = Extender<Behaviour>(member);
        Task* shopping = theirs ? theirs->FindTask(kEveryday, kId) : nullptr;
        if (!shopping)
            continue;
        // The result is owned here and freed with each pass; just the entity pointer leaves the
        // loop. Slot order decides between members, and an empty result moves on to the next one.
        std::unique_ptr<Success> found(shopping->FindSuccess(nullptr));
        if (const auto* wish = dynamic_cast<const BuildingSuccess*>(found.get()); wish && wish->building.Get())
            return wish->building.Get();
    }
    return nullptr;
}

}  // namespace Game::AI
