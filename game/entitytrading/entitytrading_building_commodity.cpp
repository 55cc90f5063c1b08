// The building commodity's answers and its look-up in the shops.
#include "game/entitytrading/entitytrading_building_commodity.h"

#include "game/buildings/buildings_observer.h"
#include "game/buildings/buildings_upgrades.h"
#include "game/entitytrading/entitytrading_shops.h"
#include "game/extenders/extenders_extender.h"
#include "game/utility/utility_browse.h"
#include "scene/entity/entity.h"

namespace Game::Trading {

// Prices a building offer and answers two events about buildings of its kind. The constructor ties
// the offer to one raw building id and registers for both events. HandleEvent then compares the
// asking building's raw id with rawId, so an event about another kind passes with its data
// untouched. GetCost works apart from the events, growing cost.value by what the kingdom already
// has.
GAME_COMMODITY_POOL(CommodityBuilding, 24)

CommodityBuilding::CommodityBuilding(const xEntity::xRaw::eId& building, int32_t maxUpgrade)
    : CommodityEntity(&Utility::GetRawBuildings), maxUpgrade(maxUpgrade)
{
    SetEntity(building);
    SetHandler(EVENT_UPGRADE_ALLOWED);
    SetHandler(EVENT_LEVEL_PREREQUISITES);
}

float CommodityBuilding::costChangeCoefficient = 1.0f;

TreasureKeeper CommodityBuilding::GetCost(const KingdomDescriptor& kingdom, const xEntity::eEntity*) const
{
    TreasureKeeper price = cost.value;
    const BuildingObserver* observer = BuildingObserver::Get();
    // Without an observer the count is 0, and the price is just the rounded base cost.
    const unsigned standing = observer ? observer->CountBuildings(rawId, kingdom, false) : 0;
    // The growth compounds, as each round adds a share of the already grown price. With a
    // coefficient of 4 and two buildings standing, 100 becomes 125, then 156.25, and is rounded to
    // 160.
    for (unsigned i = 0; i < standing; ++i)
        price.Add(price * (1.0f / costChangeCoefficient));
    return price.RoundedTo(10.0f);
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
        // A building without the Upgrades extender counts as asking for upgrade 1. With maxUpgrade
        // 2, a currentupgrade of 1 asks for 2 and passes, while 2 asks for 3 and is refused.
        const int32_t next = upgrades ? upgrades->currentupgrade + 1 : 1;
        // The flag is only cleared here, never set, so a refusal already in the event stands.
        if (!available || next > maxUpgrade)
            data->ok = false;
    } else if (event == EVENT_LEVEL_PREREQUISITES) {
        const auto* data = dynamic_cast<const LevelPrerequisitesAsked*>(event.Data());
        if (!data || !data->owner || !data->prerequisites || !(data->owner->RawId() == rawId))
            return;
        // The sign is tested before the cast, since a negative level would turn into a huge index.
        // A level outside the list leaves the asker's object as it was.
        if (data->level >= 0 && size_t(data->level) < levels.size())
            *data->prerequisites = levels[size_t(data->level)];
    }
}

}  // namespace Game::Trading
