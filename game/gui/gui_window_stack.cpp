// The top of the window stack.
#include "game/gui/gui_window_stack.h"

#include "base/text.h"

namespace Game::Ui {
namespace {

string topWindow;

}  // namespace

bool IsTopWindow(const string& name) { return EqualNoCase(topWindow, name); }

bool IsGameWindowOnTop() { return IsTopWindow("GAME_WINDOW"); }

void SetTopWindow(const string& name) { topWindow = name; }

}  // namespace Game::Ui
