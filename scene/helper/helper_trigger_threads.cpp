#include "scene/helper/helper_trigger_threads.h"

namespace xHelper {

eTriggerThreads::~eTriggerThreads() = default;

xScene::eExtender::eQuantInfo eTriggerThreads::QuantInfo() const { return {xScene::ESQO_BeforeEntities, 0}; }

xScene::eExtenderStorePlace eTriggerThreads::StorePlace() const { return xScene::ESP_State; }

}  // namespace xHelper
