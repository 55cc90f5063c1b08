// The building commodity's answers and its look-up in the shops.
#include "game/entitytrading/entitytrading_building_commodity.h"

#include "game/buildings/buildings_upgrades.h"
#include "game/entitytrading/entitytrading_shops.h"
#include "game/extenders/extenders_extender.h"
#include "game/utility/utility_browse.h"
#include "scene/entity/entity.h"

namespace Game::Trading {

GAME_COMMODITY_POOL(CommodityBuilding, 24)

CommodityBuilding::CommodityBuilding(const xEntity::xRaw::eId& building, int32_t maxUpgrade)
    : CommodityEntity(&Utility::GetRawBuildings), maxUpgrade(maxUpgrade)
{
    SetEntity(building);
    SetHandler(EVENT_UPGRADE_ALLOWED);
    SetHandler(EVENT_LEVEL_PREREQUISITES);
}

void CommodityBuilding::GetRequirements(bool forCurrentPlayer, CommodityRequirements& list,
                                        const xEntity::eEntity* entity) const
{
    SetCostAndLimitRequirements(forCurrentPlayer, list, entity);
}

void CommodityBuilding::HandleEvent(eEvent& event)
{
    if (event == EVENT_UPGRADE_ALLOWED) {
        const auto* data = dynamic_cast<const UpgradeAllowed*>(event.Data());
        if (!data || !data->owner || !(data->owner->RawId() == rawId))
            return;
        const Upgrades* upgrades = Extender<Upgrades>(data->owner);
        const int32_t next = upgrades ? upgrades->currentupgrade + 1 : 1;
        if (!available || next > maxUpgrade)
            data->ok = false;
    } else if (event == EVENT_LEVEL_PREREQUISITES) {
        const auto* data = dynamic_cast<const LevelPrerequisitesAsked*>(event.Data());
        if (!data || !data->owner || !data->prerequisites || !(data->owner->RawId() == rawId))
            return;
        if (data->level >= 0 && size_t(data->level) < levels.size())
            *data->prerequisites = levels[size_t(data->level)];
    }
}

size_t FindBuildingCommodities(const xEntity::xRaw::eId& raw, CommodityBuilding* (&found)[kBuildingCommoditiesMax])
{
    size_t count = 0;
    for (Shop* shop : AllShops()) {
        for (const auto& commodity : shop->GetPriceList(kBuildings).Items()) {
            auto* offered = CommodityCast<CommodityBuilding>(commodity.get());
            if (!offered || !(offered->rawId == raw))
                continue;
            found[count++] = offered;
            if (count == kBuildingCommoditiesMax)
                return count;
        }
    }
    return count;
}

}  // namespace Game::Trading
