// A changed component takes its look from the variant prototype: the views
// of its bones, its volumes and its animation.
#include <vector>

#include "base/debug.h"
#include "base/format.h"
#include "base/text.h"
#include "scene/bone/bone.h"
#include "scene/bone/bone_animation.h"
#include "scene/bone/bone_skeleton.h"
#include "scene/entity/entity.h"
#include "scene/entity/entity_api.h"
#include "scene/entity/entity_component.h"
#include "scene/entity/entity_notify_codes.h"
#include "scene/entity/entity_raw_id.h"
#include "scene/entity/entity_volume_generic.h"
#include "scene/entity/entity_volumes.h"
#include "scene/scene/scene_state.h"
#include "scene/view/view.h"
#include "scene/view/view_poly.h"
#include "scene/view/view_texmod.h"

namespace xEntity {
namespace {

constexpr xDebug::eWhere kNoBrokenView{"entity_component", __LINE__};

bool IsPoly(const eView* view) { return view->Type() == ePolyView::static_type; }

// Every bone of the tree whose parameter "id" names the component and that
// the variant has too: its poly views are replaced by copies of the
// variant's.
void SwapViews(xBone::eBone* bone, eSkeleton* variant, const eTag& component)
{
    const eParameter* id = bone->Param("id");
    xBone::eBone* other = id && EqualNoCase(id->value, component.str()) ? variant->Find(bone->Name()) : nullptr;
    if (other) {
        for (eView* view : bone->TakeViews(&IsPoly)) {
            view->Flag(eView::F_DEAD, true);
            view->OnDestroy();
        }
        for (eView* view : other->Views())
            if (IsPoly(view))
                bone->AddView(view->GetInstance(view->GetCopyFlags()));
    }
    for (xBone::eBone* child : bone->Childs())
        SwapViews(child, variant, component);
}

// A new volume for the component, described as the old one with the
// variant's bone, placement and shape, and the old one's abilities.
eVolume* Replacement(const eVolume* old, const eVolume* variant)
{
    eVolume* made = VolumeCreate(old->Name());
    eVolumeGeneric* generic = made->Generic();
    *generic = *old->Generic();
    generic->bone = variant->Generic()->bone;
    generic->local = variant->Generic()->local;
    generic->ShareShape(variant->Generic()->Shape());
    made->Box(generic->Shape());
    made->Able() = old->Able();
    return made;
}

}  // namespace

void eComponent::UpdateView()
{
    if (!owner_ || !owner_->Skeleton())
        return;
    const char* const suffix = state_ == CS_BROKEN ? "_x" : state_ == CS_DESTROYED ? "_xx" : "";
    const eEntity* variant = xRaw::eId(owner_->RawId().Text() + suffix).Entity();
    if (!variant || !variant->Skeleton())
        return;
    eVolumes* volumes = Volumes(owner_);
    const eVolume* first = nullptr;
    for (const eVolume* volume : *volumes)
        if (volume->Component() == this) {
            first = volume;
            break;
        }
    if (!first)
        return;
    eSkeleton* skeleton = owner_->Skeleton();
    eSkeleton* variantSkeleton = variant->Skeleton();
    const eTag& boneName = first->Generic()->bone;
    if (!boneName.empty() && !variantSkeleton->Find(boneName)) {
        xDebug::Warning(0, kNoBrokenView,
                        format("UpdateComponentView(): bone '%1%' has no broken view in %2%") % boneName.str() %
                            Dump(owner_));
        return;
    }

    SwapViews(skeleton, variantSkeleton, name_);
    skeleton->InitViews();
    // An own system, so that the component's animation can be asked for.
    skeleton->CreateAnimationSystem();
    skeleton->Animations()->Add(*variantSkeleton->Animations());

    // The volume list may be rebuilt below, so it is walked by index.
    for (size_t i = 0; i < volumes->List().size(); ++i) {
        eVolume* old = volumes->List()[i];
        if (old->Component() != this)
            continue;
        const eVolume* namesake = VolumeFind(variant, old->Name());
        if (!namesake || !namesake->Component() || namesake->Component()->Name() != name_)
            continue;
        eVolume* made = Replacement(old, namesake);
        volumes->Replace(i, made);
        made->Update();
    }

    if (eExtender* found = owner_->ExtenderFind(eTexModder::FastId())) {
        auto* texmod = static_cast<eTexModder*>(found);
        const eTag single = texmod->Single();
        texmod->Single(single);
    }
    if (xScene::state.Ready())
        skeleton->LoadBitmaps();
    NC_Skeleton(eSkeletonChanged(1)).Send(owner_);

    const eTag animation(name_.str() + (state_ != CS_WORK ? "_break" : "_repair"));
    if (xScene::state.Loading())
        skeleton->Animations()->Start(animation, xBone::ANM_WIND | xBone::ANM_END, 1.0f);
    else
        skeleton->Animations()->Start(animation, xBone::ANM_START, 1.0f);
}

}  // namespace xEntity
