// The shop type selector's reflection.
#include "game/entitytrading/entitytrading_shop_type_selector.h"

#include "game/entitytrading/entitytrading_commodity_kind.h"
#include "game/entitytrading/entitytrading_shops.h"
#include "game/entitytrading/entitytrading_shops_scene.h"
#include "rix/param.h"
#include "rix/serve_param.h"

namespace Game::Trading {
namespace {

// The kind names in the name table's order.
void KindRows(xRix::eBrowseItems& items, const void*, xRix::eGetItemsReason)
{
    items.items.clear();
    // Rows follow KindAtRow, so a chosen row number can be turned back into a kind by the same
    // function.
    for (int32_t row = 0; row < int32_t(kCommodityKinds); ++row)
        items.items.emplace_back(KindName(KindAtRow(row)));
}

}  // namespace

void ShopTypeSelector::RIX_Handle()
{
    // This must come before currentKind changes: it still addresses the list being left, which
    // would otherwise keep its options off after a mission's view.
    if (shop)
        shop->SetCurrentListOptions(true);
    static const xRix::eValueInfo kinds = xRix::MakeSelectInfoEx(&KindRows, nullptr);
    int32_t row = RowOfKind(kind);
    if (xRix::Param("shop type", row, &kinds) & xRix::eServeChanged)
        if (const int32_t chosen = KindAtRow(row); chosen >= 0)
            kind = chosen;
    if (!shop)
        return;
    shop->currentKind = kind;
    const Shops* shops = Shops::SE_Find();
    // When no catalogue is found, the settings count as global and the options stay on.
    shop->SetCurrentListOptions(!(shops && shops->IsMission()));
}

}  // namespace Game::Trading
