// Where a kingdom may place its flags.
#include <cmath>

#include "game/diplomacy/diplomacy_flag.h"
#include "game/diplomacy/diplomacy_flag_operations.h"
#include "game/diplomacy/diplomacy_prize.h"
#include "game/diplomacy/diplomacy_kingdoms.h"
#include "game/world/world_settings.h"
#include "game/world/world_vh_fogmap.h"
#include "scene/entity/entity.h"
#include "scene/scene/scene_fog.h"

namespace Game {

bool Kingdom::CanPlaceFlag(const Vec3& point, int32_t kind) const
{
    if (kind != 2 && kind != 3)
        return false;
    if (kind == 2 && descriptor_.IsHumanPlayer() && xScene::FogEnabled() && !fogmap_->IsExplored(point.x, point.y))
        return false;
    return flagPrices[size_t(kind)] <= Gold();
}

bool Kingdom::CanPlaceFlagOnEntity(const xEntity::eEntity* entity, int32_t kind) const
{
    if (kind != Flags::kAttack && kind != Flags::kProtect)
        return false;
    if (flagPrices[size_t(kind)] > Gold())
        return false;
    const bool enemy = HasRelationWithEntity(*this, entity, Diplomacy::enemy);
    if (enemy != (kind == Flags::kAttack))
        return false;
    return !HasFlagOn(entity);
}

bool Kingdom::HasFlagOn(const xEntity::eEntity* entity) const
{
    const Flags::Flag* flag = Flags::GetFlag(entity);
    return flag && flag->GetPrice(*this) >= 0.0f;
}

bool Kingdom::PlaceFlagOrder(Flags::Flag& flag, float prize)
{
    // A prize comes from the wire too: none below 0 or not finite.
    if (!std::isfinite(prize) || prize < 0.0f)
        return false;
    Flags::OrderInfo info;
    info.prize = std::trunc(prize);
    const xEntity::eEntity* entity = flag.GetEntity();
    info.id = entity ? uint16_t(entity->Id()) : Flags::OrderInfo::kNoId;
    info.descriptor = descriptor_;
    const int32_t kind = flag.GetKind(*this);
    if (kind == Flags::kFear)
        info.days = WorldSettings::fearFlagActivePeriod;
    else if (kind == Flags::kProtect)
        info.days = WorldSettings::protectFlagActivePeriod;
    bool flagByte = false;
    if (!flag.AddOrder(*this, info, flagByte))
        return false;
    const Flags::FlagOrderPlaced placed(flag.GetEntity(), descriptor_, flagByte);
    eEvent(Flags::EVENT_FLAG_ORDER_PLACED, &placed).Send();
    return true;
}

}  // namespace Game
