// The mission's quest list.
#include "game/questmanagement/questmanagement_quests.h"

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

}  // namespace Game
