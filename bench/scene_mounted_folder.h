#pragma once
// A folder of the scene benchmarks' files: made under /tmp, filled with the
// files a benchmark writes, mounted at "/" (the resource path beside it)
// and removed again, mounts and all, when it goes.
//
//     static const xSceneBench::eMountedFolder folder("scene_things_bench",
//                                                     {{"Entity/Things/Box.def", "{entity}"}});
#include <string>
#include <utility>
#include <vector>

namespace xSceneBench {

class eMountedFolder {
public:
    using eFiles = std::vector<std::pair<std::string, std::string>>;

    // The folder /tmp/<name>_XXXXXX with the files (paths relative to it,
    // their folders made), mounted.
    eMountedFolder(const char* name, const eFiles& files);
    ~eMountedFolder();
    eMountedFolder(const eMountedFolder&) = delete;
    eMountedFolder& operator=(const eMountedFolder&) = delete;

private:
    std::string path_;
};

}  // namespace xSceneBench
