// Loading a server from the text that a store-all wrote: each block is a
// property, a level or a raw block; what no handler takes is obsolete.
#include "base/debug.h"
#include "base/format.h"
#include "io/sdl_reader.h"
#include "rix/internal/deliver_tagged.h"
#include "rix/request.h"
#include "rix/server.h"
#include "rix/service.h"

namespace xRix::xService {

using namespace xIo::xSdl;

namespace {

bool LoadOne(eServer* server, eReader& reader, const eName& path)
{
    xRequest::eLoadOne request(path, reader);
    server->RIX_Handle();
    return request.Done();
}

eName Opened(eName path, bool open)
{
    path.SetOpen(open);
    return path;
}

// The value at a path: the property of that name, or an empty-named one
// inside the level of that name.
void LoadValue(eServer* server, eReader& reader, const eName& path)
{
    if (LoadOne(server, reader, Opened(path, false)) || LoadOne(server, reader, Opened(path, true)))
        return;
    xDebug::Warning(0, "service", 44, format("Property \"%1%\" is obsolete") % Opened(path, false).Text());
    if (!reader.Test(lexEos))
        reader.SkipBlock(true);
}

void LoadLevel(eServer* server, eReader& reader, const eName& path)
{
    // The end of the data is no bare value.
    if (!reader.Start() && !reader.End() && !reader.Test(lexEos))
        LoadValue(server, reader, path);
    while (reader.Start()) {
        reader >> begb;
        const eToken& token = reader.GetToken(lexEos);
        if (token.kind != lexIdent && token.kind != lexString)
            xDebug::Error("service", 68, eReader::defaultError);
        eName property = path;
        property.Push(token.text);
        property.SetOpen(false);
        if (reader.Start()) {
            if (!LoadOne(server, reader, property))
                LoadLevel(server, reader, Opened(property, true));
        } else {
            LoadValue(server, reader, property);
            if (reader.Start())
                LoadLevel(server, reader, Opened(property, true));
        }
        if (!reader.End()) {
            xDebug::Warning(0, "service", 87,
                            format("Unreaded data detected in value of property \"%1%\"") % property.Text());
            reader.SkipBlock(true);
        }
        reader >> endb;
    }
}

}  // namespace

void Load(eServer* server, eReader& reader)
{
    xInternal::eDeliverTagged tagged(reader);
    LoadLevel(server, reader, eName());
}

}  // namespace xRix::xService
