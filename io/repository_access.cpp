// Opening, testing and locating resources.
#include "base/debug.h"
#include "base/format.h"
#include "io/folders.h"
#include "io/internal/repository_items.h"
#include "io/stream.h"
#include "io/system.h"

namespace {

// Where this file reports from.
constexpr char kFile[] = "repository";
constexpr xDebug::eWhere kFileNotFound{kFile, 386};
constexpr xDebug::eWhere kResourceNotFound{kFile, 402};

}  // namespace

namespace xIo {
namespace {

void MountLazily(const eName<eResourceNameTag>& name)
{
    if (!LazyMount())
        return;
    // A mounted archive member or merged content has no disk file to mount.
    eName<eFileNameTag> file = xRepository::File(name);
    if (!file.empty())
        xRepository::Mount(file, xRepository::Name(name), 0);
}

}  // namespace

eStream* GetStream(const eName<eResourceNameTag>& name, int mode, int bufferSize)
{
    using namespace xRepository;
    MountLazily(name);
    eName<eResourceNameTag> resolved = Name(name);
    if (eGetStreamCallback callback = GetStreamCallback())
        callback(resolved);

    eItems& items = Items();
    auto item = items.find(resolved);
    if (item == items.end()) {
        if (!Writes(mode))
            xDebug::Error(kFileNotFound, format("File not found - %1%") % resolved);
        // Writing a new resource creates its file under the resource folder.
        eStorage* storage = AddItem(std::make_unique<eFileStorage>(File(name), 0), resolved, 0);
        return storage ? storage->GetStream(mode, bufferSize) : nullptr;
    }
    eStorage* storage = item->second.get();
    if (!Writes(mode))
        return storage->GetStream(mode, bufferSize);

    // Writing goes to the disk file the item was mounted from. Parts would
    // be written into the first one and read again behind it; a member of
    // an archive or merged content has no file of its own.
    if (storage->NextPart())
        storage->RefuseMultiPartWrite();
    if (!dynamic_cast<eFileStorage*>(storage))
        xDebug::Error({kFile, __LINE__}, format("Can't write read-only resource '%1%'") % storage->Dump());
    item->second = std::make_unique<eFileStorage>(storage->FileName(File(name)), 0);
    if (eMountHandler* handler = MountHandler())
        handler->OnMount(resolved);
    return item->second->GetStream(mode, bufferSize);
}

}  // namespace xIo

namespace xIo::xRepository {

bool Exist(const eName<eResourceNameTag>& name)
{
    MountLazily(name);
    return Items().count(Name(name)) != 0;
}

int GetSize(const eName<eResourceNameTag>& name)
{
    eName<eResourceNameTag> resolved = Name(name);
    auto item = Items().find(resolved);
    if (item == Items().end())
        xDebug::Error(kResourceNotFound, format("Resource not found - %1%") % resolved);
    return item->second->Size();
}

eName<eFileNameTag> File(const eName<eResourceNameTag>& name)
{
    eName<eResourceNameTag> resolved = Name(name);
    eName<eFileNameTag> file;
    auto item = resolved.empty() || resolved.back() == '/' ? Items().end() : Items().find(resolved);
    if (item != Items().end()) {
        // A member of an archive or merged content lies in no file of its own.
        const auto* storage = dynamic_cast<const eFileStorage*>(item->second.get());
        if (!storage)
            return file;
        file = storage->Path();
    } else if (resolved.compare(0, 2, "//") == 0)
        file = eName<eFileNameTag>(resolved.substr(2));
    else
        file = ResourcePath() / eName<eFileNameTag>(static_cast<const string&>(resolved));
    if (eFileNameExtractor extractor = FileNameExtractor())
        file = extractor(file);
    return file;
}

bool Copy(const eName<eResourceNameTag>& source, const eName<eResourceNameTag>& target)
{
    if (!Exist(source))
        return false;
    std::unique_ptr<eStream> from(GetStream(source, eModeRead, defaultBufferSize));
    std::unique_ptr<eStream> to(GetStream(target, eModeWrite | eModeCreate, defaultBufferSize));
    if (from && to)
        to->CopyFrom(*from, -1);
    return true;
}

}  // namespace xIo::xRepository
