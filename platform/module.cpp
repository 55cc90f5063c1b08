// Modules through the dynamic loader.
#include "platform/module.h"

#include <dlfcn.h>
#include <sys/stat.h>

#include <cerrno>

namespace xPlatform {

eModuleHandle LoadModule(const std::string& path, int32_t* error)
{
    void* handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (handle)
        return static_cast<eModuleHandle>(handle);
    // Only a missing file is "not found"; whatever else is there (another
    // kind of file, a module for another machine, one whose own libraries
    // are missing) does not load.
    struct stat st;
    const bool missing = stat(path.c_str(), &st) != 0 && (errno == ENOENT || errno == ENOTDIR);
    if (error)
        *error = missing ? moduleNotFound : moduleBadFormat;
    return nullptr;
}

void FreeModule(eModuleHandle module)
{
    if (module)
        dlclose(module);
}

} // namespace xPlatform
