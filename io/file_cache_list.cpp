// The preload list: resources named in "/set/file_cache.set" are loaded into
// the cache when the application creates its "app" modules.
#include <memory>

#include "base/debug.h"
#include "base/format.h"
#include "base/global_module.h"
#include "io/repository.h"
#include "io/sdl_reader.h"
#include "io/storage_zip.h"
#include "io/stream.h"

namespace {

// Where this file reports from.
constexpr char kFile[] = "stream_zip";
constexpr xDebug::eWhere kNoFileToCache{kFile, 621};

}  // namespace

namespace xIo::xFileCache {
namespace {

// Double-quoted resource names, up to the first token that is not one. The
// names are looked up as written, not against a current path.
void Preload()
{
    xSdl::eReader list(eName<eResourceNameTag>("/set/file_cache.set"), xSdl::eReader::optional);
    if (!list.Opened())
        return;
    xRepository::eItems& items = xRepository::Items();
    while (list.Check(xSdl::lexString)) {
        const eName<eResourceNameTag> name(list.Token().text);
        auto item = items.find(name);
        if (item == items.end()) {
            xDebug::Warning(0, kNoFileToCache, format("Can't find file for caching: %1%") % name);
            continue;
        }
        if (auto* member = dynamic_cast<xRepository::eZipStorage*>(item->second.get()))
            member->Load();
        else
            delete item->second->GetStream(eModeRead, defaultBufferSize);
    }
}

class eFileCacheList : public eGlobalModule {
public:
    void GM_Create() override { Preload(); }
    int GM_Id() const override { return id; }

    static int id;
};

int eFileCacheList::id = -1;

const eGlobalModule::eRegistrator registration(
    "app", &eFileCacheList::id, []() -> eGlobalModule* { return new eFileCacheList; }, {0, 0});

}  // namespace
}  // namespace xIo::xFileCache
