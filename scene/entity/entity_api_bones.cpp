// Bones and views of an entity.
#include "scene/entity/entity_api_bones.h"

#include <vector>

#include "base/debug.h"
#include "base/format.h"
#include "scene/bone/bone.h"
#include "scene/bone/bone_skeleton.h"
#include "scene/bone/internal/bone_state.h"
#include "scene/entity/entity.h"
#include "scene/entity/entity_api.h"
#include "scene/view/view.h"

// The null name ends the table, and the static storage keeps the returned pointer valid.
// ProcessViews looks codes up here to name them in its warning, so a new code needs an entry here,
// a wider range test there and a case in its switch.
template <>
const xEnumWithNames::eItem* xEnumWithNames::eDef<xEntity::ePVCode>::Get()
{
    using namespace xEntity;
    static const eItem names[] = {{"start", PVC_START}, {"stop", PVC_STOP}, {"pause", PVC_PAUSE},
                                  {"show", PVC_SHOW},   {"hide", PVC_HIDE}, {nullptr, 0}};
    return names;
}

namespace xEntity {
namespace {

constexpr xDebug::eWhere kUnimplemented{"entity_api", __LINE__};
constexpr xDebug::eWhere kNoBone{"entity_api", __LINE__};

// The views of the tree: each bone's own first, then its children's.
void CollectViews(const xBone::eBone& bone, std::vector<eView*>& out)
{
    out.insert(out.end(), bone.Views().begin(), bone.Views().end());
    for (const xBone::eBone* child : bone.Childs())
        CollectViews(*child, out);
}

// Returns a snapshot of pointers, which lets callers add views to the tree while looping over it.
// The vector does not own the views, so the pointers hold only as long as the views live.
std::vector<eView*> ViewsOf(const xBone::eBone& bone)
{
    std::vector<eView*> views;
    CollectViews(bone, views);
    return views;
}

// The bone of that name in the entity's skeleton, or null.
xBone::eBone* BoneOf(eEntity* entity, const eTag& name)
{
    eSkeleton* skeleton = entity ? entity->Skeleton() : nullptr;
    return skeleton ? skeleton->Find(name) : nullptr;
}

}  // namespace

xBone::eBone* RootBoneOf(const xRaw::eId& raw)
{
    eEntity* prototype = raw.Entity();
    return prototype ? prototype->RootBone() : nullptr;
}

xBone::eBone* RootBone(eEntity* entity) { return entity ? entity->RootBone() : nullptr; }

eSkeleton* Skeleton(xBone::eBone* bone)
{
    xBone::eBone* root = bone ? bone->Root() : nullptr;
    // Only the top bone is tested, and the test has to come before the static_cast, which checks
    // nothing itself.
    return root && root->IsSkeleton() ? static_cast<eSkeleton*>(root) : nullptr;
}

void EnableBone(eEntity* entity, const eTag& name, bool on)
{
    xBone::eBone* bone = BoneOf(entity, name);
    if (!bone)
        return;
    bone->Enabled(on);
    bone->Visible(on);
}

// Returns a reference, so callers need no null test. Entities without a skeleton all get the same
// empty object, so a change made to it through one would show for the others.
xBone::eAnimationSystem& Animations(const eEntity* entity)
{
    const eSkeleton* skeleton = entity ? entity->Skeleton() : nullptr;
    return skeleton ? *skeleton->Animations() : xBone::xInternal::emptyAnimations;
}

void AddView(xBone::eBone* target, xBone::eBone* source, const eTag& name)
{
    if (!target || !source)
        return;
    // Gathered first: the target may lie inside the source's tree.
    for (const eView* view : ViewsOf(*source)) {
        // Each view is copied with its own copy flags; one that yields no instance is skipped and
        // the rest still go over.
        eView* copy = view->GetInstance(view->GetCopyFlags());
        if (!copy)
            continue;
        // Every copy gets the same name: three views added as "flame" are later reached together
        // by ProcessViews with that tag.
        copy->Name(name);
        target->AddView(copy);
    }
}

void AddView(eEntity* entity, const xRaw::eId& raw, const eTag& name, const eTag& bone, bool)
{
    xBone::eBone* target = BoneOf(entity, bone);
    // The prototype is looked up only once the target bone is found, so a null source stands for
    // either failure.
    xBone::eBone* source = target ? RootBoneOf(raw) : nullptr;
    if (source)
        AddView(target, source, name);
}

void ProcessViews(xBone::eBone* bone, ePVCode code, const eTag& view)
{
    if (!bone)
        return;
    // Tested ahead of the loop, so a bad code gives one warning rather than one for each view, and
    // the switch below needs no default.
    if (code < PVC_START || code > PVC_HIDE) {
        const xEnumWithNames::eItem* item = xEnumWithNames::Find(xEnumWithNames::eDef<ePVCode>::Get(), code);
        xDebug::Warning(0, kUnimplemented, format("%1%: Unimplemented ProcessView() action") % (item ? item->name : ""));
        return;
    }
    for (eView* each : ViewsOf(*bone)) {
        if (!view.empty() && each->Name() != view)
            continue;
        switch (code) {
        case PVC_START:
            each->Animation(5);
            break;
        case PVC_STOP:
            each->Animation(6);
            break;
        case PVC_PAUSE:
            each->Animation(2);
            break;
        case PVC_SHOW:
            each->Flag(eView::F_VISIBLE, true);
            break;
        case PVC_HIDE:
            each->Flag(eView::F_VISIBLE, false);
            break;
        }
    }
}

void ProcessViews(eEntity* entity, ePVCode code, const eTag& bone, const eTag& view)
{
    if (!entity)
        return;
    // The empty tag picks the root bone directly, without a search by name.
    xBone::eBone* start = bone.empty() ? entity->RootBone() : BoneOf(entity, bone);
    // Only a bone asked for by name is reported. With the empty tag and no root bone, null goes on
    // to the other ProcessViews, which returns silently.
    if (!start && !bone.empty()) {
        xDebug::Warning(0, kNoBone, format("bone %1% not present in entity %2%") % bone.str() % Dump(entity));
        return;
    }
    ProcessViews(start, code, view);
}

}  // namespace xEntity
