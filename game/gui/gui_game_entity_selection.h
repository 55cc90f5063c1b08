#pragma once
// The player's selection of entities in a played level, in the order
// selected; entities that are gone read as null.
//
//     Game::GameEntitySelection chosen;
//     chosen.entities.emplace_back(knight);
#include <vector>

#include "loombase/soft_link.h"

namespace xEntity {
class eEntity;
}

namespace Game {

struct GameEntitySelection {
    std::vector<eSoftLink<xEntity::eEntity>> entities;
};

}  // namespace Game
