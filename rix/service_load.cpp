// Loading a server from the text that a store-all wrote: each block is a
// property, a level or a raw block; what no handler takes is obsolete.
#include <utility>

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

// The loader keeps one path for the whole text, pushing and popping a name
// per block, and lends it to each request: a level costs no copy of the
// path, so deep nesting takes time and memory in step with the text. An
// item index that a vector writes into the lent path while looking a name
// up names the same item for the blocks below.
bool LoadOne(eServer* server, eReader& reader, eName& path, bool open)
{
    path.SetOpen(open);
    xRequest::eLoadOne request(std::move(path), reader);
    server->RIX_Handle();
    path = std::move(request.target);
    return request.Done();
}

string PropertyText(eName& path)
{
    path.SetOpen(false);
    return path.Text();
}

// The value at a path: the property of that name, or an empty-named one
// inside the level of that name.
void LoadValue(eServer* server, eReader& reader, eName& path)
{
    if (LoadOne(server, reader, path, false) || LoadOne(server, reader, path, true))
        return;
    xDebug::Warning(0, "service", 44, format("Property \"%1%\" is obsolete") % PropertyText(path));
    if (!reader.Test(lexEos))
        reader.SkipBlock(true);
}

// The blocks of the level at path, which is open again afterwards.
void LoadLevel(eServer* server, eReader& reader, eName& path)
{
    // The end of the data is no bare value.
    if (!reader.Start() && !reader.End() && !reader.Test(lexEos))
        LoadValue(server, reader, path);
    while (reader.Start()) {
        reader >> begb;
        const eToken& token = reader.GetToken(lexEos);
        if (token.kind != lexIdent && token.kind != lexString)
            xDebug::Error("service", 68, eReader::defaultError);
        path.Push(token.text);
        if (reader.Start()) {
            if (!LoadOne(server, reader, path, false)) {
                path.SetOpen(true);
                LoadLevel(server, reader, path);
            }
        } else {
            LoadValue(server, reader, path);
            if (reader.Start()) {
                path.SetOpen(true);
                LoadLevel(server, reader, path);
            }
        }
        if (!reader.End()) {
            xDebug::Warning(0, "service", 87,
                            format("Unreaded data detected in value of property \"%1%\"") % PropertyText(path));
            reader.SkipBlock(true);
        }
        reader >> endb;
        path.Pop();
    }
    path.SetOpen(true);
}

}  // namespace

void Load(eServer* server, eReader& reader)
{
    xInternal::eDeliverTagged tagged(reader);
    eName path;
    LoadLevel(server, reader, path);
}

}  // namespace xRix::xService
