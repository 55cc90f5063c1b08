// The entities' own memory: a quant and the sync checksum walk every
// entity, so entities are kept together.
#include "base/room_pool.h"
#include "scene/entity/entity.h"

namespace xEntity {

void* eEntity::operator new(std::size_t size)
{
    return RoomsOf<eEntity>().Take(size);
}

void eEntity::operator delete(void* room, std::size_t size) noexcept
{
    RoomsOf<eEntity>().Give(room, size);
}

}  // namespace xEntity
