// The rest offer: its time, the payer's answers and the healing.
#include "game/entitytrading/entitytrading_rest_commodity.h"

#include <algorithm>

#include "game/entitytrading/entitytrading_trade_codes.h"
#include "game/entitytrading/internal/entitytrading_helper_entry.h"
#include "game/extenders/extenders_extender.h"
#include "game/extenders/extenders_health.h"
#include "game/stdlib/stdlib_report.h"
#include "io/sdl_reader.h"
#include "loombase/quant.h"

namespace Game::Trading {

// Keeps the offer's two times and turns them into an order's length and the payer's healing.
// OnOrderQueued stores the payer's answers in canHeal and canRest; GetProductionTime reads both,
// and OnProgress relies on canHeal and that production time. The answers belong to the last payer
// asked, and Store writes only the base and the two times, not the answers.
GAME_COMMODITY_POOL(CommodityRest, 24)

void CommodityRest::RIX_Handle()
{
    Commodity::RIX_Handle();
    cost.Serve();
    healingTime.Serve();
    restingTime.Serve();
}

float CommodityRest::TimeFor(bool heal, bool rest) const
{
    if (heal && rest)
        return std::max(restingTime.value, healingTime.value);
    return heal ? healingTime.value : restingTime.value;
}

void CommodityRest::GetRequirements(bool, CommodityRequirements&, const xEntity::eEntity*) const {}

void CommodityRest::OnOrderQueued(xEntity::eEntity* payer, xEntity::eEntity*)
{
    if (!payer)
        return;
    NC_RestQuery query;
    // Both answers start at 1, so a payer that leaves the query untouched counts as able to heal
    // and to rest.
    query.first = 1;
    query.second = 1;
    query.Send(payer);
    canHeal = query.first != 0;
    canRest = query.second != 0;
    if (!canHeal && !canRest)
        ReportError(kIncorrectInitWhere, kIncorrectInit);
}

void CommodityRest::OnProgress(xEntity::eEntity* payer, float progress)
{
    if (!payer || !canHeal)
        return;
    // Progress is a share of the whole order: with healing 20, resting 30 and both answers true,
    // 0.5 means 15 elapsed and still heals, while 0.7 means 21 and adds nothing.
    const float elapsed = GetProductionTime() * progress;
    Health* health = Extender<Health>(payer);
    // The lower bound keeps a healing time of zero out of the division below.
    if (!health || !(healingTime.value >= elapsed) || !(healingTime.value > 0.00001f))
        return;
    Utility::ValueBounds<float> value = health->Value();
    // A maximum of 200 over a healing time of 20 gives 10 per unit of time, so a step of 0.1 adds
    // 1.
    value += health->Max() / healingTime.value * eQuantImpl::delta;
    health->SetValue(value, false);
}

void CommodityRest::Store(xIo::xSdl::eWriter& writer) const
{
    {
        xIo::xSdl::eWriter::eBlock block(writer, "rest_base");
        Commodity::Store(writer);
    }
    StoreHelperEntry(writer, "healing_time", healingTime);
    StoreHelperEntry(writer, "resting_time", restingTime);
}

void CommodityRest::Load(xIo::xSdl::eReader& reader)
{
    for (auto item = reader.begin(); item != reader.end(); ++item) {
        if (item.IsKey("rest_base"))
            Commodity::Load(reader);
        else if (!LoadHelperEntry(item, "healing_time", healingTime) &&
                 !LoadHelperEntry(item, "resting_time", restingTime))
            SkipItem(item);
    }
}

}  // namespace Game::Trading
