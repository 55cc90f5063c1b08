// The callbacks' buyer link and its "owner" block.
#include "game/entitytrading/entitytrading_trade_order_callback.h"

#include "game/extenders/extenders_extender.h"
#include "game/utility/utility_entity_id.h"
#include "io/sdl_iterator.h"
#include "io/sdl_reader.h"
#include "io/sdl_writer.h"
#include "scene/entity/entity.h"
#include "scene/entity/entity_api.h"
#include "game/utility/utility_stored_entity.h"

template <>
Utility::ObjectFactory<Game::Trading::TradeOrderCallback, string>*
    Utility::ObjectFactory<Game::Trading::TradeOrderCallback, string>::instance = nullptr;

namespace Game::Trading {

TradeOrderCallback::TradeOrderCallback(xEntity::eEntity* buyer) : buyer_(buyer) {}

TradeOrderCallback::TradeOrderCallback(const TradeOrderCallback& other)
    : xRix::eServer(other), Utility::ISDLSerialized(other), buyer_(other.buyer_.Get())
{
}

TradeOrderCallback::~TradeOrderCallback() = default;

void TradeOrderCallback::OnComplete(TradeOrder&) {}

void TradeOrderCallback::Load(xIo::xSdl::eReader& reader)
{
    for (auto item = reader.begin(); item != reader.end(); ++item) {
        if (item.IsKey("owner")) {
            Utility::LoadEntityLink(item, buyer_);
        } else {
            SkipItem(item);
        }
    }
}

void TradeOrderCallback::Store(xIo::xSdl::eWriter& writer) const
{
    xIo::xSdl::eWriter::eBlock block(writer, "owner");
    xEntity::Store(buyer_.Get(), writer);
}

}  // namespace Game::Trading
