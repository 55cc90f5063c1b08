// The "skeleton_base" extender: render ids and the device's loss and reset.
#include "scene/entity/entity_skeleton_base.h"

#include "scene/bone/internal/bone_walk.h"
#include "scene/entity/entity.h"
#include "scene/scene/scene.h"
#include "scene/view/view.h"

namespace xEntity {

// Passes the loss and the reset of the device on to the views of the scene's entities, and gives
// out render ids. The constructor subscribes to both events; HandleEvent then walks the entities,
// skipping null entries and those without a skeleton, and does nothing while there is no scene.
eSkeletonBase::eSkeletonBase()
{
    SetHandler(EVENT_DEVICE_LOST);
    SetHandler(EVENT_DEVICE_RESET);
}

eSkeletonBase::~eSkeletonBase() = default;

void eSkeletonBase::HandleEvent(eEvent& event)
{
    const uint32_t id = static_cast<uint32_t>(event);
    if ((id != EVENT_DEVICE_LOST && id != EVENT_DEVICE_RESET) || !xScene::eScene::the)
        return;
    const bool lost = id == EVENT_DEVICE_LOST;
    for (eEntity* entity : xScene::eScene::the->Entities()) {
        eSkeleton* skeleton = entity ? entity->Skeleton() : nullptr;
        if (!skeleton)
            continue;
        xBone::xInternal::EachView(skeleton, [lost](eView* view) {
            if (lost)
                view->DeviceResetBefore();
            else
                view->DeviceResetAfter();
        });
    }
}

xScene::eExtender* eSkeletonBase::Default()
{
    // Made through SE_Get's fallback call, which the registry allows.
    static eSkeletonBase instance;
    return &instance;
}

// Remembers the counter for the destructor to put back, so changes made to it during the scope are
// undone. Without a base it holds -1 and restores nothing.
eSkeletonBase::eRenderIdScope::eRenderIdScope()
    : base_(eSkeletonBase::Get()), counter_(base_ ? base_->counter_ : eSkeleton::eRenderId(-1))
{
}

eSkeletonBase::eRenderIdScope::~eRenderIdScope()
{
    if (base_)
        base_->counter_ = counter_;
}

eSkeleton::eRenderId NextRenderId()
{
    // Without a base the id is 0 on each call.
    eSkeletonBase* base = eSkeletonBase::Get();
    return base ? base->NextRenderId() : 0;
}

}  // namespace xEntity
