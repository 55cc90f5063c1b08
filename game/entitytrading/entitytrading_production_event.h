#pragma once
// What the production manager tells the interface of its queues: a request
// queued (7000442), retired because its order is done (7000443), removed on
// command (7000444). The data lives while the event is delivered.
//
//     if (event == Game::ProductionManager::kRetired)
//         if (const auto* data = dynamic_cast<const Game::ProductionEventData*>(event.Data()))
//             panel.Forget(data->uid);
#include <cstdint>
#include <deque>
#include <memory>

#include "base/event.h"
#include "base/string.h"

namespace Game {

class ProductionOrderRequest;

// One building's requests, front first.
using ProductionQueue = std::deque<std::unique_ptr<ProductionOrderRequest>>;

// 7000442: the queue that grew and its seller's object id.
struct ProductionQueuedData : eEventData {
    ProductionQueuedData(const ProductionQueue* queue, uint16_t seller) : queue(queue), seller(seller) {}
    const ProductionQueue* queue;
    uint16_t seller;
};

// 7000443 and 7000444: the queue, the uid of the request that left it and
// its seller's object id.
struct ProductionEventData : eEventData {
    ProductionEventData(const ProductionQueue* queue, const string& uid, uint16_t seller)
        : queue(queue), uid(uid), seller(seller)
    {
    }
    const ProductionQueue* queue;
    string uid;
    uint16_t seller;
};

}  // namespace Game
