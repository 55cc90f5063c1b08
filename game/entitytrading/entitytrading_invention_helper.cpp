// The invention prerequisite.
#include "game/entitytrading/entitytrading_commodity_helpers.h"

#include "game/entitytrading/entitytrading_offers.h"
#include "game/entitytrading/internal/entitytrading_helper_entry.h"
#include "game/inventions/inventions_db.h"
#include "game/inventions/inventions_inventions.h"

namespace Game::Trading {

CommodityInventionHelper::CommodityInventionHelper()
    : invention("inevntion", string(), &TriggerSystem::GetInventions)
{
}

bool CommodityInventionHelper::IsAllowed(bool, const xEntity::eEntity* entity) const
{
    if (invention.value.empty())
        return true;
    const Inventions* inventions = Inventions::Get();
    return inventions && inventions->IsInvented(tag, entity);
}

bool CommodityInventionHelper::IsEnabled(bool forCurrentPlayer) const
{
    FoundOffers offers;
    FindInventionOffers(tag, offers);
    for (size_t i = 0; i < offers.count; ++i)
        if (!offers.entries[i].commodity->IsEnabled(forCurrentPlayer))
            return false;
    return true;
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
