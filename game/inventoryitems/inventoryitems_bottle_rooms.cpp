// The bottles' own memory: one is made at every purchase of a potion or an
// elixir and goes when it is drunk.
#include "base/room_pool.h"
#include "game/inventoryitems/inventoryitems_bottle.h"

namespace Game {

void* Bottle::operator new(std::size_t size)
{
    return RoomsOf<Bottle>().Take(size);
}

void Bottle::operator delete(void* room, std::size_t size) noexcept
{
    RoomsOf<Bottle>().Give(room, size);
}

}  // namespace Game
