#pragma once
// The scene's production queues ("production_manager"): one queue of at
// most four requests per selling building, grouped by the building's
// kingdom. Each scene quant, before the entities, the front request of
// every queue is started and, once its order is done, retired; the
// interface hears of requests queued (7000442), retired (7000443) and
// removed (7000444). Stored with saved states only.
//
//     Game::ProductionManager* production = Game::ProductionManager::Get();
//     if (production->CanAddRecruit(guild->Id(), eTag("knight"), north->RegisteredId()))
//         production->AddRecruit(guild->Id(), eTag("knight"), north->RegisteredId(), "r1");   // paid now
//     production->RemoveRequest("r1");                                                     // refunded
#include <cstdint>
#include <map>

#include "base/string.h"
#include "game/diplomacy/diplomacy_kingdom_descriptor.h"
#include "game/entitytrading/entitytrading_production_event.h"
#include "game/entitytrading/entitytrading_production_request.h"
#include "game/game_api.h"
#include "loombase/tag.h"
#include "scene/scene/scene_extender.h"

namespace xEntity {
class eEntity;
}

namespace Game {

class GAME_API ProductionManager : public xScene::eExtender {
public:
    static constexpr uint32_t kQueued = 7000442;
    static constexpr uint32_t kRetired = 7000443;
    static constexpr uint32_t kRemoved = 7000444;
    // The most requests one queue holds.
    static constexpr uint8_t maxQueue = 4;

    using Queue = ProductionQueue;
    // A kingdom's queues by seller object id.
    using SellerQueues = std::map<uint16_t, Queue>;

    ProductionManager();
    ~ProductionManager() override;
    ProductionManager(const ProductionManager&) = delete;
    ProductionManager& operator=(const ProductionManager&) = delete;

    void Init() override {}
    eQuantInfo QuantInfo() const override { return {xScene::ESQO_BeforeEntities, 0}; }
    xScene::eExtenderStorePlace StorePlace() const override { return xScene::ESP_State; }
    // Each queue's front is started; a done front is retired (one per
    // queue and quant) and the next one started.
    void Quant() override;
    // Every request and queue goes.
    void Destroy() override;
    // An "order" block per request (its value the seller's id), by kingdom,
    // seller and queue order.
    void Store(xIo::xSdl::eWriter& writer, const eResource* prototype) const override;
    void LoadIt(xIo::xSdl::eReaderIterator& item) override;

    // Whether a hero offer of the seller may be queued for the payer: the
    // same hero may stand in the queue several times.
    bool CanAddRecruit(uint16_t seller, const eTag& commodityId, int32_t purse) const;
    // Whether an invention may be queued: not while the same one stands in
    // the queue for the same payer.
    bool CanAddInvention(const string& commodityId, uint16_t seller, int32_t purse) const;
    // A request paid and placed now, and queued; false (nothing paid) when
    // the seller is gone or its queue full.
    bool AddRecruit(uint16_t seller, const eTag& commodityId, int32_t purse, const string& uid);
    bool AddInvention(const string& commodityId, uint16_t seller, int32_t purse, const string& uid);
    bool AddTemporaryAction(const string& commodityId, uint16_t seller, int32_t purse, const string& uid);
    // The first request of the uid: kingdoms in order, sellers ascending,
    // each queue front first. Null for none.
    ProductionOrderRequest* FindRequest(const string& uid) const;
    // The request's order is cancelled with refund, the request leaves its
    // queue and 7000444 is sent; false for an unknown uid.
    bool RemoveRequest(const string& uid);
    // The seller's queue under its entity's kingdom, or null.
    const Queue* GetQueue(uint16_t seller) const;
    const Queue* GetQueue(const xEntity::eEntity* seller) const;

    const std::map<KingdomDescriptor, SellerQueues>& Kingdoms() const { return kingdoms_; }

    SCENE_EXTENDER_KIND(ProductionManager);

private:
    // The queue the seller's request would join (made when missing), or
    // null when the seller is gone or its queue holds maxQueue.
    Queue* QueueFor(uint16_t seller);
    // Whether the commodity may be queued at the seller for the purse; the
    // duplicate test for inventions.
    bool CanAdd(Trading::CommodityKind kind, uint16_t seller, const eTag& commodityId, int32_t purse) const;
    bool Add(ProductionOrderRequest::eType type, Trading::CommodityKind kind, uint16_t seller,
             const eTag& commodityId, int32_t purse, const string& uid);
    void LoadOrder(xIo::xSdl::eReaderIterator& item);

    std::map<KingdomDescriptor, SellerQueues> kingdoms_;
};

}  // namespace Game
