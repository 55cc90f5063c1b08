#pragma once
// The notifications of trading that reach a buyer's task: the rest
// commodity's question (84), which the task answers in its two flags, and
// the end of a trade order for the unit (88): delivered or failed.
//
//     Game::NC_RestQuery query;
//     query.Send(unit);                      // query.first, query.second
#include <cstdint>

#include "scene/entity/entity_notify.h"

namespace Game {

struct NC_RestQuery : xEntity::eNotifyCode<NC_RestQuery, 84> {
    int32_t first = 0;
    int32_t second = 0;
};
struct NC_TradeOrderDone : xEntity::eNotifyCode<NC_TradeOrderDone, 88> {
    NC_TradeOrderDone() = default;
    explicit NC_TradeOrderDone(bool delivered) : delivered(delivered ? 1 : 0) {}
    // 1 when the purchase was delivered, 0 when it failed.
    uint8_t delivered = 1;
};
// The name the delivering callbacks use.
using NC_PurchaseFinished = NC_TradeOrderDone;

}  // namespace Game
