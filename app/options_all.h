#pragma once
// The options of the whole process: every options group of the engine as
// one reflected object, read from the options file in the user's profile
// folder and written back there, and with the flag of OptionsInit also
// when the application quits (event 16).
//
//     xApp::OptionsInit("editor_options.set", true);   // loaded when present
//     xApp::OptionsStore();                            // written
#include "app/app_api.h"
#include "base/event.h"
#include "base/string.h"
#include "loombase/options.h"

namespace xApp {

class APP_API eOptionsAll : public eEventable, public ::eOptions {
public:
    // Event 16: OptionsStore.
    void HandleEvent(eEvent& event) override;

    // Listens to event 16, once however often asked.
    void StoreAtQuit();

    // Empty until OptionsInit.
    string fileName;

private:
    bool storeAtQuit_ = false;
};

APP_API extern eOptionsAll optionsAll;

// Names the file (null: none) and reads it from the profile folder when it
// is there; a missing file keeps the defaults, and so does a file that
// cannot be read, which is warned about with its name: nothing of it stays.
// With storeAtQuit the options are written when the application quits.
APP_API void OptionsInit(const char* name, bool storeAtQuit);
// Writes every option into the named file in the profile folder; nothing
// before a name was given.
APP_API void OptionsStore();

}  // namespace xApp
