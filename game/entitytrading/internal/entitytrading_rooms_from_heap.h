#pragma once
// Whether the seller's rooms (callback copies, orders) are the heap's at
// every take and give: under the address sanitizer, as the room pools' are.
#include "base/room_pool.h"

namespace Game::Trading {

#if defined(VARN_ROOMS_FROM_HEAP)
inline constexpr bool kRoomsFromHeap = true;
#else
inline constexpr bool kRoomsFromHeap = false;
#endif

}  // namespace Game::Trading
