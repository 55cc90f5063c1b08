// The kingdom bot's flags: an attack flag on an enemy's unit, a defence
// flag on one of its own, or an explore flag at a point of the map, each
// with the reward the rule gives.
#include "game/sceneextenders/sceneextenders_kingdom_ai.h"

#include "base/console.h"
#include "game/diplomacy/diplomacy_diplomacy.h"
#include "game/diplomacy/diplomacy_flag_user_actions.h"
#include "game/diplomacy/diplomacy_kingdoms.h"
#include "game/units/units_units_observer.h"
#include "scene/entity/entity.h"
#include "scene/entity/entity_api.h"
#include "scene/scene/scene_fog.h"

namespace Game {
namespace {

constexpr xConsole::eMode kInfo = 0;
constexpr float kLeastGold = 100.0f;
constexpr int32_t kAttack = 0;
constexpr int32_t kDefence = 1;
constexpr int32_t kExplore = 3;

bool InFog(const xEntity::eEntity* unit)
{
    const xScene::xFog::eFog* fog = xScene::xFog::eFog::SE_Find();
    return fog && fog->UsingFog(unit);
}

// The first unit of the units observer's lists, each in order, that
// stands in the relation to the kingdom; for an enemy only one out of the
// fog, which the player could see and flag.
xEntity::eEntity* FindTarget(const KingdomDescriptor& kingdom, Diplomacy::WarRelation relation)
{
    const UnitsObserver* observer = UnitsObserver::SE_Find();
    if (!observer)
        return nullptr;
    for (const auto& [owner, units] : observer->Map()) {
        for (xEntity::eEntity* unit : units->entities) {
            if (!unit || !Diplomacy::HasRelationWithEntity(kingdom, unit, relation))
                continue;
            if (relation == Diplomacy::enemy && InFog(unit))
                continue;
            return unit;
        }
    }
    return nullptr;
}

}  // namespace

bool KingdomAI::PlaceFlag()
{
    Kingdom* kingdom = PlayedKingdom();
    if (!kingdom || kingdom->Get(0) < kLeastGold)
        return false;
    switch (Random(3)) {
    case 0:
        return PlaceOrderFlag(kAttack);
    case 1:
        return PlaceOrderFlag(kDefence);
    default:
        return PlaceExploreFlag();
    }
}

bool KingdomAI::PlaceOrderFlag(int32_t kind)
{
    Kingdom& kingdom = *PlayedKingdom();
    const float prize = RewardFlag(kingdom, kind);
    xEntity::eEntity* unit = FindTarget(descriptor_, kind == kAttack ? Diplomacy::enemy : Diplomacy::same);
    if (!unit)
        return false;
    xConsole::eWriter(kInfo) << (kind == kAttack ? "Kingdom Bot: >>> Placing attack flag on unit "
                                                 : "Kingdom Bot: >>> Placing defence flag on unit ")
                             << xEntity::Name(unit) << xConsole::endl;
    Flags::SetOrderFlagAction action;
    action.kingdom = descriptor_;
    action.entity = uint16_t(unit->Id());
    action.kind = kind;
    action.prize = prize;
    ApplyUserAction(action);
    Show(unit->Position());
    return true;
}

bool KingdomAI::PlaceExploreFlag()
{
    const float prize = RewardFlag(*PlayedKingdom(), kExplore);
    const Vec3 point = RandomMapPoint();
    xConsole::eWriter(kInfo) << "Kingdom Bot: >>> Placing explore flag at position (" << point.x << ", " << point.y
                             << ")" << xConsole::endl;
    Flags::SetExploreFlagAction action;
    action.kingdom = descriptor_;
    action.kind = kExplore;
    action.prize = prize;
    action.position = point;
    ApplyUserAction(action);
    Show(point);
    return true;
}

}  // namespace Game
