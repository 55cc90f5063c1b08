// The registry of entity names.
#include "game/diplomacy/diplomacy_name_manager.h"

namespace Game {
namespace {

NameManager* current = nullptr;

}  // namespace

NameManager* NameManager::Current() { return current; }

NameManager* NameManager::SetCurrent(NameManager* manager)
{
    NameManager* previous = current;
    current = manager;
    return previous;
}

bool NameManager::Register(const xEntity::eEntity* owner, const string& oldName, const string& newName)
{
    if (oldName == newName)
        return true;
    const xEntity::eEntity* holder = Owner(newName);
    if (!newName.empty() && holder && holder != owner)
        return false;
    if (!oldName.empty() && Owner(oldName) == owner)
        owners_.erase(oldName);
    if (!newName.empty())
        owners_[newName] = owner;
    return true;
}

const xEntity::eEntity* NameManager::Owner(const string& name) const
{
    const auto found = owners_.find(name);
    return found == owners_.end() ? nullptr : found->second;
}

void GetNames(xRix::eBrowseItems& items, const void*, xRix::eGetItemsReason)
{
    if (const NameManager* names = NameManager::Current())
        for (const auto& [name, owner] : names->Owners())
            items.items.push_back(name);
}

}  // namespace Game
