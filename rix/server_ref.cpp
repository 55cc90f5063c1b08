/*
 * Lets a server stand as a field value by passing each operation on: text to the object's own
 * RIX_Export, stores and loads to the xService walks. Boxing is different, as it handles just the
 * pointer.
 */
#include "rix/server_ref.h"

#include "rix/server.h"
#include "rix/service.h"

namespace xRix {

void Export(eServer& server, string* text, const eValueInfo& info)
{
    server.RIX_Export(text, info);
}

void Export(eServer* const server, string* text, const eValueInfo& info)
{
    if (server)
        server->RIX_Export(text, info);
}

void Store(xIo::xSdl::eWriter& writer, const eServer& server, const eValueInfo&)
{
    xService::Store(&server, writer);
}

void Store(xIo::xSdl::eWriter& writer, eServer* const server, const eValueInfo&)
{
    if (server)
        xService::Store(server, writer);
}

void Load(xIo::xSdl::eReader& reader, eServer* server, const eValueInfo&)
{
    xService::Load(server, reader);
}

void Load(xIo::xSdl::eReader& reader, eServer** server, const eValueInfo&)
{
    if (*server)
        xService::Load(*server, reader);
}

// The box holds the address under the type eServer*, whatever the object's class, so packing
// neither copies the object nor takes ownership of it.
void Pack(eServer* const& server, eValue* value)
{
    value->Pack(&server, &typeid(eServer*), int(sizeof server));
}

void Unpack(eServer** server, const eValue& value)
{
    value.Unpack(server, &typeid(eServer*), int(sizeof *server));
}

}  // namespace xRix
