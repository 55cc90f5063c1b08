// The weapons by collection name.
#include "game/inventoryitems/inventoryitems_weapon_collection.h"

#include "base/text.h"
#include "loombase/tag.h"

namespace Game {

void WeaponCollection::CollectNames(xRix::eBrowseItems& items, const void*, xRix::eGetItemsReason)
{
    for (const auto& [group, weapons] : UnitDecour::Groups())
        for (const auto& weapon : weapons)
            if (weapon && !weapon->name.empty())
                items.items.push_back(group.str() + "/" + weapon->name.str());
}

const UnitDecour::WeaponEntry* WeaponCollection::FindWeapon(const string& name)
{
    const size_t slash = name.find('/');
    string weapon(slash == string::npos ? name.c_str() : name.c_str() + slash + 1);
    if (weapon.empty())
        return nullptr;
    AsciiLower(&weapon);
    return UnitDecour::Find(eTag(weapon));
}

}  // namespace Game
