// The standard list's scroll steps.
#include "game/guikit/controls/guikit_controls_list.h"

namespace GUI {

void ControlsList::ScrollBackward(bool) {}

void ControlsList::ScrollForward(bool) {}

}  // namespace GUI
