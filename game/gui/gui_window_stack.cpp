// The top of the window stack.
#include "game/gui/gui_window_stack.h"

#include "base/text.h"

namespace Game::Ui {
namespace {

string topWindow;

}  // namespace

bool IsGameWindowOnTop() { return EqualNoCase(topWindow, "GAME_WINDOW"); }

void SetTopWindow(const string& name) { topWindow = name; }

}  // namespace Game::Ui
