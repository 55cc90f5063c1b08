#pragma once
// The running script threads of the triggers: the scene extender
// "trigger.script_threads", made with the scene, quanted before the
// entities ahead of the trigger table, and stored with the saved state.
#include "scene/scene/scene_extender.h"

namespace xHelper {

class SCENE_API eTriggerThreads : public xScene::eExtender {
public:
    ~eTriggerThreads() override;

    eQuantInfo QuantInfo() const override;
    xScene::eExtenderStorePlace StorePlace() const override;

    SCENE_EXTENDER_KIND(eTriggerThreads);
};

}  // namespace xHelper
