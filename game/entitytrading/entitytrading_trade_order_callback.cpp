// The callbacks' base, the owner link and its block, and the stored form
// of a callback inside its order.
#include "game/entitytrading/entitytrading_trade_order_callback.h"

#include "game/extenders/extenders_extender.h"
#include "game/utility/utility_stored_entity.h"
#include "io/sdl_iterator.h"
#include "io/sdl_reader.h"
#include "io/sdl_writer.h"

// Writes a trade order's callback as its class name followed by whatever its Store adds, and makes
// it again from that form. Reading takes the name first, has the factory make an object of that
// class, then lets its Load consume the rest, so writer and reader must keep the same order.
template <>
Utility::ObjectFactory<Game::Trading::TradeOrderCallback, string>*
    Utility::ObjectFactory<Game::Trading::TradeOrderCallback, string>::instance = nullptr;

namespace Game::Trading {
namespace {

constexpr const char* kNone = "NULL";

}  // namespace

TradeOrderCallback::TradeOrderCallback(const TradeOrderCallback& other)
    : xRix::eServer(other), Utility::ISDLSerialized(other)
{
}

TradeOrderCallback::~TradeOrderCallback() = default;

void TradeOrderCallback::Load(xIo::xSdl::eReader& reader)
{
    for (auto item = reader.begin(); item != reader.end(); ++item)
        SkipItem(item);
}

void TradeOrderCallback::Store(xIo::xSdl::eWriter&) const {}

// The copy links itself to the entity the other serves now, or to nobody if that one is gone. The
// key is copied as a pointer, so its text must outlive every copy.
OwnedCallback::OwnedCallback(const OwnedCallback& other)
    : TradeOrderCallback(other), owner_(other.owner_.Get()), key_(other.key_)
{
}

void OwnedCallback::Load(xIo::xSdl::eReader& reader)
{
    for (auto item = reader.begin(); item != reader.end(); ++item)
        if (!LoadOwner(item))
            SkipItem(item);
}

bool OwnedCallback::LoadOwner(xIo::xSdl::eReaderIterator& item)
{
    // A false answer leaves the item to the caller, which must then handle or skip it.
    if (!item.IsKey(key_))
        return false;
    Utility::LoadEntityLink(item, owner_);
    return true;
}

void OwnedCallback::Store(xIo::xSdl::eWriter& writer) const { Utility::StoreEntity(writer, key_, owner_); }

void WriteTradeOrderCallback(xIo::xSdl::eWriter& writer, const TradeOrderCallback* callback)
{
    writer << xIo::xSdl::begb << string(callback ? callback->ClassName() : kNone) << xIo::xSdl::endl;
    if (callback)
        callback->Store(writer);
    writer << xIo::xSdl::endbl;
}

std::unique_ptr<TradeOrderCallback> ReadTradeOrderCallback(xIo::xSdl::eReaderIterator& item)
{
    item.MarkHandled();
    const string name = item.Token().text;
    xIo::xSdl::eReader& reader = item.Reader();
    if (name == kNone) {
        reader.SkipBlock(true);
        return nullptr;
    }
    // With no factory set up, any name but "NULL" fails just as an unknown one does.
    if (!CallbackFactory::instance)
        throw CallbackFactory::EClassNotFound(name);
    std::unique_ptr<TradeOrderCallback> callback(CallbackFactory::instance->Create(name));
    // The unique_ptr already owns the object, so a Load that throws does not leak it.
    callback->Load(reader);
    return callback;
}

}  // namespace Game::Trading
