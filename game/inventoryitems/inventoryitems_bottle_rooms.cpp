// The bottles' own memory: one is made at every purchase of a potion or an
// elixir and goes when it is drunk.
#include "base/room_pool.h"
#include "game/inventoryitems/inventoryitems_bottle.h"

namespace Game {
namespace {

eRoomPool& BottleRooms()
{
    // Never destroyed: bottles held by other statics may go after it.
    static eRoomPool* rooms = new eRoomPool;
    return *rooms;
}

}  // namespace

static_assert(alignof(Bottle) <= 16, "rooms are aligned to 16 bytes");

void* Bottle::operator new(std::size_t size)
{
    return BottleRooms().Take(size);
}

void Bottle::operator delete(void* room, std::size_t size) noexcept
{
    BottleRooms().Give(room, size);
}

}  // namespace Game
