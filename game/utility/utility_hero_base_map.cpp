/*
 * Answers which unit type an upgraded one came from. Build walks the price lists of all shops and
 * files each unit upgrade under its target; BaseOf then looks in that map, so it finds nothing
 * until Build has run.
 */
#include "game/utility/utility_hero_base_map.h"

#include "game/entitytrading/entitytrading_shops.h"

namespace Game {

void HeroBaseMap::Build()
{
    // Emptied first, so a rebuild keeps no offers from an earlier one.
    bases_.clear();
    for (const Trading::Shop* shop : Trading::AllShops())
        for (const auto& commodity : shop->GetPriceList(Trading::kUnitUpgrade).Items())
            if (const auto* upgrade = dynamic_cast<const Trading::CommodityUnitUpgrade*>(commodity.get()))
                bases_[upgrade->target.Text()] = upgrade->base.Text();
}

string HeroBaseMap::BaseOf(const string& raw) const
{
    const auto found = bases_.find(raw);
    return found == bases_.end() ? string() : found->second;
}

HeroBaseMap& HeroBaseMap::Instance()
{
    static HeroBaseMap map;
    return map;
}

}  // namespace Game
