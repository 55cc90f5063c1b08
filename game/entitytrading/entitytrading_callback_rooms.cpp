// The seller's rooms for callback copies.
#include "game/entitytrading/internal/entitytrading_callback_rooms.h"

#include <new>

namespace Game::Trading {

// Hands out equally sized rooms and takes them back for reuse: Give pushes a room onto a free
// list, and Take pops the latest one before it allocates another. In heap mode both bypass the
// list.
void* CallbackRooms::Take()
{
    if constexpr (eRoomPool::kFromHeap)
        return ::operator new(sizeof(Room));
    if (Room* room = free_) {
        free_ = room->next;
        return room;
    }
    rooms_.push_back(std::make_unique_for_overwrite<Room>());
    return rooms_.back().get();
}

void CallbackRooms::Give(void* room) noexcept
{
    if (!room)
        return;
    if constexpr (eRoomPool::kFromHeap) {
        ::operator delete(room);
        return;
    }
    auto* given = static_cast<Room*>(room);
    // The link overwrites the room's own memory, so the object in it must be destroyed before
    // Give.
    given->next = free_;
    free_ = given;
}

}  // namespace Game::Trading
