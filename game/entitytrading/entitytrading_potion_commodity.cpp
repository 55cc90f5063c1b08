// The potion offer.
#include "game/entitytrading/entitytrading_potion_commodity.h"

#include "base/console.h"
#include "game/entitytrading/internal/entitytrading_helper_entry.h"
#include "game/entitytrading/internal/entitytrading_invention_block.h"
#include "game/inventoryitems/inventoryitems_bottle_renamed.h"
#include "game/inventoryitems/inventoryitems_bottles_collection.h"
#include "io/sdl_reader.h"

namespace Game::Trading {

// Ties an offer to a bottle by name alone. IsValid looks the name up afresh on each call, and
// HandleEvent, for which the constructor registers, moves the name along when the bottle is
// renamed, so the offer does not lose it. The invention narrows both availability and the enabled
// state, and Store and Load share the same three keys.
GAME_COMMODITY_POOL(CommodityPotion, 24)

CommodityPotion::CommodityPotion() { SetHandler(BottleRenamed::kId); }

void CommodityPotion::RIX_Handle()
{
    potionName.Serve();
    if (ServingFileRequest())
        productionTime.Serve();
    cost.Serve();
    ServePrerequisites(invention);
    Commodity::RIX_Handle();
}

void CommodityPotion::GetRequirements(bool, CommodityRequirements&, const xEntity::eEntity*) const {}

bool CommodityPotion::IsValid() const
{
    // With no bottles collection at hand, every potion counts as invalid.
    const BottlesCollection* bottles = BottlesCollection::Get();
    return bottles && bottles->Find(potionName.value);
}

string CommodityPotion::GetValidationMessage() const
{
    // For an unknown "small_heal" the text is "Potion commodity validation fail! Bottle small_heal
    // not found!".
    return IsValid() ? string() : kMissing + potionName.value.str() + " not found!";
}

bool CommodityPotion::IsAvailable(bool forCurrentPlayer, const xEntity::eEntity* entity) const
{
    return Commodity::IsAvailable(forCurrentPlayer, entity) && invention.IsAllowed(forCurrentPlayer, entity);
}

// The item offers let the invention decide IsAvailable only; here it can also turn off an offer
// whose own flag is on.
bool CommodityPotion::IsEnabled(bool forCurrentPlayer) const
{
    return Commodity::IsEnabled(forCurrentPlayer) && invention.IsEnabled(forCurrentPlayer);
}

void CommodityPotion::Store(xIo::xSdl::eWriter& writer) const
{
    {
        // The block has to end before the next entries are written, or they would be nested inside
        // it and Load would not meet them at its level.
        xIo::xSdl::eWriter::eBlock block(writer, "potion_base");
        Commodity::Store(writer);
    }
    StoreInventionBlock(writer, invention);
    StoreHelperEntry(writer, "potion_name", potionName);
}

void CommodityPotion::Load(xIo::xSdl::eReader& reader)
{
    for (auto item = reader.begin(); item != reader.end(); ++item) {
        if (item.IsKey("potion_base"))
            Commodity::Load(reader);
        else if (!LoadInventionBlock(item, invention) && !LoadHelperEntry(item, "potion_name", potionName))
            SkipItem(item);
    }
}

void CommodityPotion::HandleEvent(eEvent& event)
{
    const auto* renamed = dynamic_cast<const BottleRenamed*>(event.Data());
    // Both the event id and the payload type must fit. The old name is then compared, because each
    // potion offer can hear of a rename that concerns another bottle.
    if (uint32_t(event) != BottleRenamed::kId || !renamed || renamed->oldName != potionName.value)
        return;
    potionName.value = renamed->newName;
    // Outside a mission the mark keeps its earlier value; it is not reset.
    if (IsMission())
        potionName.changed = true;
    // The old name is taken from the event, since potionName already holds the new one.
    xConsole::eWriter(0) << "Bottle " << renamed->oldName.str() << " was renamed. Commodity " << id.value.str()
                         << " changes reference to bottle " << renamed->newName.str() << xConsole::endl;
}

}  // namespace Game::Trading
