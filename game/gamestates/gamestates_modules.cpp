/*
 * Turns a blank-separated list of names into loaded plug-in modules and later unloads them in
 * reverse. LoadModuleList cuts out each name, builds its file path and loads it through the two
 * function pointers of a ModuleLoader, then records the handle in a ModuleTable. The table owns no
 * loader, so FreeAll must be given one that matches the one used for loading.
 */
#include "game/gamestates/gamestates_modules.h"

#include <cstdio>

#include "game/stdlib/stdlib_debug.h"

char g_moduleList[] = "flowfx emitters openal_provider features";

namespace {

// The longest failure text.
constexpr int maxLoadFailure = 515;

xPlatform::eModuleHandle LoadFromDisk(const string& path, int32_t* error)
{
    return xPlatform::LoadModule(path, error);
}

constexpr ModuleLoader platformLoader = {&LoadFromDisk, &xPlatform::FreeModule};

} // namespace

const ModuleLoader& DefaultModuleLoader()
{
    return platformLoader;
}

bool ModuleTable::Add(const string& fileName, xPlatform::eModuleHandle module)
{
    // A refused module stays with the caller; LoadModuleList checks the count before it loads, so
    // it never gets this refusal.
    if (count_ >= capacity)
        return false;
    entries_[static_cast<size_t>(count_)] = {module, fileName};
    ++count_;
    return true;
}

void ModuleTable::FreeAll(const ModuleLoader& loader)
{
    // What a later module made may still use an earlier one.
    while (count_ > 0) {
        // The count drops first, so with three modules the first one freed is entry 2.
        Entry& entry = entries_[static_cast<size_t>(--count_)];
        loader.free(entry.module);
        entry = Entry();
    }
}

void LoadModuleList(const char* list, const string& folder, ModuleTable& table, const ModuleLoader& loader)
{
    const char* p = list ? list : "";
    while (*p == ' ')
        ++p;
    while (*p && *p != '-' && table.Count() < ModuleTable::capacity) {
        const char* end = p;
        while (*end && *end != ' ')
            ++end;
        // The name "flowfx" becomes "libflowfx.so".
        const string fileName = "lib" + string(p, static_cast<size_t>(end - p)) + ".so";
        int32_t error = 0;
        const xPlatform::eModuleHandle module = loader.load(folder + "/" + fileName, &error);
        if (!module) {
            char text[maxLoadFailure + 1];
            std::snprintf(text, sizeof text, "Can't load specified module - %s, error : %d", fileName.c_str(),
                          static_cast<int>(error));
            Debug::FatalError("%s", text);
        }
        table.Add(fileName, module);
        for (p = end; *p == ' ';)
            ++p;
    }
    if (table.Count() == 0)
        Debug::FatalError("No dll's specified");
}
