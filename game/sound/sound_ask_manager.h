#pragma once
// The voice replies of units. This first slice records the replies asked
// for, in order, for the code that will play them.
#include <vector>

#include "game/game_api.h"
#include "loombase/tag.h"

namespace xEntity {
class eEntity;
}

namespace Game::Sound {

class GAME_API AskManager {
public:
    struct Ask {
        const xEntity::eEntity* entity;
        eTag reply;
    };

    // The entity's reply of the tag.
    static void PlayAsk(const xEntity::eEntity* entity, const eTag& reply);
    // The replies asked for since the last Clear.
    static const std::vector<Ask>& Asked();
    static void Clear();
};

}  // namespace Game::Sound
