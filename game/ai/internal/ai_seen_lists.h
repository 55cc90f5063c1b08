#pragma once
// Internal to the game library: a sensor's four lists of what its visors
// saw, kept until the next look, with one receiver of entity deletions for
// all four (event 13031): a deleted entity's entries are nulled in every
// list, so that no entry outlives its entity. After a look the lists are
// summarised in a small bit set of the entities they hold, so that in a
// war a deletion costs each sensor that never saw the entity one bit test,
// not a walk of its lists; any write through Edit drops the summary until
// the next Summarise.
//
//     Game::AI::Vision::SeenLists seen;
//     seen.Edit(1).push_back(enemy);       // nulled if the enemy is deleted
//     seen.Summarise();                    // after the visors looked
#include <array>
#include <cstdint>
#include <utility>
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
    // A copy holds the same entries, unsummarised, and hears deletions on
    // its own.
    SeenLists(const SeenLists& other);
    SeenLists& operator=(const SeenLists& other);
    ~SeenLists() override;

    // 13031: every entry of the deleted entity, in every list, becomes null.
    void HandleEvent(eEvent& event) override;

    // The list, to be written: the summary is dropped.
    std::vector<xEntity::eEntity*>& Edit(size_t list)
    {
        summarised_ = false;
        return lists_[list];
    }
    const std::vector<xEntity::eEntity*>& Get(size_t list) const { return lists_[list]; }
    // Notes every entity the lists hold, until the next Edit.
    void Summarise();

private:
    static constexpr size_t kWords = 8;
    // The bit of an entity in the summary: its word and its mask.
    static std::pair<size_t, uint64_t> BitOf(const xEntity::eEntity* entity);
    // False only where the summary holds and has no bit of the entity.
    bool MayHold(const xEntity::eEntity* entity) const;

    std::array<std::vector<xEntity::eEntity*>, kLists> lists_;
    std::array<uint64_t, kWords> summary_{};
    bool summarised_ = false;
};

}  // namespace Game::AI::Vision
