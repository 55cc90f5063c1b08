// The prerequisites on the kingdom's buildings: heroes living in them, and
// buildings of given kinds.
#include "game/buildings/buildings_observer.h"
#include "game/diplomacy/diplomacy_entity_nationality.h"
#include "game/entitytrading/entitytrading_commodity_helpers.h"
#include "game/entitytrading/internal/entitytrading_buyer_kingdom.h"
#include "game/entitytrading/internal/entitytrading_helper_entry.h"
#include "game/extenders/extenders_extender.h"
#include "game/extenders/extenders_home.h"
#include "game/units/units_entity_classes.h"

namespace Game::Trading {

// Checks purchase conditions that rest on a kingdom's buildings: how many heroes live in them, and
// a text condition on building kinds. For the heroes, IsAllowed resolves the buyer to a kingdom
// and counts through its homes, and FillRequirement puts that same answer into a record. The
// building condition is held twice, as text in buildings and inside prerequisite, so loading and
// editing both end in Feed, which brings the second in line with the first.
bool CommodityHeroesHelper::IsAllowed(bool forCurrentPlayer, const xEntity::eEntity* entity) const
{
    // With neither an entity nor the current player asked for, there is no buyer to check.
    if (!entity && !forCurrentPlayer)
        return false;
    const BuyerKingdom buyer = FindBuyerKingdom(entity);
    // This arises only for a null entity while no player is current; the condition then does not
    // apply and the answer is yes.
    if (buyer.noPlayer)
        return true;
    BuildingObserver* observer = BuildingObserver::SE_Find();
    if (!buyer.kingdom || !observer)
        return false;
    const eTag& kingdom = buyer.kingdom->Descriptor().tag;
    int32_t heroes = 0;
    for (const xEntity::eEntity* building : observer->Buildings()) {
        const EntityNationality* nation = Extender<EntityNationality>(building);
        // Tags are compared, so a building without nationality or of another kingdom adds nothing.
        if (!nation || nation->FatherLand().tag != kingdom)
            continue;
        if (const Home* home = Extender<Home>(building))
            for (const xEntity::eEntity* unit : home->Inhabitants())
                heroes += EntityClasses::IsHero(unit) ? 1 : 0;
        // Tested after each building of the kingdom, so the search ends early: with a count of 3
        // and homes holding 2, 1 and 4 heroes, the third is not visited. A kingdom without
        // buildings never gets here and is refused, even for a count of 0.
        if (heroes >= count.value)
            return true;
    }
    return false;
}

bool CommodityHeroesHelper::FillRequirement(bool forCurrentPlayer, const xEntity::eEntity* entity,
                                            CommodityRequirement& record) const
{
    record.type = CommodityRequirement::kHeroes;
    record.value = float(count.value);
    // The record and the return value share this one answer, so the list shown and the purchase
    // check cannot disagree.
    record.satisfied = IsAllowed(forCurrentPlayer, entity);
    return record.satisfied;
}

bool CommodityHeroesHelper::LoadIt(xIo::xSdl::eReaderIterator& item) { return LoadHelperEntry(item, kKey, count); }

void CommodityHeroesHelper::Store(xIo::xSdl::eWriter& writer) const { StoreHelperEntry(writer, kKey, count); }

bool CommodityBuildingHelper::LoadIt(xIo::xSdl::eReaderIterator& item)
{
    if (!LoadHelperEntry(item, kKey, buildings))
        return false;
    // Reached only when the entry was read; otherwise the prerequisite keeps its earlier text.
    Feed();
    return true;
}

void CommodityBuildingHelper::Store(xIo::xSdl::eWriter& writer) const { StoreHelperEntry(writer, kKey, buildings); }

void CommodityBuildingHelper::RIX_Handle()
{
    buildings.Serve();
    // Has to follow Serve, so that a text changed there reaches the prerequisite in the same pass.
    Feed();
}

// Only a changed text is handed on, so that a bad word is reported once.
void CommodityBuildingHelper::Feed()
{
    if (buildings.value != prerequisite.Text())
        prerequisite.SetText(buildings.value);
}

}  // namespace Game::Trading
