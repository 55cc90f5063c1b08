/*
 * Finds the standard folders from the platform layer, the environment and the loader, and passes
 * each result through absolute so that a relative setting is tied to the current folder at the
 * time of the call. Nothing is cached.
 */
#include "qx_theora/qx/internal/qx_user_folders.h"

#include <dlfcn.h>
#include <unistd.h>

#include <cstdlib>

#include "platform/documents_folder.h"

namespace qx::internal {

namespace {

// path made absolute against the current folder.
Path absolute(const char* path)
{
    if (path[0] == '/')
        return Path(path);
    char current[260];
    // This also fails when the current folder does not fit in 260 bytes; the path then stays
    // relative.
    if (::getcwd(current, sizeof current) == nullptr)
        return Path(path);
    return combinePath(current, path);
}

// An environment variable's value, or null when unset or empty.
const char* variable(const char* name)
{
    const char* value = std::getenv(name);
    return value != nullptr && *value != 0 ? value : nullptr;
}

} // namespace

Path documentsFolder() { return absolute(xPlatform::DocumentsFolder().c_str()); }

Path localDataFolder()
{
    if (const char* data = variable("XDG_DATA_HOME"))
        return absolute(data);
    if (const char* home = variable("HOME"))
        return combinePath(absolute(home).getStr(), ".local/share");
    // Without either variable the folder lies under the current one.
    return absolute(".local/share");
}

Path temporaryFolder()
{
    const char* folder = variable("TMPDIR");
    return absolute(folder != nullptr ? folder : "/tmp");
}

Path moduleFolder()
{
    Dl_info info{};
    // The address of this very function makes the loader name the file that contains it, whether a
    // shared library or the program itself.
    if (::dladdr(reinterpret_cast<const void*>(&moduleFolder), &info) == 0 || info.dli_fname == nullptr)
        return absolute(".");
    return removeFilename(absolute(info.dli_fname).getStr());
}

} // namespace qx::internal
