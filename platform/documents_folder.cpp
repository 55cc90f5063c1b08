#include "platform/documents_folder.h"

#include <unistd.h>

#include <cstdlib>

#include "platform/file_system.h"

namespace xPlatform {
namespace {

// Makes the folder and every missing parent.
void MakeFolders(const std::string& path)
{
    for (size_t i = 1; i <= path.size(); ++i)
        if (i == path.size() || path[i] == '/')
            MakeFolder(path.substr(0, i));
}

bool IsRoot(const std::string& path)
{
    return !path.empty() && path.find_first_not_of('/') == std::string::npos;
}

}  // namespace

std::string DocumentsFolder()
{
    std::string folder;
    const char* documents = std::getenv("XDG_DOCUMENTS_DIR");
    const char* home = std::getenv("HOME");
    if (documents && *documents && !IsRoot(documents)) {
        folder = documents;
    } else if (home && *home) {
        folder = std::string(home) + (IsRoot(home) ? "Documents" : "/Documents");
    } else {
        char cwd[4096];
        folder = getcwd(cwd, sizeof cwd) && !IsRoot(cwd) ? std::string(cwd) + "/Documents" : "Documents";
    }
    while (folder.size() > 1 && folder.back() == '/')
        folder.pop_back();
    MakeFolders(folder);
    return folder;
}

}  // namespace xPlatform
