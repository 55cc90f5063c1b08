#include "scene/helper/helper_waypoints.h"

namespace xHelper::xWaypoint {

eWaypoints::~eWaypoints() = default;

xScene::eExtenderStorePlace eWaypoints::StorePlace() const { return xScene::ESP_Mission; }

}  // namespace xHelper::xWaypoint
