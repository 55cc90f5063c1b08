#pragma once
// The mission's waypoints: the scene extender "helper/waypoints", made on
// first use and stored with the mission.
#include "scene/scene/scene_extender.h"

namespace xHelper::xWaypoint {

class SCENE_API eWaypoints : public xScene::eExtender {
public:
    ~eWaypoints() override;

    xScene::eExtenderStorePlace StorePlace() const override;

    SCENE_EXTENDER_KIND(eWaypoints);
};

}  // namespace xHelper::xWaypoint
