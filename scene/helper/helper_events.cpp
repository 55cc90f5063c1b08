#include "scene/helper/helper_events.h"

namespace xHelper {

eEvents::~eEvents() = default;

xScene::eExtender::eQuantInfo eEvents::QuantInfo() const { return {xScene::ESQO_BeforeEntities, 0}; }

xScene::eExtenderStorePlace eEvents::StorePlace() const { return xScene::ESP_All; }

}  // namespace xHelper
