// The seller's editor functions: a test order of the first temporary
// action, and console listings of the shop's goods and the allowed lists.
#include <typeinfo>

#include "base/console.h"
#include "game/entitytrading/entitytrading_entity_seller.h"
#include "game/entitytrading/entitytrading_service_callbacks.h"
#include "game/utility/utility_rix.h"
#include "rix/param.h"
#include "rix/serve_param.h"
#include "scene/entity/entity.h"

namespace Game::Trading {
namespace {

// Answers the editor's function requests for a seller, with a test order or with lines on the
// console. RIX_Handle lets the base class go first, then offers each function as a parameter step
// paired with an action. The allowed listings print placed_ as it stands, while the test order
// reads its list through GetOrders, which may rebuild it. The kind picked by name stays in
// editorKind_ between requests.
void KindChoices(xRix::eBrowseItems& items, const void*, xRix::eGetItemsReason)
{
    items.items.clear();
    for (int32_t kind = 0; kind < int32_t(kCommodityKinds); ++kind)
        items.items.emplace_back(KindName(kind));
}

void ListAllowed(const std::vector<Commodity*>& list)
{
    for (const Commodity* commodity : list)
        xConsole::eWriter(0) << "Commodity allowed : " << commodity->id.value.str() << xConsole::endl;
}

// The type void tells the request that these functions return no value.
constexpr const std::type_info* kNoAnswer = &typeid(void);

}  // namespace

void EntitySeller::TestTemporaryActions()
{
    const std::vector<Commodity*>& actions = GetOrders(kTemporaryAction, false);
    // Nothing to order without an action on offer.
    if (actions.empty())
        return;
    TreasureKeeper purse = TreasureKeeper::Infinite();
    // Orders the first action in the shop's order, with no buyer, so the price is the one asked
    // without a buyer.
    MakeTradeOrder(actions.front()->id.value, kTemporaryAction, purse, BuyTemporaryActionOrderCallback(Owner()),
                   nullptr);
}

void EntitySeller::EnumCommodities() const
{
    const string raw = Owner() ? Owner()->RawId().Text() : string();
    xConsole::eWriter(0) << "++++++++++++++++++++++++" << "Goods for " << raw << " ++++++++++++++++++++++++++++++"
                         << xConsole::endl;
    const Shop* shop = GetShop();
    for (int32_t kind = 0; kind < kPlacedTypes; ++kind) {
        xConsole::eWriter(0) << "Commodity group " << KindName(kind) << xConsole::endl;
        // Without a shop the group headings are still printed, each with nothing beneath it.
        if (!shop)
            continue;
        for (const auto& commodity : shop->GetPriceList(kind).Items())
            xConsole::eWriter(0) << "Id: " << commodity->id.value.str() << ". Description: "
                                 << "null commodity description" << xConsole::endl;
    }
}

void EntitySeller::EnumAllowed(CommodityKind type) const
{
    // Reads the list without a rebuild, so it can be empty or out of date while the kind is dirty.
    if (type >= 0 && type < kPlacedTypes)
        ListAllowed(placed_[size_t(type)]);
}

void EntitySeller::RIX_Handle()
{
    eExtender::RIX_Handle();
    // The functions below are offered only to function requests; other requests end after the base
    // class.
    if (!Utility::RixIsFunctionRequest())
        return;
    Utility::RixFunction("Test temporary actions", kNoAnswer, [] {}, [this] { TestTemporaryActions(); });
    Utility::RixFunction("Enum commodities", kNoAnswer, [] {}, [this] { EnumCommodities(); });
    Utility::RixFunction(
        "Enum allowed commodities", kNoAnswer,
        [this] {
            static const xRix::eValueInfo kinds = xRix::MakeSelectInfo(&KindChoices, nullptr);
            string name = KindName(editorKind_);
            // The name is turned back into a kind only when the request changed it. A name that
            // matches no kind gives a negative number and leaves the earlier choice in place.
            if (xRix::Param("Commodity type", name, &kinds) & xRix::eServeChanged)
                if (const int32_t kind = KindFromName(name); kind >= 0)
                    editorKind_ = CommodityKind(kind);
        },
        [this] { EnumAllowed(editorKind_); });
    Utility::RixFunction("Enum all allowed commodities", kNoAnswer, [] {}, [this] {
        for (int32_t kind = 0; kind < kPlacedTypes; ++kind)
            EnumAllowed(CommodityKind(kind));
    });
}

}  // namespace Game::Trading
