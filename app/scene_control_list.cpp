// The scene controls' module.
#include "app/scene_control_list.h"

namespace xSceneControl {

int eControls::id = -1;

}  // namespace xSceneControl
