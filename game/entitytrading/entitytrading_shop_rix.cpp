// A shop in the reflection: its building type, and to the file requests
// its fifteen lists.
#include "game/entitytrading/entitytrading_commodity_param.h"
#include "game/entitytrading/entitytrading_shops.h"
#include "game/entitytrading/internal/entitytrading_price_list_vector.h"
#include "rix/context.h"
#include "rix/param.h"
#include "rix/request.h"
#include "rix/serve_param.h"

namespace Game::Trading {

// Shows a shop to the reflection under its tag. The building type is served to any request, the
// price lists only to file requests, where each kind gets a level of its own.
const char* Shop::RIX_Name() const { return Tag().c_str(); }

void Shop::RIX_Handle()
{
    string text = rawId.Text();
    // The text is a copy; only a reported change goes back, through SetRawId.
    if (xRix::Param("entity_id", text) & xRix::eServeChanged)
        SetRawId(text);
    if (!ServingFileRequest())
        return;
    const bool storing = xRix::eContext::current->request->Kind() == xRix::xRequest::eKindStoreAll;
    for (int32_t kind = 0; kind < int32_t(kCommodityKinds); ++kind) {
        // A kind whose level does not open is passed over, without a SublevelEnd.
        if (!xRix::SublevelBegin(KindName(kind)))
            continue;
        Internal::PriceListVector(GetPriceList(kind)).RIX_Handle();
        xRix::SublevelEnd();
        // Only storing validates, and invalid commodities are reported but still written.
        if (storing)
            ValidatePriceList(kind);
    }
}

}  // namespace Game::Trading
