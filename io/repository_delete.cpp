// Deleting resources: the disk file or folder behind a name, and its items.
// A root is never deleted.
#include <filesystem>

#include "base/debug.h"
#include "base/format.h"
#include "io/folders.h"
#include "io/repository.h"
#include "io/system.h"

namespace {

// Where this file reports from.
constexpr char kFile[] = "repository";

}  // namespace

namespace xIo::xRepository {
namespace {

// The absolute path without "." and ".." steps or links, ending with '/'.
string Canonical(const string& path)
{
    string disk = xPlatform::ResolvePath(path);
    while (disk.size() > 1 && disk.back() == '/')
        disk.pop_back();
    std::error_code ec;
    string canonical = std::filesystem::weakly_canonical(disk.empty() ? "." : disk, ec).string();
    if (ec)
        canonical = std::filesystem::absolute(disk.empty() ? "." : disk, ec).lexically_normal().string();
    if (canonical.empty() || canonical.back() != '/')
        canonical += '/';
    return canonical;
}

// Whether deleting file would delete a root: the file system's, the resource
// folder or, for a disk name, the profile folder; or a folder holding one.
bool TakesRoot(const eName<eFileNameTag>& file, const eName<eResourceNameTag>& resolved)
{
    const string target = Canonical(file);
    auto within = [&](const string& root) { return Canonical(root).compare(0, target.size(), target) == 0; };
    if (target == "/" || within(ResourcePath() / eName<eFileNameTag>("/")))
        return true;
    return resolved.compare(0, 2, "//") == 0 && within(ProfilePath());
}

}  // namespace

void Delete(const eName<eResourceNameTag>& name)
{
    eName<eResourceNameTag> resolved = Name(name);
    // An archive member or merged content has no disk file: it is only
    // unmounted.
    eName<eFileNameTag> file = File(name);
    if (!file.empty()) {
        if (TakesRoot(file, resolved))
            xDebug::Error({kFile, __LINE__}, format("%1%: Attempting to delete a root folder") % name);
        xSystem::Delete(file);
    }
    // The item itself and everything below it when it is a folder; items
    // whose names merely begin with the same text stay.
    if (!resolved.empty() && resolved.back() != '/') {
        Items().erase(resolved);
        resolved += '/';
    }
    Unmount(resolved);
}

}  // namespace xIo::xRepository
