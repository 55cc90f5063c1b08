// Production requests and queues in saved states.
#include "base/console.h"
#include "game/diplomacy/diplomacy_entity_nationality.h"
#include "game/entitytrading/entitytrading_production_manager.h"
#include "game/entitytrading/entitytrading_production_request.h"
#include "game/extenders/extenders_extender.h"
#include "game/utility/utility_entity_id.h"
#include "game/utility/utility_string_to_tag.h"
#include "io/sdl_iterator.h"
#include "io/sdl_reader.h"
#include "io/sdl_writer.h"

namespace Game {
namespace {

constexpr xConsole::eMode kError = 3;

// A stored 16-bit object id; anything else is no seller.
uint16_t ObjectId(int value)
{
    // Testing before the cast matters: 70000 would otherwise wrap to 4464 and name another
    // building. 0xFFFF passes the range test but is kNoSeller itself.
    return value >= 0 && value <= 0xFFFF ? uint16_t(value) : ProductionOrderRequest::kNoSeller;
}

}  // namespace

void ProductionOrderRequest::Store(xIo::xSdl::eWriter& writer) const
{
    // A number without a name is written as an empty string. TypeFromName matches that to no type,
    // so LoadOrder drops the request when the state is read back.
    const char* type = TypeName(type_);
    const char* kind = Trading::KindName(kind_);
    writer["type"] << (type ? type : "");
    writer["started"] << started_;
    // The stream is set back to decimal at once, because the purse further down goes through the
    // same writer.
    writer["seller"] << xIo::xSdl::hex << int(seller_) << xIo::xSdl::dec;
    writer["commodity_type"] << (kind ? kind : "");
    writer["commodity_id"] << commodityId_.str();
    writer["purse"] << purse_;
    writer["trade_order"] << tradeOrder_;
    writer["uid"] << uid_;
}

void ProductionOrderRequest::Load(xIo::xSdl::eReader& reader)
{
    // A key that is absent leaves its member untouched, so loading is meant for a default-made
    // request, whose defaults then stand for what wasn't stored.
    for (auto item = reader.begin(); item != reader.end(); ++item) {
        if (item.IsKey("type")) {
            string name;
            item >> name;
            type_ = TypeFromName(name);
        } else if (item.IsKey("started")) {
            item >> started_;
        } else if (item.IsKey("seller")) {
            // Starts as no seller, so a value that can't be read doesn't turn into building 0.
            int id = kNoSeller;
            item >> id;
            seller_ = ObjectId(id);
        } else if (item.IsKey("commodity_type")) {
            string name;
            item >> name;
            kind_ = Trading::KindFromName(name);
        } else if (item.IsKey("commodity_id")) {
            string id;
            item >> id;
            commodityId_ = Utility::StringToTag(id);
        } else if (item.IsKey("purse")) {
            item >> purse_;
        } else if (item.IsKey("trade_order")) {
            item >> tradeOrder_;
        } else if (item.IsKey("uid")) {
            item >> uid_;
        } else {
            SkipItem(item);
        }
    }
}

void ProductionManager::Store(xIo::xSdl::eWriter& writer, const eResource* prototype) const
{
    eExtender::Store(writer, prototype);
    // Requests are written front first and LoadOrder appends them, which restores the queue order.
    // The kingdom isn't stored; loading takes it from the building again.
    for (const auto& [kingdom, sellers] : kingdoms_)
        for (const auto& [seller, queue] : sellers)
            for (const std::unique_ptr<ProductionOrderRequest>& request : queue) {
                // The block's value is the queue's key, and LoadOrder picks the queue by it. The
                // request writes its own seller inside the block as well, and that one it uses to
                // follow its order.
                xIo::xSdl::eWriter::eBlock block(writer, "order");
                writer << xIo::xSdl::hex << int(seller) << xIo::xSdl::dec << xIo::xSdl::endl;
                request->Store(writer);
            }
}

void ProductionManager::LoadIt(xIo::xSdl::eReaderIterator& item)
{
    // The opening and closing marks belong to the base class and carry no order, so they are
    // passed on before any key is compared.
    if (item.Flags() & (xIo::xSdl::eReaderIterator::opening | xIo::xSdl::eReaderIterator::closing)) {
        eExtender::LoadIt(item);
    } else if (item.IsKey("order")) {
        LoadOrder(item);
    } else {
        eExtender::LoadIt(item);
        SkipItem(item);
    }
}

void ProductionManager::LoadOrder(xIo::xSdl::eReaderIterator& item)
{
    int value = ProductionOrderRequest::kNoSeller;
    item >> value;
    const uint16_t seller = ObjectId(value);
    // The default constructor pays nothing. The request takes up its earlier order through the
    // stored "trade_order" id, where the other constructor would buy the commodity a second time.
    auto request = std::make_unique<ProductionOrderRequest>();
    request->Load(item.Reader());
    // A kind or type no name gives would be looked up by number later: the
    // request is dropped here.
    if (request->Kind() < 0 || request->Type() == ProductionOrderRequest::kUnknown) {
        xConsole::eWriter(kError) << "Production order " << request->Uid()
                                  << " names an unknown type or commodity type. Order ignored" << xConsole::endl;
        return;
    }
    // The limit of four holds for loaded requests too, and the building must already be findable
    // by its id at this point, or the order is dropped.
    Queue* queue = QueueFor(seller);
    if (!queue) {
        xConsole::eWriter(kError) << "Production order " << request->Uid()
                                  << " has no building or a full queue. Order ignored" << xConsole::endl;
        return;
    }
    // No kQueued is sent for a loaded request, so an interface that needs the restored queues has
    // to read them from the manager.
    queue->push_back(std::move(request));
}

}  // namespace Game
