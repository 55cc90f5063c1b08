#pragma once
// Internal to the game library: the one receiver of entity deletions
// (event 13031) for the sensors' lists of a scene, held by its units
// observer. Each member keeps its summary, a bit set of the entities its
// lists hold, in the hub, stored by word: the same word of every member's
// summary side by side. A deletion reads the one run of words where the
// entity's two bits lie and tells only the members that have both, so
// that in a war a deletion costs each sensor that never saw the entity a
// word read in a run, with no call. The hub also keeps, for the lists of
// the sensors it holds, the longest each grew, the room a member starts
// with.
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

    // 13031: each member whose row has both of the entity's bits forgets it.
    void HandleEvent(eEvent& event) override;

    // The slot of a new member, its summary full (it may hold anything).
    size_t Join(SeenLists* member);
    void Leave(size_t slot);
    void Write(size_t slot, const Row& summary)
    {
        for (size_t word = 0; word < SeenLists::kWords; ++word)
            words_[word][slot] = summary[word];
    }
    // Every bit set: the member is told of every deletion.
    void Fill(size_t slot);
    // The members held, for tests.
    size_t Members() const { return members_.size() - free_.size(); }

    const Room& ListRoom() const { return room_; }
    void NoteRoom(size_t list, size_t size)
    {
        if (size > room_[list])
            room_[list] = size;
    }

private:
    // Of each word, the members' by slot.
    std::array<std::vector<uint64_t>, SeenLists::kWords> words_;
    // Null at a free slot, whose summary is empty.
    std::vector<SeenLists*> members_;
    std::vector<size_t> free_;
    Room room_{};
};

}  // namespace Game::AI::Vision
