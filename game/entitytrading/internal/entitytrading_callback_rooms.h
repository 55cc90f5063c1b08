#pragma once
// The rooms a seller keeps for its orders' callback copies: an order is
// made and done with at every purchase, and a copy made in a room given
// back by the last one costs a few instructions where the heap costs a
// search of its bins. Rooms are kRoom bytes, aligned as the heap aligns,
// each a block of the heap's of its own (rooms carved out of one larger
// block were slower to work in); they are kept while the seller lives. One
// thread at a time.
// Under the address sanitizer every room is the heap's, so that the
// sanitizer still sees a callback used after it went.
//
//     void* room = rooms.Take();
//     auto* copy = prototype.CloneInto(room, CallbackRooms::kRoom);   // null: too large for a room
//     ...
//     copy->~TradeOrderCallback();
//     rooms.Give(room);
#include <cstddef>
#include <memory>
#include <vector>

#include "base/room_pool.h"

namespace Game::Trading {

class CallbackRooms {
public:
    static constexpr std::size_t kRoom = 64;

    CallbackRooms() = default;
    CallbackRooms(const CallbackRooms&) = delete;
    CallbackRooms& operator=(const CallbackRooms&) = delete;

    // A room of kRoom bytes: the last given back, else a new one.
    void* Take();
    // The room (of Take) is free again; null does nothing.
    void Give(void* room) noexcept;

private:
    union Room {
        Room* next;
        alignas(std::max_align_t) std::byte bytes[kRoom];
    };

    Room* free_ = nullptr;
    // Every room made, free or not.
    std::vector<std::unique_ptr<Room>> rooms_;
};

}  // namespace Game::Trading
