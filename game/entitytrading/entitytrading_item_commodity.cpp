// The item offers' shared shape: reflection, availability, stored form.
#include "game/entitytrading/entitytrading_item_commodities.h"

#include "game/entitytrading/internal/entitytrading_helper_entry.h"
#include "game/entitytrading/internal/entitytrading_invention_block.h"
#include "game/extenders/extenders_extender.h"
#include "io/sdl_reader.h"
#include "rix/param.h"

namespace Game::Trading {

// Carries the behaviour the item offers share, with every difference read from the form. Label and
// callback come from the parameter, not from form_, because form_ is declared after itemName and
// is not yet bound when itemName is built. Store and Load work on the same three entries, so a key
// changed in one must change in the other.
CommodityItemOffer::CommodityItemOffer(const ItemOfferForm& form)
    : itemName(form.label, eTag(), form.browse), form_(form)
{
}

void CommodityItemOffer::RIX_Handle()
{
    itemName.Serve();
    // GetProductionTime returns 0 whatever this holds, so outside file requests there is nothing
    // useful to show.
    if (ServingFileRequest())
        productionTime.Serve();
    cost.Serve();
    ServePrerequisites(invention);
    Commodity::RIX_Handle();
}

// The list is not cleared either, so lines already in it stay; CommodityLord clears it first.
void CommodityItemOffer::GetRequirements(bool, CommodityRequirements&, const xEntity::eEntity*) const {}

string CommodityItemOffer::GetValidationMessage() const
{
    return IsValid() ? string() : form_.missing + itemName.value.str() + " not found!";
}

bool CommodityItemOffer::IsAvailable(bool forCurrentPlayer, const xEntity::eEntity* entity) const
{
    return Commodity::IsAvailable(forCurrentPlayer, entity) && invention.IsAllowed(forCurrentPlayer, entity);
}

void CommodityItemOffer::Store(xIo::xSdl::eWriter& writer) const
{
    {
        // The inner scope ends the block before the invention and the name are written, which puts
        // them beside the base block, where Load looks for them.
        xIo::xSdl::eWriter::eBlock block(writer, form_.baseBlock);
        Commodity::Store(writer);
    }
    StoreInventionBlock(writer, invention);
    StoreHelperEntry(writer, form_.nameKey, itemName);
}

void CommodityItemOffer::Load(xIo::xSdl::eReader& reader)
{
    // Items are matched by key, so their order is free, and an entry that is absent leaves its
    // member as it was.
    for (auto item = reader.begin(); item != reader.end(); ++item) {
        if (item.IsKey(form_.baseBlock))
            Commodity::Load(reader);
        else if (!LoadInventionBlock(item, invention) && !LoadHelperEntry(item, form_.nameKey, itemName))
            SkipItem(item);
    }
}

}  // namespace Game::Trading
