// The scene benchmarks' mounted folder.
#include "scene_mounted_folder.h"

#include <stdlib.h>

#include <filesystem>
#include <fstream>

#include "io/folders.h"
#include "io/repository.h"

namespace xSceneBench {

eMountedFolder::eMountedFolder(const char* name, const eFiles& files)
{
    // mkdtemp writes the unique suffix over the X's in place, so it needs a writable string.
    std::string pattern = std::string("/tmp/") + name + "_XXXXXX";
    path_ = mkdtemp(pattern.data());
    for (const auto& [relative, bytes] : files) {
        // Names must not start with a slash: an absolute right-hand path would replace path_.
        const std::filesystem::path file = std::filesystem::path(path_) / relative;
        std::filesystem::create_directories(file.parent_path());
        // The temporary stream closes with this statement, so each file is written out before the
        // mount.
        std::ofstream(file, std::ios::binary) << bytes;
    }
    xIo::ResourcePath(xIo::eFileName(path_ + "/res/"));
    xIo::xRepository::Mount(xIo::eFileName(path_), "/", 0);
}

eMountedFolder::~eMountedFolder()
{
    xIo::xRepository::Clear();
    std::filesystem::remove_all(path_);
}

}  // namespace xSceneBench
