#include "scene/helper/helper_remapable_id.h"

#include "io/sdl_reader.h"
#include "io/sdl_writer.h"

namespace xHelper {
namespace {

// Set while a merged map loads, so that its helpers keep names of their own.
string remapPrefix;

}  // namespace

xIo::xSdl::eWriter& operator<<(xIo::xSdl::eWriter& writer, const eRemapableId& id)
{
    return writer << id.Name();
}

void Load(xIo::xSdl::eReader& reader, eRemapableId* id)
{
    const string& text = reader.Test(xIo::xSdl::lexIdent) ? reader.GetIdent(false) : reader.GetString();
    *id = remapPrefix.empty() ? eRemapableId(text) : eRemapableId(remapPrefix + "/" + text);
}

void SetRemapPrefix(const string& prefix) { remapPrefix = prefix; }

const string& RemapPrefix() { return remapPrefix; }

}  // namespace xHelper
