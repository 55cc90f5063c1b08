// The flag holders' fast ids.
#include "game/diplomacy/diplomacy_flag_holders.h"

namespace Game::Flags {

int OrderFlagHolder::FastId()
{
    static const int id = xEntity::NextFastId();
    return id;
}

int ExploreFlagHolder::FastId()
{
    static const int id = xEntity::NextFastId();
    return id;
}

}  // namespace Game::Flags
