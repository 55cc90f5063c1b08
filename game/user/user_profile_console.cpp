// The profiles' console commands.
#include "game/user/user_profile_console.h"

#include "base/console.h"
#include "game/gamestates/gamestates_application.h"
#include "game/user/user_profile_manager.h"
#include "game/utility/utility_arg_atom.h"
#include "loombase/console_script.h"
#include "rix/value_pack.h"
#include "script/atom.h"
#include "script/base.h"
#include "script/conversion.h"

namespace Game::ProfileConsole {
namespace {

// Puts the profile commands on the console and carries them out on the application's
// ProfileManager. Register ties each name in kCommands to a function that makes its atom; the atom
// reads its arguments and calls one of the functions below. The commands that change something
// call the manager first and SaveList after it. The manager may be null, which each command
// function tests before use.
ProfileManager* Profiles() { return Application::Instance().GetProfileManager(); }

// "vhAddProfile" (name, slot).
class AddAtom : public xScript::eStandaloneAtom {
public:
    const eAtom* Eval(xRix::eValue* result, const xRix::eValue* begin, const xRix::eValue* end, void*,
                      void**) const override
    {
        string name;
        int slot = -1;
        // Evaluated left to right: with fewer than two arguments neither is read, and a failed
        // conversion leaves the profiles alone. The result is 0 either way.
        if (end - begin >= 2 && xScript::ArgGet(&name, begin[0], *this, "1") &&
            xScript::ArgGet(&slot, begin[1], *this, "2"))
            AddProfile(name, slot);
        if (result)
            xRix::Pack(int32_t(0), result);
        return nullptr;
    }
};

struct CommandRow {
    const char* name;
    xScript::eAtom* (*make)();
};

xScript::eAtom* MakeAdd() { return new AddAtom; }

constexpr CommandRow kCommands[] = {
    {"vhAddProfile", &MakeAdd},
    {"vhEnumProfiles", &Utility::MakePlainAtom<&EnumProfiles>},
    {"vhDeleteProfile", &Utility::MakeArgAtom<int, &DeleteProfile>},
    {"vhSetActiveProfile", &Utility::MakeArgAtom<int, &SetActiveProfile>},
    {"vhGetActiveProfile", &Utility::MakePlainAtom<&GetActiveProfile>},
};

}  // namespace

void Register()
{
    static const bool registered = [] {
        for (const CommandRow& row : kCommands)
            xConsole::StaticBase().AtomRegister(row.name, row.make);
        return true;
    }();
    (void)registered;
}

void AddProfile(const string& name, int slot)
{
    if (ProfileManager* profiles = Profiles()) {
        // ReplaceProfile deletes what the slot held: adding to slot 2 wipes the profile there.
        profiles->ReplaceProfile(name, slot);
        profiles->SaveList();
    }
}

void EnumProfiles()
{
    if (const ProfileManager* profiles = Profiles())
        for (int i = 0; i < ProfileManager::kMaxProfiles; ++i)
            xConsole::eWriter(0) << "'" << profiles->GetProfileName(i) << "'" << xConsole::endl;
}

void DeleteProfile(int slot)
{
    if (ProfileManager* profiles = Profiles()) {
        profiles->DeleteProfile(slot);
        profiles->SaveList();
    }
}

void SetActiveProfile(int slot)
{
    if (ProfileManager* profiles = Profiles()) {
        profiles->SetActiveProfile(slot);
        // A switch from 0 to 2 has already saved the list with 0 as active; this second save
        // records 2.
        profiles->SaveList();
    }
}

void GetActiveProfile()
{
    // With no active profile the index is -1 and the name empty, so the line is just the two
    // quotes.
    if (const ProfileManager* profiles = Profiles())
        xConsole::eWriter(0) << "'" << profiles->GetActiveProfileName() << "'" << xConsole::endl;
}

}  // namespace Game::ProfileConsole
