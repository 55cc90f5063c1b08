/*
 * Maps a resource name to its twin in the profile folder and mounts the twin's disk file if it
 * exists. Otherwise nothing is mounted, and the caller's flag chooses between the twin's name and
 * an empty one.
 */
#include "io/folders.h"
#include "io/repository.h"
#include "io/system.h"

namespace xIo {

namespace {
// The folder type under which profile files are mounted.
constexpr xRepository::FolderType profileFolderType = 7;
} // namespace

eName<eResourceNameTag> ProfileResource(const eName<eResourceNameTag>& name, bool emptyWhenMissing)
{
    // Both "/game.set" and "game.set" give "@/game.set".
    const eName<eResourceNameTag> twin = eName<eResourceNameTag>("@") / name;
    const eName<eFileNameTag> file = xRepository::File(twin);
    if (xSystem::Access(file, xSystem::eAccessExist)) {
        xRepository::Mount(file, xRepository::Name(twin), profileFolderType);
        return twin;
    }
    return emptyWhenMissing ? eName<eResourceNameTag>() : twin;
}

void ProfileResource(eName<eResourceNameTag>* result, const eName<eResourceNameTag>& name, bool emptyWhenMissing)
{
    *result = ProfileResource(name, emptyWhenMissing);
}

} // namespace xIo
