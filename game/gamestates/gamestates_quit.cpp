// The user property whose F10 runs the console command `quit`.
#include "game/gamestates/gamestates_quit.h"

#include "app/user_property.h"
#include "loombase/console_script.h"

namespace GameStates {
namespace {

// The scene files the property belongs to: all three, so that the
// desktop binds its key whatever is loaded.
constexpr uint32_t kEveryPlace = 7;

// A registry entry of the user properties for the program's life.
xUserProperty::eUserProperty& QuitProperty()
{
    static xUserProperty::eUserProperty property(xUserProperty::UPT_SETTINGS(), "quit", kEveryPlace);
    return property;
}

}  // namespace

void RegisterQuit()
{
    static const bool registered = [] {
        QuitProperty().AddCommand([] { xConsole::ExecString("quit", nullptr); }, kQuitKey);
        return true;
    }();
    (void)registered;
}

}  // namespace GameStates
