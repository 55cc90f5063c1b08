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
    size_t slot = rows_.size();
    if (!free_.empty()) {
        slot = free_.back();
        free_.pop_back();
        members_[slot] = member;
    } else {
        rows_.emplace_back();
        members_.push_back(member);
    }
    rows_[slot].fill(~uint64_t(0));
    return slot;
}

void SeenHub::Leave(size_t slot)
{
    members_[slot] = nullptr;
    rows_[slot].fill(0);
    free_.push_back(slot);
}

void SeenHub::HandleEvent(eEvent& event)
{
    const xEntity::eEntity* gone = SeenLists::Deleted(event);
    if (!gone)
        return;
    const auto [word, mask] = SeenLists::BitOf(gone);
    // A free slot's row is empty: its null member is never reached.
    for (size_t slot = 0; slot < rows_.size(); ++slot)
        if (rows_[slot][word] & mask)
            members_[slot]->Forget(gone);
}

}  // namespace Game::AI::Vision
