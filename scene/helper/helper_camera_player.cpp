#include "scene/helper/helper_camera_player.h"

namespace xHelper::xCamera {

ePlayer::~ePlayer() = default;

}  // namespace xHelper::xCamera
