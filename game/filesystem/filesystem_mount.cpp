#include "game/filesystem/filesystem_mount.h"

#include "game/filesystem/filesystem_crypt_factory.h"
#include "io/repository.h"

namespace FileSystem {
namespace {

// The folder mode of the game's own data: merged XML files are merged.
constexpr xIo::xRepository::FolderType kGameFolder = 1;

} // namespace

void MountResources(const char* folder)
{
    Crypt::RegisterStreamFactory();
    xIo::xRepository::Mount(xIo::eName<xIo::eFileNameTag>(folder ? folder : ""), "/", kGameFolder);
}

} // namespace FileSystem
