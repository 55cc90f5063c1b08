// A sensor's lists that forget deleted entities, told by their hub or, if
// they have none, through one receiver for all four that passes over a
// deletion of an entity its summary lacks.
#include "game/ai/internal/ai_seen_lists.h"

#include <algorithm>

#include "game/ai/internal/ai_seen_hub.h"
#include "scene/entity/entity.h"

namespace Game::AI::Vision {

SeenLists::SeenLists(SeenHub* hub) : hub_(hub)
{
    if (!hub_) {
        SetHandler(xEntity::EVENT_DELETING);
        return;
    }
    slot_ = hub_->Join(this);
    for (size_t list = 0; list < kLists; ++list)
        lists_[list].reserve(hub_->ListRoom()[list]);
}

SeenLists::SeenLists(const SeenLists& other) : SeenLists(other.hub_)
{
    lists_ = other.lists_;
}

SeenLists& SeenLists::operator=(const SeenLists& other)
{
    lists_ = other.lists_;
    Unsummarise();
    return *this;
}

SeenLists::~SeenLists()
{
    if (hub_)
        hub_->Leave(slot_);
}

void SeenLists::Retire()
{
    if (retired_)
        return;
    for (std::vector<xEntity::eEntity*>& list : lists_)
        list.clear();
    if (hub_)
        hub_->Leave(slot_);
    hub_ = nullptr;
    RemoveHandlers();
    retired_ = true;
    // Nothing held: the first Edit comes to Unsummarise.
    summarised_ = true;
}

void SeenLists::Unsummarise()
{
    summarised_ = false;
    if (retired_) {
        retired_ = false;
        SetHandler(xEntity::EVENT_DELETING);
        return;
    }
    // A hub reads its own copy alone: full, it tells this one of every
    // deletion.
    if (hub_)
        hub_->Fill(slot_);
}

void SeenLists::Summarise()
{
    // Retired lists are empty until an Edit.
    if (retired_)
        return;
    // With a hub the summary is made aside and only the hub's copy kept.
    std::array<uint64_t, kWords> aside{};
    std::array<uint64_t, kWords>& summary = hub_ ? aside : summary_;
    summary.fill(0);
    for (size_t list = 0; list < kLists; ++list) {
        for (const xEntity::eEntity* entity : lists_[list])
            if (entity) {
                const auto [word, mask] = BitsOf(entity);
                summary[word] |= mask;
            }
        // The room the look took, however the visors reserved it; a list
        // with less takes the room of the longest, so that the next looks
        // of a war grow none.
        if (hub_) {
            hub_->NoteRoom(list, lists_[list].capacity());
            lists_[list].reserve(hub_->ListRoom()[list]);
        }
    }
    if (hub_)
        hub_->Write(slot_, summary);
    summarised_ = true;
}

void SeenLists::Forget(const xEntity::eEntity* gone)
{
    // Nulls only take entries away: the summary still covers the rest.
    for (std::vector<xEntity::eEntity*>& list : lists_)
        std::replace(list.begin(), list.end(), const_cast<xEntity::eEntity*>(gone),
                     static_cast<xEntity::eEntity*>(nullptr));
}

void SeenLists::Detach()
{
    // Only members are detached: retired lists have left.
    hub_ = nullptr;
    summarised_ = false;
    SetHandler(xEntity::EVENT_DELETING);
}

const xEntity::eEntity* SeenLists::Deleted(const eEvent& event)
{
    if (event != xEntity::EVENT_DELETING)
        return nullptr;
    // The entity library sends 13031 only from its Delete, always with the
    // entity's record (as the scene reads it too): every receiver hears
    // every deletion, so no run-time type test here.
    const auto* data = static_cast<const xEntity::eEntityEventData*>(event.Data());
    return data ? data->entity : nullptr;
}

void SeenLists::HandleEvent(eEvent& event)
{
    const xEntity::eEntity* gone = Deleted(event);
    if (!gone)
        return;
    if (summarised_) {
        const auto [word, mask] = BitsOf(gone);
        if (!Has(summary_[word], mask))
            return;
    }
    Forget(gone);
}

}  // namespace Game::AI::Vision
