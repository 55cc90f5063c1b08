// The seller's stored form: its order index, its queued orders with what
// each holds, and the counts of the names ordered.
#include <cctype>
#include <cstdint>
#include <exception>

#include "game/entitytrading/entitytrading_entity_seller.h"
#include "game/extenders/extenders_extender.h"
#include "game/stdlib/stdlib_report.h"
#include "game/utility/utility_entity_id.h"
#include "io/sdl_iterator.h"
#include "io/sdl_reader.h"
#include "io/sdl_writer.h"
#include "scene/entity/entity.h"

namespace Game::Trading {
namespace {

// Writes a seller's trade state as keyed lines and blocks, and rebuilds it one item at a time.
// Store emits the base's data, the order index, one "tradeorder" block for each queued order and
// one line for each name count; LoadIt accepts those keys in whatever order they come. The head of
// an order (name, kind, payer entity) is read by LoadIt, the entries of its block by LoadOrder,
// and the callback's block by LoadCallback. At each level an unknown key goes to SkipItem.
constexpr int kNoEntity = 0xFFFF;
constexpr const char* kNoCallback = "NULL";

// Names of more than one word are written quoted; bare-word names are read
// lower-cased, quoted ones as written.
bool IsName(xIo::xSdl::eReaderIterator& item, const char* name)
{
    // Both spellings are tried: "Payer ID" is found as written or as "payer id", and a bare
    // Progress is found as "progress".
    string lower(name);
    for (char& c : lower)
        c = char(std::tolower(static_cast<unsigned char>(c)));
    return item.IsKey(name) || item.IsKey(lower.c_str());
}

void StoreOrder(xIo::xSdl::eWriter& writer, const TradeOrder& order)
{
    writer["Progress"] << order.progress;
    writer["\"Payer ID\""] << int(order.payer);
    if (!order.id.empty())
        writer["\"Order id\""] << order.id;
    if (const char* kind = KindName(order.type))
        writer["\"Commodity type\""] << string(kind);
    // The block's presence carries paidKnown: LoadOrder sets the flag only on meeting "Paid", so
    // an unknown price stays distinct from a price of zero.
    if (order.paidKnown) {
        xIo::xSdl::eWriter::eBlock paid(writer, "Paid");
        order.paid.Store(writer);
    }
    xIo::xSdl::eWriter::eBlock callback(writer, "\"callback rix serializing\"");
    // The name has to come before the callback's own data, because LoadCallback reads a callback
    // only after a name other than "NULL".
    writer["\"Callback name\""] << string(order.callback ? order.callback->ClassName() : kNoCallback);
    if (order.callback)
        WriteTradeOrderCallback(writer, order.callback.get());
}

void LoadCallback(xIo::xSdl::eReader& reader, TradeOrder& order)
{
    // Starts as "NULL", so a block without a name yields no callback.
    string name = kNoCallback;
    for (auto item = reader.begin(); item != reader.end(); ++item) {
        if (IsName(item, "Callback name")) {
            item >> name;
        } else if (!order.callback && name != kNoCallback) {
            try {
                order.callback = ReadTradeOrderCallback(item);
            } catch (const std::exception& error) {
                ReportError(EntitySeller::kLoadWhere, error.what());
                item.Reader().SkipBlock(true);
            }
        } else {
            SkipItem(item);
        }
    }
}

void LoadOrder(xIo::xSdl::eReader& reader, TradeOrder& order)
{
    for (auto item = reader.begin(); item != reader.end(); ++item) {
        if (IsName(item, "Progress")) {
            item >> order.progress;
        } else if (IsName(item, "Payer ID")) {
            int payer = -1;
            item >> payer;
            // Undoes the cast to int made in StoreOrder: a payer of 0xFFFFFFFF is written as -1
            // and becomes 0xFFFFFFFF again here.
            order.payer = uint32_t(payer);
        } else if (IsName(item, "Order id")) {
            item >> order.id;
        } else if (IsName(item, "Commodity type")) {
            // The kind of the line before stands.
            string kind;
            item >> kind;
        } else if (IsName(item, "Paid")) {
            // A price holds both kinds.
            order.paid = Cost(0, 0);
            order.paid.Load(item.Reader());
            order.paidKnown = true;
        } else if (IsName(item, "callback rix serializing")) {
            LoadCallback(item.Reader(), order);
        } else {
            SkipItem(item);
        }
    }
}

}  // namespace

void EntitySeller::Store(xIo::xSdl::eWriter& writer, const eResource* prototype) const
{
    eExtender::Store(writer, prototype);
    writer["orderindex"] << orderIndex_;
    for (const Queue& queue : orders_) {
        // Orders are written front to back and appended on loading, so each queue keeps its
        // sequence.
        for (const TradeOrder& order : queue) {
            // A buyer who no longer exists is written as 0xFFFF, which LoadIt turns back into a
            // null buyer.
            const xEntity::eEntity* payer = order.buyer.Get();
            xIo::xSdl::eWriter::eBlock block(writer, "tradeorder");
            // The payer entity's id: the purse has its own line.
            writer << order.commodityId.str() << string(KindName(order.type)) << int(payer ? int(payer->Id()) : kNoEntity)
                   << xIo::xSdl::endl;
            StoreOrder(writer, order);
        }
    }
    for (const auto& [name, count] : counts_)
        writer["productedcommodities"] << name.str() << count;
}

void EntitySeller::LoadIt(xIo::xSdl::eReaderIterator& item)
{
    if (!(item.Flags() & xIo::xSdl::eReaderIterator::onItem))
        return;
    if (item.IsKey("orderindex")) {
        item >> orderIndex_;
    } else if (item.IsKey("productedcommodities")) {
        string name;
        int count = 0;
        item >> name >> count;
        // Assigned, not added: if a name occurs twice, the later count stands.
        counts_[eTag(name)] = count;
    } else if (item.IsKey("tradeorder")) {
        string name, kindName;
        int payer = kNoEntity;
        item >> name >> kindName >> payer;
        const int32_t kind = KindFromName(kindName);
        // The kind indexes orders_ below, so it must lie from 0 to kPlacedTypes - 1. An order of
        // another kind is reported and dropped whole.
        if (kind < 0 || kind >= kPlacedTypes) {
            ReportError(kLoadWhere, "Unknown commodity type " + kindName + " of trade order " + name);
            item.Reader().SkipBlock(true);
            return;
        }
        TradeOrder order;
        order.commodityId = eTag(name);
        order.type = CommodityKind(kind);
        // The seller is not stored with the order; it is whoever owns this extender.
        order.seller = Owner();
        order.buyer = payer == kNoEntity ? nullptr : Utility::EntityOfStoredId(payer);
        // GetOrder searches by name and kind, so both must be set before this call.
        order.Resolved(GetOrder(order.commodityId, order.type, false));
        LoadOrder(item.Reader(), order);
        // Queued as read: no hook is called, nothing is counted twice.
        orders_[size_t(kind)].push_back(std::move(order));
        // Takes the local kind, since the order has been moved into the queue by now.
        Edited(kind);
    } else {
        SkipItem(item);
    }
}

void EntitySeller::MakeInstance(const eResource* prototype, unsigned long key)
{
    eExtender::MakeInstance(prototype, key);
    // A null prototype, or one of another class, leaves only the base's work. The queues and the
    // name counts are not copied here.
    if (const auto* source = dynamic_cast<const EntitySeller*>(prototype)) {
        orderIndex_ = source->orderIndex_;
        placed_ = source->placed_;
        generation_ = source->generation_;
        dirty_ = source->dirty_;
    }
}

}  // namespace Game::Trading
