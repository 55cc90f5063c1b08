// A sensor's lists that forget deleted entities, all four through one
// receiver that passes over a deletion of an entity its summary lacks.
#include "game/ai/internal/ai_seen_lists.h"

#include <algorithm>

#include "scene/entity/entity.h"

namespace Game::AI::Vision {

SeenLists::SeenLists() { SetHandler(xEntity::EVENT_DELETING); }

SeenLists::SeenLists(const SeenLists& other) : eEventable(other), lists_(other.lists_)
{
    SetHandler(xEntity::EVENT_DELETING);
}

SeenLists& SeenLists::operator=(const SeenLists& other)
{
    lists_ = other.lists_;
    summarised_ = false;
    return *this;
}

SeenLists::~SeenLists() = default;

std::pair<size_t, uint64_t> SeenLists::BitOf(const xEntity::eEntity* entity)
{
    // Fibonacci hashing of the address; the top bits pick one of
    // kWords * 64.
    const uint64_t hash = uint64_t(reinterpret_cast<uintptr_t>(entity)) * 0x9E3779B97F4A7C15ull;
    const uint64_t bit = hash >> (64 - 9);
    return {size_t(bit / 64), uint64_t(1) << (bit % 64)};
}

bool SeenLists::MayHold(const xEntity::eEntity* entity) const
{
    if (!summarised_)
        return true;
    const auto [word, mask] = BitOf(entity);
    return (summary_[word] & mask) != 0;
}

void SeenLists::Summarise()
{
    summary_.fill(0);
    for (const std::vector<xEntity::eEntity*>& list : lists_)
        for (const xEntity::eEntity* entity : list)
            if (entity) {
                const auto [word, mask] = BitOf(entity);
                summary_[word] |= mask;
            }
    summarised_ = true;
}

void SeenLists::HandleEvent(eEvent& event)
{
    if (event != xEntity::EVENT_DELETING)
        return;
    // The entity library sends 13031 only from its Delete, always with the
    // entity's record (as the scene reads it too): every sensor hears every
    // deletion, so no run-time type test here.
    const auto* data = static_cast<const xEntity::eEntityEventData*>(event.Data());
    xEntity::eEntity* gone = data ? data->entity : nullptr;
    if (!gone || !MayHold(gone))
        return;
    // Nulls only take entries away: the summary still covers the rest.
    for (std::vector<xEntity::eEntity*>& list : lists_)
        std::replace(list.begin(), list.end(), gone, static_cast<xEntity::eEntity*>(nullptr));
}

}  // namespace Game::AI::Vision
