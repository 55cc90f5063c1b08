// Where a kingdom may place its flags.
#include "game/diplomacy/diplomacy_flag.h"
#include "game/diplomacy/diplomacy_flag_operations.h"
#include "game/diplomacy/diplomacy_prize.h"
#include "game/diplomacy/diplomacy_kingdoms.h"
#include "game/world/world_vh_fogmap.h"
#include "scene/entity/entity.h"
#include "scene/scene/scene_fog.h"

namespace Game {

// Decides whether a kingdom may plant a flag at a point or set one on an entity; nothing is placed
// or charged here. Prices are held against the treasury's money, so gold set aside through AddGold
// does not count against the kingdom.
bool Kingdom::CanPlaceFlag(const Vec3& point, int32_t kind) const
{
    if (kind != 2 && kind != 3)
        return false;
    if (kind == 2 && descriptor_.IsHumanPlayer() && xScene::FogEnabled() && !fogmap_->IsExplored(point.x, point.y))
        return false;
    return flagPrices[size_t(kind)] <= Gold();
}

bool Kingdom::CanSetOrder(const xEntity::eEntity* entity, int32_t kind) const
{
    if (kind != Flags::kAttack && kind != Flags::kProtect)
        return false;
    if (flagPrices[size_t(kind)] > Gold())
        return false;
    const bool enemy = HasRelationWithEntity(*this, entity, Diplomacy::enemy);
    // For an enemy's entity only kAttack passes, for any other entity only kProtect.
    if (enemy != (kind == Flags::kAttack))
        return false;
    return !HasFlagOn(entity);
}

bool Kingdom::HasFlagOn(const xEntity::eEntity* entity) const
{
    const Flags::Flag* flag = Flags::GetFlag(entity);
    // A reward of exactly 0 still counts as having the flag.
    return flag && flag->GetReward(*this) >= 0.0f;
}

}  // namespace Game
