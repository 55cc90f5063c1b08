// The fog extender's base answers.
#include "scene/scene/scene_fog.h"

namespace xScene::xFog {

eFog::~eFog() = default;

eExtender::eQuantInfo eFog::QuantInfo() const { return {ESQO_AfterEntities, 0}; }

eExtenderStorePlace eFog::StorePlace() const { return ESP_All; }

bool eFog::PositionFogged(const Vec3&) const { return false; }

}  // namespace xScene::xFog
