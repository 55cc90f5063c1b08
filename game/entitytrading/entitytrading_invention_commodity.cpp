// The invention offer.
#include "game/entitytrading/entitytrading_invention_commodity.h"

#include <exception>

#include "base/console.h"
#include "game/buildings/buildings_building.h"
#include "game/extenders/extenders_extender.h"
#include "game/inventions/inventions_db.h"
#include "game/inventions/inventions_inventions.h"

namespace Game::Trading {
namespace {

Building* BuildingOf(const xEntity::eEntity* entity) { return entity ? Extender<Building>(entity) : nullptr; }

}  // namespace

GAME_COMMODITY_POOL(CommodityInvention, 32)

void CommodityInvention::GetRequirements(bool forCurrentPlayer, CommodityRequirements& list,
                                         const xEntity::eEntity*) const
{
    AppendCostRequirement(forCurrentPlayer, list);
}

void CommodityInvention::RIX_Handle()
{
    Commodity::RIX_Handle();
    inventionId.Serve();
}

float CommodityInvention::GetProductionTime() const
{
    const InventionInfo* record = FindInvention(inventionId.value);
    return record ? record->time : 0.0f;
}

TreasureKeeper CommodityInvention::GetCost(const KingdomDescriptor&, const xEntity::eEntity*) const
{
    const InventionInfo* record = FindInvention(inventionId.value);
    return record ? TreasureKeeper(record->cost) : TreasureKeeper::Zero();
}

bool CommodityInvention::IsAvailable(bool, const xEntity::eEntity* entity) const
{
    const Inventions* inventions = Inventions::Get();
    return inventions && inventions->CanInvent(inventionId.value, BuildingOf(entity), TreasureKeeper::Infinite());
}

void CommodityInvention::OnOrderQueued(xEntity::eEntity*, xEntity::eEntity* seller)
{
    if (BuildingOf(seller))
        ownerBuilding = seller;
}

void CommodityInvention::OnOrderStarted(xEntity::eEntity*, xEntity::eEntity* seller)
{
    Building* building = BuildingOf(seller);
    if (!building) {
        ownerBuilding = nullptr;
        return;
    }
    ownerBuilding = seller;
    try {
        if (Inventions* inventions = Inventions::Get())
            inventions->Invent(inventionId.value, building);
    } catch (const std::exception& error) {
        xConsole::eWriter(3) << kStartFailed << error.what() << xConsole::endl;
    }
}

void CommodityInvention::OnOrderCancelled()
{
    Building* building = BuildingOf(ownerBuilding.Get());
    Inventions* inventions = Inventions::Get();
    if (building && inventions)
        inventions->Cancel(inventionId.value, building);
}

}  // namespace Game::Trading
