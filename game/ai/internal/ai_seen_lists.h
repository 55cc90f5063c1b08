#pragma once
// Internal to the game library: a sensor's four lists of what its visors
// saw, kept until the next look, with one receiver of entity deletions for
// all four (event 13031): a deleted entity's entries are nulled in every
// list, so that no entry outlives its entity, and a deletion costs a war of
// n sensors n deliveries, not four times as many.
//
//     Game::AI::Vision::SeenLists seen;
//     seen.lists[1].push_back(enemy);      // nulled if the enemy is deleted
#include <array>
#include <vector>

#include "base/event.h"
#include "game/game_api.h"

namespace xEntity {
class eEntity;
}

namespace Game::AI::Vision {

class GAME_API SeenLists : public eEventable {
public:
    static constexpr size_t kLists = 4;

    SeenLists();
    // A copy holds the same entries and hears deletions on its own.
    SeenLists(const SeenLists& other);
    SeenLists& operator=(const SeenLists& other);
    ~SeenLists() override;

    // 13031: every entry of the deleted entity, in every list, becomes null.
    void HandleEvent(eEvent& event) override;

    std::array<std::vector<xEntity::eEntity*>, kLists> lists;
};

}  // namespace Game::AI::Vision
