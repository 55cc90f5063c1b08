// The zone manager's registration.
#include "editor/zone_manager.h"

namespace xSceneControl {

eSceneControlKind eZoneManager::ir_info("zone_manager", []() -> eSceneControl* { return new eZoneManager; });

}  // namespace xSceneControl
