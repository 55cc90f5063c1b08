// The effect's views: groups started by their delays, the end time from the
// sprites' animations, the test of finished views, and walks over the tree.
#include <algorithm>
#include <cstdint>

#include "base/flexible_flags.h"
#include "loombase/quant.h"
#include "scene/bone/bone_skeleton.h"
#include "scene/entity/entity.h"
#include "scene/entity/entity_fx.h"
#include "scene/entity/internal/entity_fx_views.h"
#include "scene/view/view_light.h"
#include "scene/view/view_sprite.h"

namespace xEntity {
namespace {

// Starts an effect's views in timed groups, computes when its sprite animations end and tests
// whether its other views are done. A group is an index range in the root bone's views, so
// starting and timing look at that bone alone, while the finished test and the tree walks descend
// into child bones too. StartDueGroups measures from spawnedAt_, which must be set first, and
// keeps its progress in nextGroup_.
bool IsSprite(const eView* view) { return view->Type() == eSpriteView::static_type; }

// Calls act for every view of the tree, bone by bone, depth first.
template <class Act>
void ForEachView(xBone::eBone* bone, const Act& act)
{
    if (!bone)
        return;
    for (eView* view : bone->Views())
        act(view);
    for (xBone::eBone* child : bone->Childs())
        ForEachView(child, act);
}

// A light still shines, or a view other than a sprite has not died.
bool Alive(const xBone::eBone* bone)
{
    for (const eView* view : bone->Views()) {
        if (view->Type() == eLightView::static_type && view->Animating())
            return true;
        // A light falls under this test too, so it counts as finished only once it has stopped
        // animating and is flagged dead.
        if (!IsSprite(view) && !view->Flag(eView::F_DEAD))
            return true;
    }
    for (const xBone::eBone* child : bone->Childs())
        if (Alive(child))
            return true;
    return false;
}

}  // namespace

namespace xInternal {

void TurnSprites(xBone::eBone* bone, float radians)
{
    ForEachView(bone, [radians](eView* view) {
        if (IsSprite(view))
            eSpriteView::Cast(view)->Turn(radians);
    });
}

void AnimateAll(xBone::eBone* bone, int bits)
{
    ForEachView(bone, [bits](eView* view) { view->Animation(bits); });
}

}  // namespace xInternal

void eFxExtender::StartViews(size_t first, size_t last) const
{
    const eSkeleton* skeleton = Owner() ? Owner()->Skeleton() : nullptr;
    if (!skeleton)
        return;
    const xBone::eBone::eViews& views = skeleton->Views();
    // Clips the SIZE_MAX that the last group passes as its open end.
    last = std::min(last, views.size());
    for (size_t i = first; i < last; ++i)
        views[i]->Animation(5);
}

void eFxExtender::StartDueGroups()
{
    const float elapsed = static_cast<float>(eQuantImpl::current - spawnedAt_) * 0.001f;
    float sum = 0;
    size_t group = 0;
    // The walk restarts at group 0 because each delay counts from the group before; nextGroup_
    // keeps started groups from starting twice. With delays 0.5 and 1, a call at 0.7 s starts
    // group 0 and stops at the sum 1.5; a call at 1.6 s starts group 1.
    for (; group < delays_.size(); ++group) {
        sum += delays_[group].drawn;
        if (sum > elapsed)
            break;
        if (group >= nextGroup_) {
            const size_t last = group + 1 < delays_.size() ? delays_[group + 1].first : SIZE_MAX;
            StartViews(delays_[group].first, last);
            nextGroup_ = static_cast<uint16_t>(group + 1);
        }
    }
    // Also true at once for an effect without delay groups.
    if (group == delays_.size())
        flags_ |= F_STARTED;
}

void eFxExtender::ComputeEnd()
{
    float latest = 0;
    const eSkeleton* skeleton = Owner() ? Owner()->Skeleton() : nullptr;
    if (skeleton) {
        // Registered with the view flags in the library's order.
        const eView::eFlagId notifyOwner = eViewFlags::Definition().Find("notify_owner");
        const xBone::eBone::eViews& views = skeleton->Views();
        for (size_t i = 0; i < views.size(); ++i) {
            float delay = 0;
            float length = 0;
            if (!IsSprite(views[i]) || !views[i]->Flag(notifyOwner) ||
                !eSpriteView::Cast(views[i])->AnimationTimes(delay, length))
                continue;
            float start = 0;
            // A view waits for its own group and all groups before it. With groups first at 1 and
            // 3 and delays 0.5 and 1, view 0 starts at 0, view 2 at 0.5 and view 3 at 1.5 s.
            for (const eDelay& group : delays_)
                if (group.first <= i)
                    start += group.drawn;
            latest = std::max(latest, start + delay + length);
        }
    }
    endsAt_ = eQuantImpl::current + static_cast<uint32_t>(latest * 1000);
}

bool eFxExtender::ViewsFinished() const
{
    const eSkeleton* skeleton = Owner() ? Owner()->Skeleton() : nullptr;
    return !skeleton || !Alive(skeleton);
}

}  // namespace xEntity
