// The armour offer.
#include "game/entitytrading/entitytrading_armour_commodity.h"

#include <exception>

#include "base/console.h"
#include "game/entitytrading/internal/entitytrading_helper_entry.h"
#include "game/entitytrading/internal/entitytrading_invention_block.h"
#include "game/inventoryitems/inventoryitems_armour_collection.h"
#include "io/sdl_reader.h"

namespace Game::Trading {

GAME_COMMODITY_POOL(CommodityArmour, 24)

CommodityArmour::CommodityArmour() : itemName("Armour", eTag(), &ArmourCollection::CollectNames) {}

void CommodityArmour::RIX_Handle()
{
    Commodity::RIX_Handle();
    itemName.Serve();
    // The production time is served for file requests only; the other fields are served for each
    // request.
    if (ServingFileRequest())
        productionTime.Serve();
    ServePrerequisites(invention);
}

TreasureKeeper CommodityArmour::GetCost(const KingdomDescriptor&, const xEntity::eEntity*) const
{
    // The price belongs to the armour grade alone, so neither the kingdom nor the entity changes
    // it. A name the collection does not know costs an empty treasure, after a console message.
    if (const UnitDecour::ArmourEntry* grade = ArmourCollection::FindGrade(itemName.value))
        return grade->price;
    xConsole::eWriter(3) << kNoCost << itemName.value.str() << xConsole::endl;
    return TreasureKeeper();
}

// Armour adds no requirements of its own, and the caller's object is left as it was passed.
void CommodityArmour::GetRequirements(bool, CommodityRequirements&, const xEntity::eEntity*) const {}

bool CommodityArmour::IsValid() const { return ArmourCollection::FindGrade(itemName.value) != nullptr; }

string CommodityArmour::GetValidationMessage() const
{
    return IsValid() ? string() : kMissing + itemName.value.str() + " not found!";
}

bool CommodityArmour::IsAvailable(bool forCurrentPlayer, const xEntity::eEntity* entity) const
{
    try {
        // The invention is asked first, and a refusal there skips the base check. A standard
        // exception from either becomes a console message and the answer false; IsEnabled has no
        // such catch and lets it through.
        return invention.IsAllowed(forCurrentPlayer, entity) && Commodity::IsAvailable(forCurrentPlayer, entity);
    } catch (const std::exception& error) {
        xConsole::eWriter(3) << error.what() << xConsole::endl;
        return false;
    }
}

bool CommodityArmour::IsEnabled(bool forCurrentPlayer) const
{
    return Commodity::IsEnabled(forCurrentPlayer) && invention.IsEnabled(forCurrentPlayer);
}

void CommodityArmour::Store(xIo::xSdl::eWriter& writer) const
{
    {
        // The braces end this block before the invention is written, so that the invention and the
        // name stand beside "armour_base" and not inside it. Load looks for the same keys.
        xIo::xSdl::eWriter::eBlock block(writer, "armour_base");
        Commodity::Store(writer);
    }
    StoreInventionBlock(writer, invention);
    StoreHelperEntry(writer, "armour_name", itemName);
}

void CommodityArmour::Load(xIo::xSdl::eReader& reader)
{
    // The keys are matched one by one, so their order in the file is free. A key that is absent
    // leaves its member unchanged.
    for (auto item = reader.begin(); item != reader.end(); ++item) {
        // The base reads its own block from the same reader. For other keys the two helpers are
        // tried in turn until one takes the item, and an item that neither takes is skipped.
        if (item.IsKey("armour_base"))
            Commodity::Load(reader);
        else if (!LoadInventionBlock(item, invention) && !LoadHelperEntry(item, "armour_name", itemName))
            SkipItem(item);
    }
}

}  // namespace Game::Trading
