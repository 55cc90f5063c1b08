// The process-wide null keyboard and mouse, made before the program's main
// code runs and destroyed at exit.
#include "game/guikit/internal/guikit_null_drivers.h"

namespace GUI {
namespace {

EmptyKeyboard g_nullKeyboard;
EmptyMouse g_nullMouse;

}  // namespace

EmptyKeyboard& NullKeyboard() { return g_nullKeyboard; }
EmptyMouse& NullMouse() { return g_nullMouse; }

}  // namespace GUI
