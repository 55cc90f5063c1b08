// The mission's quest list.
#include "game/questmanagement/questmanagement_quests.h"

#include <iterator>

namespace Game {

const Quests::Quest* Quests::Find(const string& name) const
{
    const auto found = quests_.find(name);
    return found == quests_.end() ? nullptr : &found->second;
}

void Quests::CollectNames(strings& names) const
{
    for (const auto& [name, quest] : quests_)
        names.push_back(name);
}

int Quests::Item_Find(const string& name) const
{
    const auto found = quests_.find(name);
    return found == quests_.end() ? -1 : int(std::distance(quests_.begin(), found));
}

void Quests::Item_Turn(int index, bool on)
{
    if (index < 0 || size_t(index) >= quests_.size())
        return;
    Quest& quest = std::next(quests_.begin(), index)->second;
    quest.disabled = !on;
    if (on)
        quest.state = 0;
}

}  // namespace Game
