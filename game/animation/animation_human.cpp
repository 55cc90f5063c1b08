// The human doll: its full name and its path handle.
#include "game/animation/animation_human.h"

#include "base/string.h"
#include "game/extenders/extenders_extender.h"
#include "io/sdl_iterator.h"

namespace Game::AnimatedDoll::Dolls {

// The handle starts at 0 here: it is read from data before anything reads it.
Human::Human() = default;

Human::~Human() = default;

const char* Human::FullName() const
{
    static const string name = [](const char* base, const char* sub) {
        return sub && *sub ? string(base) + "." + sub : string(base);
    }("doll", "human");
    return name.c_str();
}

void Human::LoadIt(xIo::xSdl::eReaderIterator& item)
{
    if ((item.Flags() & xIo::xSdl::eReaderIterator::onItem) && item.IsKey("pathhandle")) {
        int32_t handle = 0;
        item >> handle;
        pathHandle_ = uint32_t(handle);
        return;
    }
    AbstractDoll::LoadIt(item);
}

}  // namespace Game::AnimatedDoll::Dolls
