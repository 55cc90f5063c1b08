#pragma once
// The scene extender "skeleton_base": what serves every skeleton of a scene.
// It hands out render ids (0, 1, 2 ... in the order skeletons are made) and
// passes the render device's loss and reset on to every view of every
// entity's skeleton, so that views holding device resources let them go and
// make them again.
//
//     eSkeleton a, b;                 // in a new scene: ids 0 and 1
//     eEvent(xEntity::EVENT_DEVICE_LOST).Send();    // every view's DeviceResetBefore
//     eEvent(xEntity::EVENT_DEVICE_RESET).Send();   // every view's DeviceResetAfter
//
// In the scene's state place (saved games) it keeps, entity by entity, the
// bones' state parameters where they differ from the prototype's:
//
//     {skeleton_base
//         {state 0x2a {"arm/visible" 0} {"root/animations/walk" 12 0.5 1 "hit"}}
//     }
#include <cstdint>

#include "scene/bone/bone_skeleton.h"
#include "scene/scene/scene_extender.h"
#include "scene/scene_api.h"

namespace xEntity {

// The render device was lost, and has been reset.
constexpr uint32_t EVENT_DEVICE_LOST = 11016;
constexpr uint32_t EVENT_DEVICE_RESET = 11017;

class SCENE_API eSkeletonBase : public xScene::eExtender {
public:
    // Listens to the device's loss and reset.
    eSkeletonBase();
    ~eSkeletonBase() override;

    // The next render id: the counter starts at -1 and counts up before each
    // use.
    eSkeleton::eRenderId NextRenderId() { return ++counter_; }
    // The loss reaches every view's DeviceResetBefore, the reset every
    // view's DeviceResetAfter, entity by entity in the scene's order.
    void HandleEvent(eEvent& event) override;

    // Stored with the scene's state.
    xScene::eExtenderStorePlace StorePlace() const override;
    // A "state" block: the entity by its id, then each item a path of the
    // entity's skeleton whose value the bones' "state" parameters read.
    void LoadIt(xIo::xSdl::eReaderIterator& item) override;
    // While the state is stored: for every stored entity that keeps its
    // skeleton's state, a "state" block with the entity's id in hexadecimal
    // and what its bones' "state" parameters hold apart from the
    // prototype's (positions and rotations within 0.001 count as equal).
    void Store(xIo::xSdl::eWriter& writer, const eResource* base) const override;

    // The kind's instance outside a scene, made on first use and kept for
    // the life of the process.
    static xScene::eExtender* Default();

    // While it lives, skeletons made draw no id for good: the counter comes
    // back to where it stood (a skeleton made for a moment, such as the
    // fresh one a store without a base compares with, leaves the next id to
    // the next lasting skeleton).
    class SCENE_API eRenderIdScope {
    public:
        eRenderIdScope();
        ~eRenderIdScope();
        eRenderIdScope(const eRenderIdScope&) = delete;
        eRenderIdScope& operator=(const eRenderIdScope&) = delete;

    private:
        eSkeletonBase* base_;
        eSkeleton::eRenderId counter_;
    };

    SCENE_EXTENDER_KIND(eSkeletonBase);

private:
    eSkeleton::eRenderId counter_ = eSkeleton::eRenderId(-1);
};

// The current scene's next render id (the stand-by's outside a scene).
SCENE_API eSkeleton::eRenderId NextRenderId();

}  // namespace xEntity
