#include "game/triggerssystem/triggerssystem_selection_list.h"

namespace Game::TriggerSystem {

SelectionList::SelectionList(xHelper::xSelection::eEntities& entries) : entries_(entries)
{
    present_.reserve(entries_.size());
    present_.insert(entries_.begin(), entries_.end());
}

bool SelectionList::Add(xEntity::eEntity* entity)
{
    if (!entity || !present_.insert(entity).second)
        return false;
    entries_.push_back(entity);
    return true;
}

void SelectionList::Cut(size_t count)
{
    if (entries_.size() <= count)
        return;
    for (size_t i = count; i < entries_.size(); ++i)
        present_.erase(entries_[i]);
    entries_.resize(count);
}

}  // namespace Game::TriggerSystem
