#pragma once
// Internal to the game library: the one receiver of entity deletions
// (event 13031) for the sensors' lists of a scene, held by its units
// observer. Each member keeps its summary, a bit set of the entities its
// lists hold, in a row of the hub, the rows side by side: a deletion reads
// one word of each row and tells only the members whose row has the
// entity's bit, so that in a war a deletion costs each sensor that never
// saw the entity one word read, with no call. The hub also keeps, for the
// lists of the sensors it holds, the longest each grew, the room a member
// starts with.
//
//     SeenHub hub;
//     SeenLists seen(&hub);               // joins: the hub tells it of deletions
#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "base/event.h"
#include "game/ai/internal/ai_seen_lists.h"
#include "game/game_api.h"

namespace Game::AI::Vision {

class GAME_API SeenHub : public eEventable {
public:
    using Row = std::array<uint64_t, SeenLists::kWords>;
    using Room = std::array<size_t, SeenLists::kLists>;

    SeenHub();
    // Every member left hears deletions on its own again.
    ~SeenHub() override;
    SeenHub(const SeenHub&) = delete;
    SeenHub& operator=(const SeenHub&) = delete;

    // 13031: each member whose row has the entity's bit forgets it.
    void HandleEvent(eEvent& event) override;

    // The slot of a new member, its row full (it may hold anything).
    size_t Join(SeenLists* member);
    void Leave(size_t slot);
    Row& RowOf(size_t slot) { return rows_[slot]; }
    // The members held, for tests.
    size_t Members() const { return members_.size() - free_.size(); }

    const Room& ListRoom() const { return room_; }
    void NoteRoom(size_t list, size_t size)
    {
        if (size > room_[list])
            room_[list] = size;
    }

private:
    std::vector<Row> rows_;
    // Null at a free slot, whose row is empty.
    std::vector<SeenLists*> members_;
    std::vector<size_t> free_;
    Room room_{};
};

}  // namespace Game::AI::Vision
