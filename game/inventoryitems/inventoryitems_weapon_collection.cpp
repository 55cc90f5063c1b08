// The weapon list and the weapons by collection name.
#include "game/inventoryitems/inventoryitems_weapon_collection.h"

#include "base/console.h"
#include "base/text.h"
#include "loombase/tag.h"

namespace Game {
namespace {

// Copies the weapons of the unit decoration data into the scene's list, offers their names to the
// editor and finds a weapon by such a name. Listed names have the form "group/weapon", but
// FindWeapon drops the group, so the weapon part alone decides the match.
constexpr xConsole::eMode kData = 3;

}  // namespace

void WeaponCollection::Fill()
{
    // Emptied first, so that a second Fill replaces the list instead of adding to it.
    Clear();
    UnitDecour::Load(false);
    for (const auto& [group, weapons] : UnitDecour::Groups())
        for (const auto& weapon : weapons) {
            if (!weapon || !weapon->item) {
                xConsole::eWriter(kData) << "Error in unit_decour. Empty weapon etalon in " << group.str()
                                         << " weapon group" << xConsole::endl;
                continue;
            }
            Append(weapon->item->Clone(), group.str() + "/" + weapon->item->GetRawId().Text());
        }
}

void WeaponCollection::CollectNames(xRix::eBrowseItems& items, const void*, xRix::eGetItemsReason)
{
    if (const WeaponCollection* collection = SE_Find()) {
        collection->AppendNames(items);
        return;
    }
    // These names come from the entry's own name, not from its item's raw id as in Fill, so an
    // entry without an item is listed too.
    for (const auto& [group, weapons] : UnitDecour::Groups())
        for (const auto& weapon : weapons)
            if (weapon && !weapon->name.empty())
                items.items.push_back(group.str() + "/" + weapon->name.str());
}

const UnitDecour::WeaponEntry* WeaponCollection::FindWeapon(const string& name)
{
    const size_t slash = name.find('/');
    // "blades/Sword" and plain "Sword" both end up as "sword"; "blades/" leaves nothing and gives
    // null.
    string weapon(slash == string::npos ? name.c_str() : name.c_str() + slash + 1);
    if (weapon.empty())
        return nullptr;
    AsciiLower(&weapon);
    return UnitDecour::Find(eTag(weapon));
}

}  // namespace Game
