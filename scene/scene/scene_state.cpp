// The scene's process-wide state.
#include "scene/scene/scene_state.h"

namespace xScene {

eState state;

}  // namespace xScene
