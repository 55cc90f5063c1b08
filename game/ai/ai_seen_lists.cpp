// A sensor's lists that forget deleted entities, all four through one
// receiver.
#include "game/ai/internal/ai_seen_lists.h"

#include <algorithm>

#include "scene/entity/entity.h"

namespace Game::AI::Vision {

SeenLists::SeenLists() { SetHandler(xEntity::EVENT_DELETING); }

SeenLists::SeenLists(const SeenLists& other) : eEventable(other), lists(other.lists)
{
    SetHandler(xEntity::EVENT_DELETING);
}

SeenLists& SeenLists::operator=(const SeenLists& other)
{
    lists = other.lists;
    return *this;
}

SeenLists::~SeenLists() = default;

void SeenLists::HandleEvent(eEvent& event)
{
    if (event != xEntity::EVENT_DELETING)
        return;
    const auto* data = dynamic_cast<const xEntity::eEntityEventData*>(event.Data());
    xEntity::eEntity* gone = data ? data->entity : nullptr;
    if (!gone)
        return;
    for (std::vector<xEntity::eEntity*>& list : lists)
        std::replace(list.begin(), list.end(), gone, static_cast<xEntity::eEntity*>(nullptr));
}

}  // namespace Game::AI::Vision
