// The bone rotator's items, its reflection and its notifications.
#include "features/bone_rotator.h"

#include "features/internal/library_records.h"
#include "loombase/quant.h"
#include "loombase/tag_value.h"
#include "rix/context.h"
#include "rix/request.h"
#include "rix/serve_param.h"
#include "rix/service.h"
#include "scene/bone/bone_revolute.h"
#include "scene/entity/entity.h"
#include "scene/entity/entity_notify_codes.h"

namespace xEntity {

namespace {

constexpr float kDegreesPerRadian = 57.29578f;
constexpr float kRadiansPerDegree = 0.017453292f;

// Whether the request being answered loads or stores.
bool LoadOrStore()
{
    const xRix::eContext* c = xRix::eContext::current;
    if (!c || !c->request)
        return false;
    // The low byte alone tells the kind; higher bits are ignored.
    const uint32_t kind = c->request->Kind() & 0xFF;
    return kind == 0x30 || kind == 0x40;
}

}  // namespace

void eBoneRotatorExtender::eItem::Resolve(xBone::eBone* root)
{
    // Clearing first keeps a failed lookup from leaving a pointer into an earlier skeleton.
    resolved = nullptr;
    if (bone.empty() || !root)
        return;
    // A missing bone and one that is not revolute both end as null, which Quant skips.
    resolved = dynamic_cast<xBone::eRevoluteBone*>(root->Find(bone));
}

void eBoneRotatorExtender::eItemRotated::RIX_Handle()
{
    xRix::eServer::RIX_Handle();
    xRix::Param(LoadOrStore() ? "on" : "", on);
    // The speed is kept in radians and shown in degrees. It is converted back just when the
    // request wrote a value, so reading it does not add rounding errors; a written 90 is stored as
    // about 1.5708.
    const float shown = speed * kDegreesPerRadian;
    if (xRix::Param("speed", shown)) {
        float written = shown;
        xRix::HandleValueSet(written);
        speed = written * kRadiansPerDegree;
    }
}

void eBoneRotatorExtender::eItemRotated::Update()
{
    // The bone must be resolved, which Quant checks before the call. At 1.5708 radians per second,
    // a quant of 0.1 seconds adds about 0.157.
    resolved->Value(resolved->Value() + speed * eQuantImpl::delta);
}

eBoneRotatorExtender::eItems::eItems()
{
    VectorInfo().Set(xRix::eVectorInfo::eLevels | xRix::eVectorInfo::eNamed | xRix::eVectorInfo::eAdd |
                     xRix::eVectorInfo::eRename | xRix::eVectorInfo::eDelete | xRix::eVectorInfo::eCapability);
}

void eBoneRotatorExtender::eItems::Item_GetName(string& name, const xRix::eServer* item) const
{
    name = static_cast<const eItemRotated*>(item)->bone.str();
}

bool eBoneRotatorExtender::eItems::Item_Name(xRix::eServer* item, const string& name) const
{
    // Just the name changes here. The pointer keeps the former bone until ResolveBones runs, which
    // RIX_Handle does at the end of a request that neither loads nor stores.
    static_cast<eItemRotated*>(item)->bone = eTag(name);
    return true;
}

void eBoneRotatorExtender::RIX_Handle()
{
    eExtender::RIX_Handle();
    xRix::Param("watchBone", watch.bone);
    items.RIX_Handle();
    xRix::ProcessFunctionEx(xFeatures::xSettings::WatchFunction(), this);
    // After a load the bones wait for the spawn or skeleton notification.
    if (!LoadOrStore())
        ResolveBones();
}

void eBoneRotatorExtender::OnNotify(eNotify&)
{
    // A changed skeleton makes the stored bone pointers stale, so they are looked up before the
    // next quant uses them.
    if (Notify<NC_Spawn>() || Notify<NC_Skeleton>())
        ResolveBones();
    else if (Notify<NC_Quant>())
        Quant();
    else if (Notify<NC_Paint>()) {
        // Paint uses the bone without a check, so the test for a resolved one belongs here.
        if (xFeatures::xSettings::Watcher() && watch.on && watch.resolved)
            watch.Paint();
    } else if (Notify<NC_Rix>()) {
    }
}

void eBoneRotatorExtender::MakeInstance(const eResource* prototype, unsigned long key)
{
    eExtender::MakeInstance(prototype, key);
    const auto* from = static_cast<const eBoneRotatorExtender*>(prototype);
    // The items are copied through reflection. The watch takes just the bone's name, because a
    // pointer would lead into the prototype's skeleton; spawning resolves it in the instance's
    // own.
    xRix::xService::CopyFrom(&items, &from->items);
    watch.bone = from->watch.bone;
}

void eBoneRotatorExtender::ResolveBones()
{
    // Without an owner the root is null, and Resolve then clears the pointers instead of keeping
    // old ones.
    xBone::eBone* root = Owner() ? Owner()->RootBone() : nullptr;
    for (xRix::eServer* item : items.Items())
        static_cast<eItemRotated*>(item)->Resolve(root);
    watch.Resolve(root);
}

void eBoneRotatorExtender::Quant()
{
    // Entities that are not actors pass this test and keep turning.
    if (Owner() && Owner()->IsActor() && !Owner()->Operatable())
        return;
    for (xRix::eServer* server : items.Items()) {
        auto* item = static_cast<eItemRotated*>(server);
        if (item->on && item->resolved)
            item->Update();
    }
    // The watch comes after the turning items, so it aims with their new angles already set.
    if (watch.on && watch.resolved)
        watch.Update();
}

}  // namespace xEntity
