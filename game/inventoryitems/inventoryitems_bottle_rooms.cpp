// The bottles' own memory: one is made at every purchase of a potion or an
// elixir and goes when it is drunk. Bottles are made and gone on the game's
// thread only, so their pool takes no lock.
#include "base/room_pool.h"
#include "game/inventoryitems/inventoryitems_bottle.h"

namespace Game {

void* Bottle::operator new(std::size_t size)
{
    return OneThreadRoomsOf<Bottle>().Take(size);
}

void Bottle::operator delete(void* room, std::size_t size) noexcept
{
    OneThreadRoomsOf<Bottle>().Give(room, size);
}

}  // namespace Game
