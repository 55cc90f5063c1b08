// The attacker's target, state and choice of action.
#include "game/ai/ai_attacker.h"

#include "game/extenders/extenders_extender.h"
#include "game/units/units_action_manager.h"
#include "game/utility/utility_describe.h"
#include "scene/bone/bone.h"
#include "scene/bone/bone_skeleton.h"

namespace Game {
namespace {

const eTag chestPoint("chest_fx_point");

}  // namespace

int Attacker::FastId()
{
    static const int id = xEntity::NextFastId();
    return id;
}

Attacker* Attacker::Get(const xEntity::eEntity* entity) { return Extender<Attacker>(entity); }

void Attacker::SetTarget(xEntity::eEntity* target, int32_t alignment)
{
    target_ = target;
    alignment_ = alignment;
}

void Attacker::Start()
{
    attacking_ = true;
    Utility::SetQuantNotify(this, true);
}

const UnitActions::ActionRecord* Attacker::BestAction(int32_t kind, const xEntity::eEntity* target) const
{
    const UnitActions::ActionManager* actions = UnitActions::ActionManager::Of(Owner());
    if (!actions)
        return nullptr;
    const UnitActions::ActionRecord* best = nullptr;
    float bestWeight = 0.0f;
    for (size_t i = 0; i < actions->Actions().size(); ++i) {
        const UnitActions::ActionRecord* record = actions->Actions()[i].Record();
        float weight = -1.0f;
        if (!record || record->alignment != kind ||
            !actions->CanTargetWithAction(static_cast<int>(i), target, weight))
            continue;
        if (!best || weight > bestWeight) {
            best = record;
            bestWeight = weight;
        }
    }
    return best;
}

Vec3 Attacker::AimPoint(const xEntity::eEntity* target)
{
    if (!target)
        return Vec3(0.0f, 0.0f, 0.0f);
    if (const xBone::eBone* bone = target->Skeleton() ? target->Skeleton()->Find(chestPoint) : nullptr)
        return bone->Position();
    return target->Position();
}

}  // namespace Game
