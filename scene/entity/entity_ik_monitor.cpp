// The IK monitor: which watched bones move, told to the scripts.
#include "scene/entity/entity_ik_monitor.h"

#include "scene/bone/bone_revolute.h"
#include "scene/bone/bone_skeleton.h"
#include "scene/entity/entity.h"
#include "scene/entity/entity_notify_codes.h"
#include "scene/entity/entity_ns_classes.h"

namespace xEntity {
namespace {

// Watches named bones and sends a begin or end notification when their motion changes. Watch and
// skeleton changes lead to Rebind, which resolves names to bones; Check then compares each bound
// bone with its stored moving flag at every quant. UpdateWatch decides from the entries, the
// owner's state and anyMoving_ whether quants are still needed.
void SendEnd(eEntity* owner, const eTag& bone)
{
    NS_IKEnd end(owner);
    end.bone.data = bone;
    end.Send();
}

}  // namespace

eIKMonitor::eIKMonitor(const eIKMonitor& other) : eExtender(other)
{
    for (const eEntry& entry : other.entries_)
        entries_.push_back({entry.name, nullptr, false});
}

eIKMonitor::~eIKMonitor() = default;

void eIKMonitor::OnNotify(eNotify&)
{
    // Entries are dropped without passing through Rebind, so a bone still moving gets no end
    // notification.
    if (Notify<NC_Destroy>())
        entries_.clear();
    else if (Notify<NC_Skeleton>())
        Rebind();
    else if (Notify<NC_Operatable>())
        UpdateWatch();
    else if (Notify<NC_Quant>())
        Check();
}

void eIKMonitor::Watch(const eTag& name)
{
    bool known = false;
    for (const eEntry& entry : entries_)
        known = known || entry.name == name;
    if (!known)
        entries_.push_back({name, nullptr, false});
    // Runs for a known name too, so a bone in motion is reported as ended and begins again at the
    // next check.
    Rebind();
}

void eIKMonitor::Rebind()
{
    eSkeleton* skeleton = Owner() ? Owner()->Skeleton() : nullptr;
    for (eEntry& entry : entries_) {
        xBone::eBone* found = skeleton ? skeleton->Find(entry.name) : nullptr;
        // Null when the name is not found or names a bone of another kind; the entry stays and is
        // tried again at the next rebind.
        entry.bone = dynamic_cast<xBone::eRevoluteBone*>(found);
        if (entry.moving) {
            entry.moving = false;
            SendEnd(Owner(), entry.name);
        }
    }
    UpdateWatch();
}

void eIKMonitor::UpdateWatch()
{
    const eEntity* owner = Owner();
    const bool watched = !entries_.empty() && owner && (!owner->IsActor() || owner->Operatable());
    // anyMoving_ keeps the quants coming after an actor stops being operatable, so a motion
    // already begun still gets its end.
    QuantUse(anyMoving_ || watched);
}

void eIKMonitor::Check()
{
    anyMoving_ = false;
    for (eEntry& entry : entries_) {
        if (!entry.bone)
            continue;
        const bool moving = entry.bone->IK_Time() > 0;
        if (moving != entry.moving) {
            entry.moving = moving;
            if (moving) {
                NS_IKBegin begin(Owner());
                begin.bone.data = entry.name;
                begin.speed.data = entry.bone->Value() - entry.bone->Solved();
                begin.Send();
            } else {
                SendEnd(Owner(), entry.name);
            }
        }
        anyMoving_ = anyMoving_ || moving;
    }
    // The rule looks at this quant's motion from now on.
    UpdateWatch();
}

void IKBeginMonitoring(eEntity* entity, const eTag& bone)
{
    if (!entity)
        return;
    if (auto* monitor = dynamic_cast<eIKMonitor*>(entity->ExtenderCreate("ik_monitor")))
        monitor->Watch(bone);
}

}  // namespace xEntity
