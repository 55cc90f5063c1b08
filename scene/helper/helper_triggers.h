#pragma once
// The scene's trigger table: the scene extender "helper/triggers", made on
// first use, quanted before the entities after the trigger threads, and
// stored with every place.
#include "scene/scene/scene_extender.h"

namespace xHelper {

class SCENE_API eTriggers : public xScene::eExtender {
public:
    ~eTriggers() override;

    eQuantInfo QuantInfo() const override;
    xScene::eExtenderStorePlace StorePlace() const override;

    SCENE_EXTENDER_KIND(eTriggers);
};

}  // namespace xHelper
