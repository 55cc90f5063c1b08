// The editor's camera manager.
#include "editor/camera_manager.h"

namespace xSceneControl {

eCameraManager::eCameraManager() = default;

eCameraManager::~eCameraManager() = default;

void eCameraManager::Activate(bool on) { eSceneControl::Activate(on); }

}  // namespace xSceneControl
