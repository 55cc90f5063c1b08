#pragma once
// Internal to the game library: the one receiver of entity deletions
// (event 13031) for the sensors' lists of a scene, held by its units
// observer. Each member keeps its summary, a bit set of the entities its
// lists hold, in the hub, stored by bit: for each block of 64 slots and
// each bit a summary may have, the word of the block's members whose
// summary has it. A deletion reads the two words of the entity's two bits
// in each block (and the word of the block's members without a summary,
// which hear every deletion) and tells only the members in both, so that
// it reads two words for 64 members, not a word for each; a member's new
// summary changes only the bits it does not share with its last, all in
// its block. The hub also keeps, for the lists of the sensors it holds,
// the longest each grew, the room a member starts with.
//
//     SeenHub hub;
//     SeenLists seen(&hub);               // joins: the hub tells it of deletions
#include <array>
#include <bit>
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
    // The member's summary from now on.
    void Write(size_t slot, const Row& summary);
    // Every bit set: the member is told of every deletion.
    void Fill(size_t slot) { full_[slot / 64] |= uint64_t(1) << (slot % 64); }
    // The members held, for tests.
    size_t Members() const { return members_.size() - free_.size(); }

    // Calls told(member) for each member a deletion of the entity tells,
    // in the order of their slots.
    template <class Told>
    void ForEachTold(const xEntity::eEntity* gone, Told&& told) const
    {
        const auto [word, mask] = SeenLists::BitsOf(gone);
        const size_t first = word * 64 + size_t(std::countr_zero(mask));
        const size_t second = word * 64 + 63 - size_t(std::countl_zero(mask));
        for (size_t at = 0; at < full_.size(); ++at) {
            const uint64_t* block = &bits_[at * kBits];
            // A free slot is in no set: its null member is never reached.
            for (uint64_t hit = (block[first] & block[second]) | full_[at]; hit; hit &= hit - 1)
                told(*members_[at * 64 + size_t(std::countr_zero(hit))]);
        }
    }

    const Room& ListRoom() const { return room_; }
    void NoteRoom(size_t list, size_t size)
    {
        if (size > room_[list])
            room_[list] = size;
    }

private:
    static constexpr size_t kBits = SeenLists::kWords * 64;

    // By block of 64 slots, of each bit a summary may have, the block's
    // members that have it: the sets a member's new summary changes lie
    // together, those of its neighbours in slots next to them.
    std::vector<uint64_t> bits_;
    // The members told of every deletion, by slot; a word a block.
    std::vector<uint64_t> full_;
    // Each member's summary as the sets hold it; empty at a free slot.
    std::vector<Row> held_;
    // Null at a free slot.
    std::vector<SeenLists*> members_;
    std::vector<size_t> free_;
    Room room_{};
};

}  // namespace Game::AI::Vision
