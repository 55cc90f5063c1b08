// The entities' own memory: a quant and the sync checksum walk every
// entity, so entities are kept together.
#include "base/room_pool.h"
#include "scene/entity/entity.h"

namespace xEntity {
namespace {

eRoomPool& EntityRooms()
{
    // Never destroyed: entities held by other statics may go after it.
    static eRoomPool* rooms = new eRoomPool;
    return *rooms;
}

}  // namespace

static_assert(alignof(eEntity) <= 16, "rooms are aligned to 16 bytes");

void* eEntity::operator new(std::size_t size)
{
    return EntityRooms().Take(size);
}

void eEntity::operator delete(void* room, std::size_t size) noexcept
{
    EntityRooms().Give(room, size);
}

}  // namespace xEntity
