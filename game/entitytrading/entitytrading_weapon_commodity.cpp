// The weapon offer.
#include "game/entitytrading/entitytrading_weapon_commodity.h"

#include <exception>

#include "base/console.h"
#include "game/entitytrading/internal/entitytrading_helper_entry.h"
#include "game/entitytrading/internal/entitytrading_invention_block.h"
#include "game/inventoryitems/inventoryitems_weapon_collection.h"
#include "io/sdl_reader.h"

namespace Game::Trading {

// Offers a weapon by name, looking it up in WeaponCollection whenever the price or validity is
// asked for, so no pointer to an entry is kept. The invention prerequisites are combined with the
// base offer's own checks for both availability and enabling. Store and Load mirror each other:
// the base offer in a block of its own, then the invention block and the weapon name.
GAME_COMMODITY_POOL(CommodityWeapon, 24)

CommodityWeapon::CommodityWeapon() : weaponName("Weapon", eTag(), &WeaponCollection::CollectNames)
{
    isEnabled.value = false;
    isEnabled.changed = IsMission();
}

void CommodityWeapon::RIX_Handle()
{
    Commodity::RIX_Handle();
    weaponName.Serve();
    // The production time is served for file requests only, so other reflection requests don't get
    // it from here.
    if (ServingFileRequest())
        productionTime.Serve();
    ServePrerequisites(invention);
}

TreasureKeeper CommodityWeapon::GetCost(const KingdomDescriptor&, const xEntity::eEntity*) const
{
    // The entry's price is returned as a copy. An unknown name is logged and gives a keeper with
    // no kind in use; IsValid does the same lookup.
    if (const UnitDecour::WeaponEntry* weapon = WeaponCollection::FindWeapon(weaponName.value.str()))
        return weapon->price;
    xConsole::eWriter(3) << kNoCost << weaponName.value.str() << xConsole::endl;
    return TreasureKeeper();
}

void CommodityWeapon::GetRequirements(bool, CommodityRequirements&, const xEntity::eEntity*) const {}

bool CommodityWeapon::IsValid() const { return WeaponCollection::FindWeapon(weaponName.value.str()) != nullptr; }

string CommodityWeapon::GetValidationMessage() const
{
    return IsValid() ? string() : kMissing + weaponName.value.str() + " not found!";
}

bool CommodityWeapon::IsAvailable(bool forCurrentPlayer, const xEntity::eEntity* entity) const
{
    try {
        // The prerequisites come first, and the base check runs only when they allow the offer. A
        // standard exception from either is logged and counts as not available.
        return invention.IsAllowed(forCurrentPlayer, entity) && Commodity::IsAvailable(forCurrentPlayer, entity);
    } catch (const std::exception& error) {
        xConsole::eWriter(3) << error.what() << xConsole::endl;
        return false;
    }
}

bool CommodityWeapon::IsEnabled(bool forCurrentPlayer) const
{
    return Commodity::IsEnabled(forCurrentPlayer) && invention.IsEnabled(forCurrentPlayer);
}

void CommodityWeapon::Store(xIo::xSdl::eWriter& writer) const
{
    {
        // The inner scope ends the base block before the invention block is written, keeping the
        // base offer's items apart from this class's own.
        xIo::xSdl::eWriter::eBlock block(writer, "weapon_base");
        Commodity::Store(writer);
    }
    StoreInventionBlock(writer, invention);
    StoreHelperEntry(writer, "weapon_name", weaponName);
}

void CommodityWeapon::Load(xIo::xSdl::eReader& reader)
{
    for (auto item = reader.begin(); item != reader.end(); ++item) {
        // The base offer reads its nested block from the reader itself. The other two loaders
        // return whether they took the item, and one that neither takes is skipped.
        if (item.IsKey("weapon_base"))
            Commodity::Load(reader);
        else if (!LoadInventionBlock(item, invention) && !LoadHelperEntry(item, "weapon_name", weaponName))
            SkipItem(item);
    }
}

}  // namespace Game::Trading
