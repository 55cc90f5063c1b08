// The opacity repair of units left transparent outside the fog.
#include "game/sceneextenders/sceneextenders_entity_opacity_helper.h"

#include "base/format.h"
#include "game/ai/ai_load_time_settings.h"
#include "game/diplomacy/diplomacy_fog_manager.h"
#include "game/diplomacy/diplomacy_fog_of_war.h"
#include "game/diplomacy/diplomacy_kingdom_units.h"
#include "game/diplomacy/diplomacy_kingdoms.h"
#include "scene/entity/entity.h"
#include "scene/entity/entity_opacity.h"
#include "scene/entity/entity_property.h"

namespace Game {
namespace {

constexpr float kWarnBelow = 0.01f;
constexpr float kRepairBelow = 0.1f;

}  // namespace

bool EntityOpacityHelper::enabled = true;

void EntityOpacityHelper::Repair(xEntity::eEntity* unit)
{
    // The helper holds no request of its own that could go wrong: the one
    // that leaves a unit transparent is the fog manager's fade, so that is
    // the request repaired.
    const FogManager* fades = FogManager::SE_Find();
    const Kingdom* current = GetCurrentKingdom();
    if (!unit || !fades || !current)
        return;
    auto* property = static_cast<xEntity::xOpacity::eOpacity*>(
        unit->Properties()->E_Get(xEntity::xOpacity::eOpacity::ir_info.id));
    const float* request = property ? property->Find(fades) : nullptr;
    if (!request || *request >= kRepairBelow || FogOfWar::IsFogged(unit, current->Descriptor()))
        return;
    if (*request < kWarnBelow) {
        const Vec3& at = unit->Position();
        xDebug::Warning(0, kWhere,
                        "Entity " + Utility::DescribeEntity(unit) + " in position {" +
                            string(format("%1%, %2%, %3%") % at.x % at.y % at.z) + "} " +
                            " not in fog of war but its opacity == 1!!!");
    }
    *property->Request(fades) = 1.0f;
}

void EntityOpacityHelper::Quant()
{
    // The first check at once, later ones each period.
    if (timer_.IsSet() && !timer_.Expired())
        return;
    Utility::QuantTimer::Start(timer_, AI::LoadTimeSettings::entityOpacityHelperUpdateTime);
    if (!enabled)
        return;
    ForEachKingdomUnit(&Repair);
}

}  // namespace Game
