// The scene's receiver of deletions for the sensors' lists.
#include "game/ai/internal/ai_seen_hub.h"

#include "scene/entity/entity.h"

namespace Game::AI::Vision {

// Passes a deletion on to the sensors' lists that may hold the entity. Each member's slot is one
// bit column in a block of 64 slots, with a row per summary bit; a mark in full_ stands until a
// summary is written.
SeenHub::SeenHub() { SetHandler(xEntity::EVENT_DELETING); }

SeenHub::~SeenHub()
{
    // Detach clears the member's hub pointer, so its destructor does not call Leave here later.
    for (SeenLists* member : members_)
        if (member)
            member->Detach();
}

size_t SeenHub::Join(SeenLists* member)
{
    size_t slot = members_.size();
    if (!free_.empty()) {
        slot = free_.back();
        free_.pop_back();
        members_[slot] = member;
    } else {
        if (slot == full_.size() * 64) {
            bits_.resize(bits_.size() + kBits, 0);
            full_.push_back(0);
        }
        members_.push_back(member);
        held_.push_back({});
    }
    Fill(slot);
    return slot;
}

void SeenHub::Write(size_t slot, const Row& summary)
{
    Row& held = held_[slot];
    const size_t at = slot / 64;
    uint64_t* block = &bits_[at * kBits];
    const uint64_t own = uint64_t(1) << (slot % 64);
    for (size_t word = 0; word < SeenLists::kWords; ++word) {
        // Only differing bits are flipped: held 0110 against summary 0011 gives 0101, so rows 0
        // and 2 change.
        for (uint64_t changed = held[word] ^ summary[word]; changed; changed &= changed - 1)
            block[word * 64 + size_t(std::countr_zero(changed))] ^= own;
        held[word] = summary[word];
    }
    full_[at] &= ~own;
}

void SeenHub::Leave(size_t slot)
{
    // The empty summary zeroes column and held row together, so the slot's next member starts with
    // the two in step.
    Write(slot, {});
    members_[slot] = nullptr;
    free_.push_back(slot);
}

void SeenHub::HandleEvent(eEvent& event)
{
    if (const xEntity::eEntity* gone = SeenLists::Deleted(event))
        ForEachTold(gone, [gone](SeenLists& member) { member.Forget(gone); });
}

}  // namespace Game::AI::Vision
