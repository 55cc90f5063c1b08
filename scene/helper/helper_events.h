#pragma once
// The scene's helper events: the scene extender "helper/events", quanted
// before the entities and stored with every place.
#include "scene/scene/scene_extender.h"

namespace xHelper {

class SCENE_API eEvents : public xScene::eExtender {
public:
    ~eEvents() override;

    eQuantInfo QuantInfo() const override;
    xScene::eExtenderStorePlace StorePlace() const override;

    SCENE_EXTENDER_KIND(eEvents);
};

}  // namespace xHelper
