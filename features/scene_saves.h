#pragma once
// The console commands that store the running scene into a named save in
// the user's profile ("save/<name>": "info", "map.sav", "mission.sav",
// "state.sav") and load it back.
//
//     g_save "slot1"      // the scene into the profile's save/slot1
//     g_load "slot1"      // closes the scene and runs the saved one
#include "base/string.h"
#include "features/features_api.h"
#include "script/atom.h"

namespace xConsole {

// "g_save" with one string, the save's name.
class FEATURES_API eAtom_g_save : public xScript::eAtom {
public:
    // Stores the scene; the result is the script error unless the save ran.
    const eAtom* Eval(xRix::eValue* result, const xRix::eValue* begin, const xRix::eValue* end, void*,
                      void**) const override;
};

// "g_load" with one string, the save's name.
class FEATURES_API eAtom_g_load : public xScript::eAtom {
public:
    // Loads the save; the result is the script error unless the load ran.
    const eAtom* Eval(xRix::eValue* result, const xRix::eValue* begin, const xRix::eValue* end, void*,
                      void**) const override;
};

// The save name in its stored form (lower case, "/" for "\"), when every
// part between the slashes is a non-empty run of a-z, 0-9, "_" and "-";
// false otherwise.
FEATURES_API bool SaveName(const string& text, string* normalised);
// Stores the running scene into the save; false, with a warning, for a
// refused name. A save over a save replaces its files once all are written.
FEATURES_API bool SaveGame(const string& name);
// Loads the save; false, with a warning, for a refused name or a save
// without "info".
FEATURES_API bool LoadGame(const string& name);

}  // namespace xConsole
