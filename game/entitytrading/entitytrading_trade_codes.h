#pragma once
// The notifications of trading that reach a buyer's task: the rest
// commodity's question (84), which the task answers in its two flags, and
// the end of a trade order for the unit (88), its rest say.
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
struct NC_TradeOrderDone : xEntity::eNotifyCode<NC_TradeOrderDone, 88> {};

}  // namespace Game
