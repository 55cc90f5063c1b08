#pragma once
// The plug-in modules the program loads at start, whose static initialisers
// enter their classes and settings into the engine's registries. The list
// names them, blank-separated; each name is the file "lib<name>.so" beside
// the program.
//
//     ModuleTable modules;
//     LoadModuleList(g_moduleList, ProgramFolder(), modules, DefaultModuleLoader());
//     ...                                   // the main loop
//     modules.FreeAll();                    // the last loaded first
#include <array>

#include "base/string.h"
#include "game/game_api.h"
#include "platform/module.h"

// The modules the program loads; nothing changes it.
GAME_API extern char g_moduleList[];

// How modules are loaded and freed; tests give their own.
struct ModuleLoader {
    // The module at the path, or null with the reason in *error.
    xPlatform::eModuleHandle (*load)(const string& path, int32_t* error);
    void (*free)(xPlatform::eModuleHandle module);
};

// The platform's loader.
GAME_API const ModuleLoader& DefaultModuleLoader();

// The loaded modules in load order, at most capacity of them.
class GAME_API ModuleTable {
public:
    static constexpr int capacity = 32;

    int Count() const { return count_; }
    // The file name loaded into entry index ("lib<name>.so").
    const string& FileName(int index) const { return entries_[static_cast<size_t>(index)].fileName; }
    // Appends an entry; false when the table is full.
    bool Add(const string& fileName, xPlatform::eModuleHandle module);
    // Frees every module, the last loaded first, through the loader, and
    // empties the table.
    void FreeAll(const ModuleLoader& loader);

private:
    struct Entry {
        xPlatform::eModuleHandle module = nullptr;
        string fileName;
    };
    std::array<Entry, capacity> entries_;
    int count_ = 0;
};

// Walks the list from its start and loads each name from the folder: the walk
// stops at the end, at a name that begins with '-' (the rest is ignored) or
// when the table is full (later names are ignored). Runs of blanks count as
// one. A module that does not load ends the process with "Can't load
// specified module - lib<name>.so, error : <code>"; a walk that loads none
// ends it with "No dll's specified".
GAME_API void LoadModuleList(const char* list, const string& folder, ModuleTable& table, const ModuleLoader& loader);
