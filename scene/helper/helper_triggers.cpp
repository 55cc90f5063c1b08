#include "scene/helper/helper_triggers.h"

namespace xHelper {

eTriggers::~eTriggers() = default;

xScene::eExtender::eQuantInfo eTriggers::QuantInfo() const { return {xScene::ESQO_BeforeEntities, -1}; }

xScene::eExtenderStorePlace eTriggers::StorePlace() const { return xScene::ESP_All; }

}  // namespace xHelper
