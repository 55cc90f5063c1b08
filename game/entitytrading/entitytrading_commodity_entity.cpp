// The entity offers' parameters, stored form and guild limit; the unit offer.
#include "game/entitytrading/entitytrading_commodity_entity.h"

#include "game/entitytrading/internal/entitytrading_helper_entry.h"
#include "game/extenders/extenders_extender.h"
#include "game/utility/utility_browse.h"
#include "io/sdl_reader.h"

namespace Game::Trading {

// Ties an offer to the raw id named by its text. Reflection and a file load turn the text into
// rawId and then tell the derived kind through OnEntitySet, while SetEntity goes from id to text
// and calls no hook. Reflection also feeds the guild limit, which IsAvailable and the limit line
// ask.
CommodityEntity::CommodityEntity(Browse browse) : entity("Entity", string(), browse), browse(browse) {}

void CommodityEntity::RIX_Handle()
{
    Commodity::RIX_Handle();
    cost.Serve();
    // Clearing the mark first lets it show afterwards whether this request changed the text; the
    // earlier mark is then put back. A text marked before and left alone now gives setNow false,
    // so OnEntitySet is not called, yet changed ends up true again.
    const bool wasChanged = entity.changed;
    entity.changed = false;
    entity.Serve();
    const bool setNow = entity.changed;
    entity.changed = entity.changed || wasChanged;
    // Done on each call, changed or not, and before OnEntitySet, so the hook finds rawId and the
    // limit's raw already matching the text.
    rawId = xEntity::xRaw::eId(entity.value);
    guildLimit.raw = rawId.Text();
    if (setNow)
        OnEntitySet(entity);
    maxCount.Serve();
    // Copied after the serve, so a count set by this request applies at once.
    guildLimit.max_count = float(maxCount.value);
}

bool CommodityEntity::IsAvailable(bool forCurrentPlayer, const xEntity::eEntity* buyer) const
{
    return guildLimit.IsSatisfied(forCurrentPlayer, buyer) && Commodity::IsAvailable(forCurrentPlayer, buyer);
}

void CommodityEntity::Store(xIo::xSdl::eWriter& writer) const
{
    {
        // The inner scope ends the block before entity_raw is written, which leaves the two side
        // by side as Load expects them.
        xIo::xSdl::eWriter::eBlock block(writer, "entity_base");
        Commodity::Store(writer);
    }
    StoreHelperEntry(writer, "entity_raw", entity);
}

void CommodityEntity::Load(xIo::xSdl::eReader& reader)
{
    bool loaded = false;
    for (auto item = reader.begin(); item != reader.end(); ++item) {
        if (item.IsKey("entity_base")) {
            // The qualified name matters: a plain Load would call this override again instead of
            // reading the base's five entries.
            Commodity::Load(reader);
        } else if (LoadHelperEntry(item, "entity_raw", entity)) {
            loaded = true;
        } else {
            SkipItem(item);
        }
    }
    // Without an entity_raw entry rawId stays as it was and the hook is not called.
    if (!loaded)
        return;
    rawId = xEntity::xRaw::eId(entity.value);
    OnEntitySet(entity);
}

void CommodityEntity::OnEntitySet(CommodityParam<string>&) {}

void CommodityEntity::FillGuildLimitRequirement(bool forCurrentPlayer, CommodityRequirement& record,
                                                const xEntity::eEntity* buyer) const
{
    record.type = CommodityRequirement::kGuildLimit;
    record.value = float(maxCount.value);
    record.satisfied = guildLimit.IsSatisfied(forCurrentPlayer, buyer);
}

void CommodityEntity::SetCostAndLimitRequirements(bool forCurrentPlayer, CommodityRequirements& list,
                                                  const xEntity::eEntity* buyer) const
{
    // Clearing first keeps repeated calls from piling up lines. The cost line is then filled from
    // the flag alone, while the limit line also gets the buyer.
    list.clear();
    AppendCostRequirement(forCurrentPlayer, list);
    CommodityRequirement limit;
    FillGuildLimitRequirement(forCurrentPlayer, limit, buyer);
    list.TryPushBack(limit);
}

void CommodityEntity::SetEntity(const xEntity::xRaw::eId& raw)
{
    entity.value = raw.Text();
    rawId = raw;
}

GAME_COMMODITY_POOL(CommodityUnit, 24)

CommodityUnit::CommodityUnit(const xEntity::xRaw::eId& unit, int kind) : CommodityEntity(&Utility::GetRawUnits), kind(kind)
{
    SetEntity(unit);
}

void CommodityUnit::GetRequirements(bool forCurrentPlayer, CommodityRequirements& list,
                                    const xEntity::eEntity* buyer) const
{
    SetCostAndLimitRequirements(forCurrentPlayer, list, buyer);
}

}  // namespace Game::Trading
