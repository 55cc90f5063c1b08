// The scene's receiver of deletions for the sensors' lists.
#include "game/ai/internal/ai_seen_hub.h"

#include "scene/entity/entity.h"

namespace Game::AI::Vision {

SeenHub::SeenHub() { SetHandler(xEntity::EVENT_DELETING); }

SeenHub::~SeenHub()
{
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
        for (std::vector<uint64_t>& words : words_)
            words.push_back(0);
        members_.push_back(member);
    }
    Fill(slot);
    return slot;
}

void SeenHub::Fill(size_t slot)
{
    for (std::vector<uint64_t>& words : words_)
        words[slot] = ~uint64_t(0);
}

void SeenHub::Leave(size_t slot)
{
    members_[slot] = nullptr;
    for (std::vector<uint64_t>& words : words_)
        words[slot] = 0;
    free_.push_back(slot);
}

void SeenHub::HandleEvent(eEvent& event)
{
    const xEntity::eEntity* gone = SeenLists::Deleted(event);
    if (!gone)
        return;
    const auto [word, mask] = SeenLists::BitsOf(gone);
    // A free slot's summary is empty: its null member is never reached.
    const std::vector<uint64_t>& words = words_[word];
    for (size_t slot = 0; slot < words.size(); ++slot)
        if (SeenLists::Has(words[slot], mask))
            members_[slot]->Forget(gone);
}

}  // namespace Game::AI::Vision
