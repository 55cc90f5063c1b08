// The GUI's scene counter.
#include "game/gui/gui_scene_counter.h"

namespace Game {
namespace {

int counter = 0;

}  // namespace

int GuiSceneCounter::Get() { return counter; }

void GuiSceneCounter::Set(int count) { counter = count; }

}  // namespace Game
