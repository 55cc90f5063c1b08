// The effect attachment: showing, hiding, the delay and the notifications.
#include "game/units/units_fx_attachment.h"

#include <cfloat>

#include "game/extenders/extenders_codes.h"
#include "game/extenders/extenders_extender.h"
#include "loombase/quant.h"
#include "loombase/randomizer.h"
#include "scene/bone/bone.h"
#include "scene/bone/bone_skeleton.h"
#include "scene/entity/entity.h"
#include "scene/entity/entity_api_bones.h"
#include "scene/entity/entity_notify_codes.h"
#include "scene/entity/entity_opacity.h"
#include "scene/view/view.h"

namespace Game {
namespace {

// The filter ShowPoint gives to TakeViews: it accepts each view, so the point is emptied
// completely.
bool AnyView(const eView*) { return true; }

// Hides every view of the tree and clears their visible flags.
void HideTree(xBone::eBone* bone)
{
    xEntity::ProcessViews(bone, xEntity::PVC_HIDE, eTag());
    for (eView* view : bone->Views())
        view->Flag(eView::F_VISIBLE, false);
    // An effect may bring child bones with views of their own, so the whole subtree below the
    // point is hidden.
    for (xBone::eBone* child : bone->Childs())
        HideTree(child);
}

}  // namespace

int FXAttachment::FastId()
{
    static const int id = xEntity::NextFastId();
    return id;
}

FXAttachment* FXAttachment::Get(const xEntity::eEntity* entity) { return Extender<FXAttachment>(entity); }

// Null when there is no owner, no skeleton or no bone of that name. Callers then skip the point,
// so an attachment may name a point the model lacks.
xBone::eBone* FXAttachment::PointBone(const eTag& point) const
{
    const xEntity::eEntity* owner = Owner();
    return owner && owner->Skeleton() ? owner->Skeleton()->Find(point) : nullptr;
}

void FXAttachment::ShowPoint(const xEntity::xRaw::eId& raw, const eTag& point)
{
    xBone::eBone* bone = PointBone(point);
    if (!bone)
        return;
    // Stopping comes before the checks on the new id. With an invalid id, or one without a root
    // bone, the old views are stopped but remain on the bone.
    xEntity::ProcessViews(bone, xEntity::PVC_STOP, eTag());
    if (!raw.Valid())
        return;
    xBone::eBone* source = xEntity::RootBoneOf(raw);
    if (!source)
        return;
    // The new effect replaces the point's own views.
    for (eView* view : bone->TakeViews(&AnyView)) {
        view->Flag(eView::F_DEAD, true);
        view->OnDestroy();
    }
    xEntity::AddView(bone, source, eTag());
    // Has to follow AddView, so that the start reaches the views just added.
    xEntity::ProcessViews(bone, xEntity::PVC_START, eTag());
}

void FXAttachment::HideAll()
{
    for (const auto& [point, raw] : attachments_)
        if (xBone::eBone* bone = PointBone(point))
            HideTree(bone);
}

void FXAttachment::ShowAll()
{
    for (const auto& [point, raw] : attachments_)
        ShowPoint(raw, point);
    // Attachments named explicitly win; a default is picked only for a point without a valid one.
    // AttachFX stores the pick in attachments_, so a later ShowAll shows the same effect instead
    // of choosing again.
    for (const auto& [point, list] : defaults_) {
        const auto at = attachments_.find(point);
        if (list.empty() || (at != attachments_.end() && at->second.Valid()))
            continue;
        // Not the synced generator: visibility differs between peers, and
        // the pick is the look of the owner only.
        const uint32_t x = xRnd::std.Next();
        AttachFX(list[x % list.size()], point, false);
    }
}

void FXAttachment::ShowFX(bool show)
{
    // Unlike ShowAll, this picks no defaults for points that are still unnamed.
    if (show) {
        for (const auto& [point, raw] : attachments_)
            ShowPoint(raw, point);
    } else {
        HideAll();
    }
}

void FXAttachment::AttachFX(const xEntity::xRaw::eId& raw, const eTag& point, bool force)
{
    // A pending delay ends first, which may show the other attachments at once, so that the timer
    // does not show this point a second time later.
    if (timer_.IsSet())
        EndDelay();
    // Creates an empty entry for a new point. The id is stored even if the point has no bone.
    // Attaching "fx/smoke" twice to one point does nothing the second time unless force is set.
    xEntity::xRaw::eId& shown = attachments_[point];
    if (shown != raw) {
        shown = raw;
        ShowPoint(raw, point);
    } else if (force) {
        ShowPoint(raw, point);
    }
}

void FXAttachment::EndDelay()
{
    // Must come before ShowAll: that can call AttachFX, which calls EndDelay again while the timer
    // is set.
    timer_.Stop();
    xEntity::eEntity* owner = Owner();
    // For a hidden owner nothing is shown now; the NC_Visible notification does it later.
    if (owner && owner->Visible())
        ShowAll();
    NotifyEnable<xEntity::NC_Quant>(false);
    QuantUse(false);
    if (owner)
        owner->UpdateQuantUsage();
}

void FXAttachment::OnSpawn()
{
    if (delay_ > FLT_EPSILON && (!defaults_.empty() || !attachments_.empty())) {
        // Not synced either: the delay only shows what is there.
        const uint32_t x = xRnd::std.Next();
        // With delay 3 and delay_min 1, x = 0 waits 1 s and x = 2^23 waits 1 + 2 * 0.5 = 2 s. If
        // both are equal the wait is fixed.
        const float wait = delayMin_ + float(x) * (delay_ - delayMin_) * 0x1p-24f;
        // Returns with the quant notification left on, because NC_Quant is what ends the delay.
        Utility::QuantTimer::Start(timer_, wait);
        return;
    }
    xEntity::eEntity* owner = Owner();
    if (owner && owner->Visible())
        ShowAll();
    NotifyEnable<xEntity::NC_Quant>(false);
    QuantUse(false);
}

void FXAttachment::OnNotify(xEntity::eNotify& notify)
{
    eExtender::OnNotify(notify);
    xEntity::eEntity* owner = Owner();
    if (Notify<xEntity::NC_Rix>()) {
    } else if (Notify<xEntity::NC_Spawn>()) {
        OnSpawn();
    } else if (Notify<xEntity::NC_Quant>()) {
        // The signed difference keeps working when the counter wraps: a deadline of 0xFFFFFFFE and
        // a current value of 1 give 3, which is due.
        if (!timer_.IsSet() || int32_t(eQuantImpl::current - timer_.deadline) >= 0)
            EndDelay();
    } else if (Notify<xEntity::NC_Visible>()) {
        if (!owner)
            return;
        if (owner->Visible()) {
            // While the delay runs, becoming visible shows nothing; EndDelay will do it.
            if (!timer_.IsSet())
                ShowAll();
        } else {
            HideAll();
        }
    } else if (Notify<NC_WeaponFX>()) {
        const auto& weapon = static_cast<const NC_WeaponFX&>(notify);
        // An empty name leaves its point as it is. Force restarts the effect even when the
        // weapon's effect is the same as before.
        if (!weapon.first.empty())
            AttachFX(xEntity::xRaw::eId(weapon.first.str()), eTag("weapon_fx_1"), true);
        if (!weapon.second.empty())
            AttachFX(xEntity::xRaw::eId(weapon.second.str()), eTag("weapon_fx_2"), true);
        // AttachFX shows without asking about visibility, so this has to come after it. An opacity
        // of 0.05 hides the effects again, 0.1 keeps them.
        if (!(owner && owner->Visible() && xEntity::xOpacity::Get(owner) >= 0.1f))
            HideAll();
    }
}

}  // namespace Game
