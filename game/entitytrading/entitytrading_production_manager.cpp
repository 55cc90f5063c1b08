// The production queues: adding, the quant, finding and removing.
#include "game/entitytrading/entitytrading_production_manager.h"

#include <algorithm>

#include "game/diplomacy/diplomacy_entity_nationality.h"
#include "game/entitytrading/entitytrading_entity_seller.h"
#include "game/entitytrading/entitytrading_treasure_keeper.h"
#include "game/entitytrading/internal/entitytrading_production_orders.h"
#include "game/extenders/extenders_extender.h"
#include "game/extenders/extenders_temporary_action_holder.h"
#include "game/utility/utility_entity_id.h"
#include "game/utility/utility_string_to_tag.h"

namespace Game {
namespace {

using Request = ProductionOrderRequest;

// Whether a bought temporary action would find the building's holder free:
// one that holds a record refuses the next, and so would one granted by a
// request still queued, whose order is delivered first.
bool TemporaryActionFree(xEntity::eEntity* seller, const ProductionManager::Queue* queue)
{
    // The holder is an extender looked up by name and cast without a check, so the name and the
    // class must stay paired. A building without the extender counts as holding no action.
    auto* holder = static_cast<TemporaryActionHolder*>(seller->ExtenderFind("temporary_action_holder"));
    if (holder && holder->GetActiveRecord())
        return false;
    // A null queue means nothing has been queued at this building yet, which leaves the action
    // free. One queued temporary action is enough to refuse, wherever it stands in the queue.
    return !queue || std::none_of(queue->begin(), queue->end(), [](const std::unique_ptr<Request>& request) {
        return request->Kind() == Trading::kTemporaryAction;
    });
}

}  // namespace

ProductionManager::ProductionManager() = default;

ProductionManager::~ProductionManager() = default;

void ProductionManager::Destroy()
{
    // This destroys the requests without calling Cancel on them and sends no kRemoved, so orders
    // already placed stay with their sellers. RemoveRequest is the way to take a request out with
    // its order cancelled.
    kingdoms_.clear();
}

// Looks up by the kingdom the building belongs to now, then by its id cut to 16 bits, the width of
// the map key. Unlike QueueFor it creates nothing, so asking about a building leaves the maps as
// they are.
const ProductionManager::Queue* ProductionManager::GetQueue(const xEntity::eEntity* seller) const
{
    if (!seller)
        return nullptr;
    const auto kingdom = kingdoms_.find(EntityKingdomDescriptor(seller));
    if (kingdom == kingdoms_.end())
        return nullptr;
    const auto queue = kingdom->second.find(uint16_t(seller->Id()));
    return queue == kingdom->second.end() ? nullptr : &queue->second;
}

const ProductionManager::Queue* ProductionManager::GetQueue(uint16_t seller) const
{
    return GetQueue(Utility::EntityOfStoredId(seller));
}

ProductionManager::Queue* ProductionManager::QueueFor(uint16_t seller)
{
    const xEntity::eEntity* entity = Utility::EntityOfStoredId(seller);
    if (!entity)
        return nullptr;
    // Both index operators insert what is missing, so a first request makes the kingdom's entry
    // and the queue. Map nodes don't move, so the returned pointer stays good while other sellers
    // are added.
    Queue& queue = kingdoms_[EntityKingdomDescriptor(entity)][seller];
    // With maxQueue at 4, a queue of three is returned and takes a fourth request; a queue of four
    // gives null.
    return queue.size() < maxQueue ? &queue : nullptr;
}

// Answers from cheap tests to dearer ones: building, room, rules of the kind, then the seller's
// own verdict. Nothing is reserved, so the answer holds for the present state and Add looks for
// room again.
bool ProductionManager::CanAdd(Trading::CommodityKind kind, uint16_t seller, const eTag& commodityId,
                               int32_t purse) const
{
    xEntity::eEntity* entity = Utility::EntityOfStoredId(seller);
    if (!entity)
        return false;
    const Queue* queue = GetQueue(entity);
    if (queue && queue->size() >= maxQueue)
        return false;
    // The payer is part of the match: the same invention queued for purse 1 blocks a second one
    // for purse 1 but not one for purse 2. Other kinds skip this test, so a hero may be queued
    // repeatedly.
    if (kind == Trading::kInventions && queue &&
        std::any_of(queue->begin(), queue->end(), [&](const std::unique_ptr<Request>& request) {
            return request->Kind() == kind && request->SellerId() == seller &&
                   request->CommodityId() == commodityId && request->Purse() == purse;
        }))
        return false;
    if (kind == Trading::kTemporaryAction && !TemporaryActionFree(entity, queue))
        return false;
    auto* shop = Extender<Trading::EntitySeller>(entity);
    const TreasureKeeper* keeper = TreasureKeeper::Find(uint32_t(purse));
    if (!shop || !keeper)
        return false;
    // The shop is asked last because it needs both the seller extender and the payer's keeper,
    // which were just checked for null.
    return ProductionOrders::CanBuy(*shop, commodityId, kind, *keeper);
}

bool ProductionManager::CanAddRecruit(uint16_t seller, const eTag& commodityId, int32_t purse) const
{
    return CanAdd(Trading::kUnits, seller, commodityId, purse);
}

bool ProductionManager::CanAddInvention(const string& commodityId, uint16_t seller, int32_t purse) const
{
    return CanAdd(Trading::kInventions, seller, Utility::StringToTag(commodityId), purse);
}

// Making the request is what pays, so each refusal comes before it. Neither the invention
// duplicate test nor the seller's CanBuy is repeated here; callers wanting those rules ask
// CanAddRecruit or CanAddInvention first.
bool ProductionManager::Add(Request::eType type, Trading::CommodityKind kind, uint16_t seller,
                            const eTag& commodityId, int32_t purse, const string& uid)
{
    // The room is looked for before the request pays for its order.
    Queue* queue = QueueFor(seller);
    if (!queue)
        return false;
    if (kind == Trading::kTemporaryAction && !TemporaryActionFree(Utility::EntityOfStoredId(seller), queue))
        return false;
    // The constructor places the order at once, even behind other requests. If it could place
    // none, the request is queued all the same, with an empty order id, and a recruit or invention
    // then counts as done when it reaches the front.
    queue->push_back(std::make_unique<Request>(type, kind, commodityId, seller, purse, uid));
    // The event data is a local that points at the live queue, already holding the new request at
    // its back. Listeners must copy what they need before Send returns.
    const ProductionQueuedData data(queue, seller);
    eEvent(kQueued, &data).Send();
    return true;
}

bool ProductionManager::AddRecruit(uint16_t seller, const eTag& commodityId, int32_t purse, const string& uid)
{
    return Add(Request::kRecruit, Trading::kUnits, seller, commodityId, purse, uid);
}

bool ProductionManager::AddInvention(const string& commodityId, uint16_t seller, int32_t purse, const string& uid)
{
    return Add(Request::kInvent, Trading::kInventions, seller, Utility::StringToTag(commodityId), purse, uid);
}

bool ProductionManager::AddTemporaryAction(const string& commodityId, uint16_t seller, int32_t purse,
                                           const string& uid)
{
    return Add(Request::kTemporaryAction, Trading::kTemporaryAction, seller, Utility::StringToTag(commodityId),
               purse, uid);
}

void ProductionManager::Quant()
{
    for (auto& [kingdom, sellers] : kingdoms_) {
        for (auto& [seller, queue] : sellers) {
            // Queues stay in the map after their last request leaves, so empty ones are normal
            // here and front() must not be reached for them.
            if (queue.empty())
                continue;
            if (!queue.front()->IsStarted())
                queue.front()->Start();
            // Done is tested in the same quant as the start, so a request with nothing to wait for
            // doesn't hold up the queue. With r1 and r2 both done, r1 is retired now and r2 in the
            // next quant.
            if (!queue.front()->IsDone())
                continue;
            // The uid and seller are copied because pop_front destroys the request that owns them,
            // and the event goes out after it has left the queue.
            const string uid = queue.front()->Uid();
            const uint16_t id = queue.front()->SellerId();
            queue.pop_front();
            const ProductionEventData data(&queue, uid, id);
            eEvent(kRetired, &data).Send();
            // The successor is started after the event, so listeners to kRetired still see it as
            // not started. The queue is tested again since the retired request may have been the
            // last.
            if (!queue.empty())
                queue.front()->Start();
        }
    }
}

// A linear search through all queues. The manager keeps ownership, so the pointer dies once the
// request is retired or removed.
ProductionOrderRequest* ProductionManager::FindRequest(const string& uid) const
{
    for (const auto& [kingdom, sellers] : kingdoms_)
        for (const auto& [seller, queue] : sellers)
            for (const std::unique_ptr<Request>& request : queue)
                if (request->Uid() == uid)
                    return request.get();
    return nullptr;
}

// The first match is taken, in the same order as FindRequest, and a second request with that uid
// would stay. Cancel comes before the erase because it needs the request's order id and seller.
bool ProductionManager::RemoveRequest(const string& uid)
{
    for (auto& [kingdom, sellers] : kingdoms_) {
        for (auto& [seller, queue] : sellers) {
            const auto found = std::find_if(queue.begin(), queue.end(),
                                            [&](const std::unique_ptr<Request>& request) { return request->Uid() == uid; });
            if (found == queue.end())
                continue;
            (*found)->Cancel();
            // Read before the erase, which destroys the request.
            const uint16_t id = (*found)->SellerId();
            queue.erase(found);
            const ProductionEventData data(&queue, uid, id);
            // A new front isn't started here; the next Quant does that. Returning straight after
            // keeps the loops from going on over a queue that has just changed.
            eEvent(kRemoved, &data).Send();
            return true;
        }
    }
    return false;
}

}  // namespace Game
