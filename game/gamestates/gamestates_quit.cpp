// The command `quit` and the user property whose F10 runs it.
#include "game/gamestates/gamestates_quit.h"

#include "app/user_property.h"
#include "base/console.h"
#include "base/event.h"
#include "loombase/console_script.h"
#include "script/atom.h"
#include "script/base.h"
#include "script/error_marker.h"

namespace GameStates {
namespace {

constexpr uint32_t kEventQuit = 16;
// The scene files the property belongs to: all three, so that the
// desktop binds its key whatever is loaded.
constexpr uint32_t kEveryPlace = 7;

class QuitCommand : public xScript::eStandaloneAtom {
public:
    const eAtom* Eval(xRix::eValue* result, const xRix::eValue*, const xRix::eValue*, void*, void**) const override
    {
        xScript::SetErr(result);
        eEvent(kEventQuit).Send();
        return nullptr;
    }
};

xScript::eAtom* MakeQuit() { return new QuitCommand; }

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
        xConsole::StaticBase().AtomRegister("quit", &MakeQuit);
        QuitProperty().AddCommand([] { xConsole::ExecString("quit", nullptr); }, kQuitKey);
        return true;
    }();
    (void)registered;
}

}  // namespace GameStates
