// Whole objects as stored text: store, copy, compare and the stream form.
#include <cstring>
#include <vector>

#include "base/debug.h"
#include "base/format.h"
#include "io/buffer_stream.h"
#include "io/sdl_reader.h"
#include "io/sdl_writer.h"
#include "rix/request.h"
#include "rix/server.h"
#include "rix/service.h"

namespace xRix {

namespace {

// The writer is gone when this returns, so callers look at the stream's size and bytes only after
// it has finished.
void StoreInto(xIo::eMemoryStream& stream, const eServer* server)
{
    xIo::xSdl::eWriter writer(&stream);
    xService::Store(server, writer);
}

void LoadFrom(eServer* server, const void* bytes, int length)
{
    xIo::eBufferStream source(bytes, static_cast<unsigned long>(length));
    xIo::xSdl::eReader reader(&source);
    xService::Load(server, reader);
}

}  // namespace

namespace xService {

void Store(const eServer* server, xIo::xSdl::eWriter& writer)
{
    xRequest::eStoreAll request(writer);
    const_cast<eServer*>(server)->RIX_Handle();
}

// The text is complete before loading starts, so to and from may be the same object. Only what
// from stores is carried over; properties of to that the text does not mention are not reset
// first.
eServer* CopyFrom(eServer* to, const eServer* from)
{
    xIo::eMemoryStream stream(256);
    StoreInto(stream, from);
    if (stream.Size() > 0)
        LoadFrom(to, stream.Buffer(), stream.Size());
    return to;
}

// Properties that a handler does not store play no part: objects that differ only there compare
// equal.
bool Compare(const eServer* a, const eServer* b)
{
    xIo::eMemoryStream first(256), second(256);
    StoreInto(first, a);
    StoreInto(second, b);
    // The sizes must match first, since memcmp reads the same number of bytes from both buffers.
    return first.Size() == second.Size() &&
           std::memcmp(first.Buffer(), second.Buffer(), static_cast<size_t>(first.Size())) == 0;
}

}  // namespace xService

xIo::eStream& operator<<(xIo::eStream& stream, const eServer* server)
{
    xIo::eMemoryStream text(256);
    StoreInto(text, server);
    stream << int32_t(text.Size());
    stream.Write(text.Buffer(), text.Size());
    return stream;
}

xIo::eStream& operator>>(xIo::eStream& stream, eServer* server)
{
    const int32_t length = stream.GetInt();
    // Left is asked after the length has been read, so a length of 40 needs 40 further bytes. The
    // sign is tested before the cast below, where -1 would turn into the largest size_t.
    if (length < 0 || length > stream.Left())
        xDebug::Error("service", 230,
                      format("Stored object of %1% bytes where the stream holds %2%") % length % stream.Left());
    std::vector<uint8_t> bytes(static_cast<size_t>(length));
    stream.Read(bytes.data(), length);
    // An object that stored nothing was written as length 0, and reading it leaves the server as
    // it is.
    if (length > 0)
        LoadFrom(server, bytes.data(), length);
    return stream;
}

}  // namespace xRix
