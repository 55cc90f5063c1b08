// The tree extender.
#include "game/world/world_nature_tree.h"

namespace Game::Nature {

int Tree::FastId()
{
    static const int id = xEntity::NextFastId();
    return id;
}

}  // namespace Game::Nature
