// The lord offer: its price rule and the building's limit.
#include "game/entitytrading/entitytrading_lord_commodity.h"

#include "game/buildings/buildings_building.h"
#include "game/entitytrading/entitytrading_offers.h"
#include "game/entitytrading/internal/entitytrading_helper_entry.h"
#include "game/extenders/extenders_extender.h"
#include "game/units/units_unit.h"
#include "io/sdl_reader.h"

namespace Game::Trading {

// Prices a lord by how many came before and refuses a building that already holds enough of them.
// The price starts from GetPriceByRaw, so it depends on what the shops' unit lists offer at that
// moment. GetCost reads unitType and count, which nothing here fills in: the user of the offer
// sets them before asking.
GAME_COMMODITY_POOL(CommodityLord, 24)

CommodityLord::CommodityLord()
{
    productionTime.value = 10.0f;
    maxCount.value = 3;
    productionTime.changed = maxCount.changed = IsMission();
}

void CommodityLord::RIX_Handle()
{
    Commodity::RIX_Handle();
    productionTime.Serve();
    maxCount.Serve();
    c1.Serve();
    c2.Serve();
}

TreasureKeeper CommodityLord::GetCost(const KingdomDescriptor& kingdom, const xEntity::eEntity*) const
{
    // A type that no shop sells yields the zero keeper, and the lord then costs 0.
    const float unitPrice = GetPriceByRaw(unitType, kingdom).Get(0);
    // With both coefficients at 0.5 and a unit price of 200, count 1 gives 100, count 2 gives 150
    // and count 3 gives 200.
    return TreasureKeeper::Money((float(count - 1) * c2.value + 1.0f) * c1.value * unitPrice);
}

void CommodityLord::GetRequirements(bool forCurrentPlayer, CommodityRequirements& list,
                                    const xEntity::eEntity*) const
{
    // Clearing first keeps the result at one line even when the caller reuses a list.
    list.clear();
    AppendCostRequirement(forCurrentPlayer, list);
}

bool CommodityLord::IsAvailable(bool forCurrentPlayer, const xEntity::eEntity* entity) const
{
    // The limit applies to entities with a Building extender; others go straight to the base's
    // answer.
    if (const Building* building = Extender<Building>(entity)) {
        int32_t lords = 0;
        for (const xEntity::eEntity* member : building->Members()) {
            const Unit* unit = Extender<Unit>(member);
            // The increment runs only for a unit with a lord id, so with a limit of 3 the third
            // such member refuses at once. This tally is separate from the count field that sets
            // the price.
            if (unit && unit->HasLordId() && ++lords >= maxCount.value)
                return false;
        }
    }
    return Commodity::IsAvailable(forCurrentPlayer, entity);
}

void CommodityLord::Store(xIo::xSdl::eWriter& writer) const
{
    {
        xIo::xSdl::eWriter::eBlock block(writer, "lord_base");
        Commodity::Store(writer);
    }
    StoreHelperEntry(writer, "c1", c1);
    StoreHelperEntry(writer, "c2", c2);
}

void CommodityLord::Load(xIo::xSdl::eReader& reader)
{
    for (auto item = reader.begin(); item != reader.end(); ++item) {
        if (item.IsKey("lord_base"))
            Commodity::Load(reader);
        else if (!LoadHelperEntry(item, "c1", c1) && !LoadHelperEntry(item, "c2", c2))
            SkipItem(item);
    }
}

}  // namespace Game::Trading
