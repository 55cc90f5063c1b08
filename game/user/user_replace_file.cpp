// Files written beside and renamed over.
#include "game/user/internal/user_replace_file.h"

#include "game/saveload/internal/saveload_folders.h"
#include "io/sdl_writer.h"
#include "io/system.h"
#include "platform/file_system.h"

namespace Game::xInternal {

// Writes the new content under a second name beside the target and moves it over when done, so the
// target keeps its old content until the move. False means the target was not replaced.
bool ReplaceFile(const string& file, const std::function<void(xIo::xSdl::eWriter&)>& write)
{
    const string pending = file + ".new";
    const string pendingDisk = SaveLoad::xInternal::DiskPath(pending);
    const string targetDisk = SaveLoad::xInternal::DiskPath(file);
    // A link in the file's place is never written through.
    if (xPlatform::IsLink(xPlatform::ResolvePath(targetDisk)))
        return false;
    // A leftover from an earlier attempt would pass the existence check below.
    xIo::xSystem::xFile::Delete(xIo::eFileName(pendingDisk));
    {
        // The inner scope ends the writer before the file is checked and moved.
        xIo::xSdl::eWriter writer{xIo::eResourceName(pending)};
        if (!writer.Opened())
            return false;
        write(writer);
    }
    const string written = xPlatform::ResolvePath(pendingDisk);
    if (!xPlatform::PathExists(written) || xPlatform::IsFolder(written))
        return false;
    if (!xIo::xSystem::Move(xIo::eFileName(pendingDisk), xIo::eFileName(targetDisk))) {
        xIo::xSystem::xFile::Delete(xIo::eFileName(pendingDisk));
        return false;
    }
    return true;
}

}  // namespace Game::xInternal
