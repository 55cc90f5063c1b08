// The invention prerequisite.
#include "game/entitytrading/entitytrading_commodity_helpers.h"

#include "game/entitytrading/entitytrading_offers.h"
#include "game/entitytrading/internal/entitytrading_helper_entry.h"
#include "game/entitytrading/internal/entitytrading_invention_offers.h"
#include "game/inventions/inventions_db.h"
#include "game/inventions/inventions_inventions.h"

namespace Game::Trading {

// Makes one invention a condition of an offer: IsAllowed asks whether it has been invented,
// IsEnabled whether the offers of it are enabled. The invention's name is what is edited and
// stored, while the lookups use tag, so Retag must follow each change of the name, as it does
// after loading and serving.
CommodityInventionHelper::CommodityInventionHelper()
    : invention("inevntion", string(), &TriggerSystem::GetInventions)
{
}

bool CommodityInventionHelper::IsAllowed(bool, const xEntity::eEntity* entity) const
{
    // An empty name means no condition, and passes even when there is no Inventions object.
    if (invention.value.empty())
        return true;
    const Inventions* inventions = Inventions::Get();
    return inventions && inventions->IsInvented(tag, entity);
}

bool CommodityInventionHelper::IsEnabled(bool forCurrentPlayer) const
{
    // The offers as FindInventionOffers holds them, the first four, asked
    // in turn as they are found.
    size_t read = 0;
    // Stays true when no offer is found. Otherwise the first disabled offer ends the walk with
    // false.
    bool enabled = true;
    Internal::ForEachInventionOffer(tag, [&](const CommodityInvention& offer) {
        enabled = offer.IsEnabled(forCurrentPlayer);
        return enabled && ++read < FoundOffers::kCapacity;
    });
    return enabled;
}

bool CommodityInventionHelper::FillRequirement(bool forCurrentPlayer, const xEntity::eEntity* entity,
                                               CommodityRequirement& record) const
{
    record.type = CommodityRequirement::kInvention;
    record.text = invention.value;
    record.satisfied = IsAllowed(forCurrentPlayer, entity);
    return record.satisfied;
}

bool CommodityInventionHelper::LoadIt(xIo::xSdl::eReaderIterator& item)
{
    // False tells the caller that the item belongs to another key; the name and tag are then left
    // alone.
    if (!LoadHelperEntry(item, kKey, invention))
        return false;
    Retag();
    return true;
}

void CommodityInventionHelper::Store(xIo::xSdl::eWriter& writer) const { StoreHelperEntry(writer, kKey, invention); }

void CommodityInventionHelper::RIX_Handle()
{
    invention.Serve();
    Retag();
}

void CommodityInventionHelper::Retag() { tag = invention.value.empty() ? eTag() : eTag(invention.value); }

}  // namespace Game::Trading
