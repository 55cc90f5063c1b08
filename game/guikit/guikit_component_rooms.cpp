// The components' own memory: the GUI walks a window's tree every frame
// and sets and reads its values, so components are kept together.
#include "base/room_pool.h"
#include "game/guikit/guikit_base_component.h"

namespace GUI {
namespace {

eRoomPool& ComponentRooms()
{
    // Never destroyed: components held by other statics may go after it.
    static eRoomPool* rooms = new eRoomPool;
    return *rooms;
}

}  // namespace

static_assert(alignof(BaseComponent) <= 16, "rooms are aligned to 16 bytes");

void* BaseComponent::operator new(std::size_t size)
{
    return ComponentRooms().Take(size);
}

void BaseComponent::operator delete(void* room, std::size_t size) noexcept
{
    ComponentRooms().Give(room, size);
}

}  // namespace GUI
