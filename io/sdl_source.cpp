/*
 * Maps resource names to disk files and opens them as streams. Relative names are completed from
 * the top of a per-thread stack of folders, so a caller pushes a file's folder before reading
 * names from it and pops it afterwards. OpenRead and PushPath expect a name already resolved;
 * Exists and OpenWrite resolve it themselves.
 */
#include "io/sdl_source.h"

#include "base/debug.h"
#include "base/format.h"
#include "base/thread_storage.h"
#include "io/file_stream.h"

// Until the resource repository is in place, resource names are disk paths:
// "//path" names the disk path, and relative names resolve against the
// folder of the file being read.
namespace xIo::xSdl::xSource {

namespace {

using ePaths = std::vector<eName<eResourceNameTag>>;

ePaths& Paths()
{
    static eThreadStorage<ePaths> paths;
    return *paths.Get();
}

eName<eFileNameTag> DiskName(const eName<eResourceNameTag>& resolved)
{
    // "//data/a" opens data/a, while "/data/a" is kept whole.
    if (resolved.compare(0, 2, "//") == 0)
        return eName<eFileNameTag>(resolved.substr(2));
    return eName<eFileNameTag>(static_cast<const string&>(resolved));
}

}  // namespace

eName<eResourceNameTag> Resolve(const eName<eResourceNameTag>& name)
{
    if (!name.empty() && name[0] == '/')
        return name;
    const ePaths& paths = Paths();
    if (paths.empty())
        return name;
    // Plain concatenation: the stored folder has to end with its separator.
    return eName<eResourceNameTag>(paths.back() + name);
}

bool Exists(const eName<eResourceNameTag>& name)
{
    eFileStream probe;
    return probe.Open(DiskName(Resolve(name)), 1, 16);
}

std::unique_ptr<eStream> OpenRead(const eName<eResourceNameTag>& resolved)
{
    auto stream = std::make_unique<eFileStream>();
    if (!stream->Open(DiskName(resolved), 1, 0x8000))
        xDebug::Error("repository", 386, format("File not found - %1%") % resolved);
    return stream;
}

std::unique_ptr<eStream> OpenWrite(const eName<eResourceNameTag>& name)
{
    auto stream = std::make_unique<eFileStream>();
    stream->Open(DiskName(Resolve(name)), 0x0206, 0x8000);
    return stream;
}

void PushPath(const eName<eResourceNameTag>& resolved)
{
    Paths().push_back(eName<eResourceNameTag>(GetItem(resolved, eItemFolder)));
}

void PopPath()
{
    ePaths& paths = Paths();
    // A pop on an empty stack does nothing.
    if (!paths.empty())
        paths.pop_back();
}

}  // namespace xIo::xSdl::xSource
