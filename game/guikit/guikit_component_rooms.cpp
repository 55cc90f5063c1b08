// The components' own memory: the GUI walks a window's tree every frame
// and sets and reads its values, so components are kept together.
#include "base/room_pool.h"
#include "game/guikit/guikit_base_component.h"

namespace GUI {

void* BaseComponent::operator new(std::size_t size)
{
    return RoomsOf<BaseComponent>().Take(size);
}

void BaseComponent::operator delete(void* room, std::size_t size) noexcept
{
    RoomsOf<BaseComponent>().Give(room, size);
}

}  // namespace GUI
