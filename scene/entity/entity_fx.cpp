// The effect extender: its notifications, its instances and its spawner.
#include "scene/entity/entity_fx.h"

#include <cmath>

#include "loombase/quant.h"
#include "loombase/randomizer.h"
#include "scene/bone/bone_skeleton.h"
#include "scene/entity/entity.h"
#include "scene/entity/entity_notify_codes.h"
#include "scene/entity/internal/entity_fx_views.h"
#include "scene/land/land_queries.h"
#include "scene/scene/scene_sound.h"
#include "scene/view/view_sprite.h"

namespace xEntity {

eFxExtender::~eFxExtender() = default;

// The id is drawn on the first call and stays the same; FXSpawner relies on it for its cast.
int eFxExtender::FastId()
{
    static const int id = NextFastId();
    return id;
}

eEntity* eFxExtender::Spawner() const { return spawner_.Get(); }

void eFxExtender::MakeInstance(const eResource* prototype, unsigned long)
{
    // Null for a missing prototype or one of another kind; the effect then keeps what it has.
    const auto* source = dynamic_cast<const eFxExtender*>(prototype);
    if (!source)
        return;
    sound_ = source->sound_;
    nextGroup_ = source->nextGroup_;
    flags_ = source->flags_;
    delays_ = source->delays_;
    // Each effect draws its own delays; a group without spread keeps its
    // value and draws nothing.
    for (eDelay& group : delays_)
        if (group.delay.spread != 0)
            group.drawn = group.delay.Value(*xRnd::randomizer);
}

void eFxExtender::OnNotify(eNotify& notify)
{
    if (notify == NOTIFY_OWNER_SET) {
        // An instance keeps the ground its prototype's block asked for.
        if (Owner())
            Owner()->ConstrainMode((flags_ & F_GROUND) ? eEntity::eCM_Ground : eEntity::eCM_None);
    } else if (Notify<NC_Spawn>()) {
        OnSpawn();
    } else if (Notify<NC_Quant>()) {
        OnQuant();
    } else if (Notify<NC_GetPlacement>()) {
        auto& query = static_cast<NC_GetPlacement&>(notify);
        // The position comes from the default placement, but the rotation stays the owner's own,
        // so the asked direction does not turn the effect.
        Matrix34 placement;
        Owner()->GetPlacementDefault(placement, query.position, query.direction);
        query.Value(Matrix34(Owner()->Orientation(), placement.Position()));
    } else if (Notify<NC_Placement>()) {
        if (static_cast<NC_Placement&>(notify).changes & NC_Placement::orientation) {
            const Vec3& forward = Owner()->Orientation().AxisX();
            // The angle of the forward axis in the xy plane: (1, 0) gives 0, (0, 1) gives a
            // quarter turn.
            xInternal::TurnSprites(Owner()->Skeleton(), std::atan2(forward.y, forward.x));
            Owner()->UpdateInView();
        }
    } else if (Notify<NC_CreateInstance>()) {
        auto& made = static_cast<NC_CreateInstance&>(notify);
        spawner_ = made.source;
        NC_UpdateVisibility(made.made).Send(Owner());
    }
}

void eFxExtender::OnSpawn()
{
    spawnedAt_ = eQuantImpl::current;
    // Views ahead of the first delayed group start at once; with no groups, SIZE_MAX sets no upper
    // bound.
    StartViews(0, delays_.empty() ? SIZE_MAX : delays_.front().first);
    StartDueGroups();
    ComputeEnd();
    if (!sound_.empty())
        xScene::xSound::Start(sound_, Owner()->Position(), false, spawner_.Get(), nullptr);
}

void eFxExtender::OnQuant()
{
    if (!(flags_ & F_STARTED))
        StartDueGroups();
    // Effects from the editor, and those whose owner has no valid id, are not deleted here when
    // they run out.
    const bool exempt = (flags_ & F_FROM_EDITOR) || !Owner()->RawId().Valid();
    // Time alone is not enough: views still playing past the end keep the effect alive.
    if (!exempt && !(flags_ & F_ENDLESS) && eQuantImpl::current >= endsAt_ && ViewsFinished())
        Delete(Owner(), DM_PLAIN);
    if ((flags_ & F_FIRE) && xScene::xLand::Water(Owner()->Position())) {
        // Dropping the flag at the first contact with water keeps AnimateAll from running again on
        // later quants.
        flags_ &= ~F_FIRE;
        xInternal::AnimateAll(Owner()->Skeleton(), 6);
    }
}

// Null stands alike for no entity, no effect extender and no spawner.
eEntity* FXSpawner(eEntity* entity)
{
    if (!entity)
        return nullptr;
    const auto* fx = static_cast<const eFxExtender*>(entity->ExtenderFind(eFxExtender::FastId()));
    return fx ? fx->Spawner() : nullptr;
}

}  // namespace xEntity
