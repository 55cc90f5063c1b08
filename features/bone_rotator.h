#pragma once
// The bone rotator: an entity extender that turns revolute bones at constant
// speeds and lets one bone chain watch a point circling the skeleton's foot
// or walking along a chain of waypoints. The entity function "Watch"
// switches the watch; "v_watcher" draws it.
//
//     bone_rotator {
//         watchbone "head"
//         radar { on speed 90 }     // degrees per second
//     }
//     eFunctionWatch watch;  watch.mode = eFunctionWatch::eWM_Radius;  watch.radius = 20;
//     watch.RIX_Call(rotator);      // the head follows a circle of 20 m
#include <cstdint>

#include "features/features_api.h"
#include "geometry/vec3.h"
#include "loombase/tag.h"
#include "rix/vector_templates.h"
#include "scene/entity/entity_api_rix.h"
#include "scene/entity/entity_extender.h"
#include "scene/helper/helper_remapable_id.h"

namespace xBone {
class eBone;
class eRevoluteBone;
}

namespace xEntity {

class FEATURES_API eBoneRotatorExtender : public eExtender {
public:
    // What both item kinds share: the switch, the bone's name, the bone.
    class FEATURES_API eItem {
    public:
        virtual ~eItem() = default;
        // The quant's work, with the bone resolved.
        virtual void Update() = 0;
        // The bone of that name below root when it is revolute; else null.
        void Resolve(xBone::eBone* root);

        bool on = false;
        eTag bone;
        xBone::eRevoluteBone* resolved = nullptr;
    };

    // A bone turning at a constant speed.
    class FEATURES_API eItemRotated : public xRix::eServer, public eItem {
    public:
        // "on" (unnamed outside load and store), "speed" in degrees per second.
        void RIX_Handle() override;
        // The angle grows by speed × the quant's seconds, wrapped into −π..π.
        void Update() override;

        float speed = 0.17453292f;  // radians per second
    };

    // The bone chain aiming at a moving point.
    class FEATURES_API eItemWatcher : public eItem {
    public:
        // Aims, moves the target, aims again; switches off when the target ends.
        void Update() override;
        // Forgets the target: no radius, no waypoint, phase −1.
        void Reset();
        // Bends the chain one step towards the target; false when it neither
        // solved nor rests.
        bool Aim();
        // Moves the target to its next position; false when there is none.
        bool AdvanceTarget();
        // Heads for the waypoint after the current one; false at the chain's end.
        bool NextStep();
        // The debug lines: the target's cross, the bone's axis, the aim.
        void Paint() const;

        xHelper::eRemapableId waypoint;
        float radius = 0;
        Vec3 target = Vec3(0, 0, 0);
        Vec3 step = Vec3(0, 0, 0);
        int32_t phase = -1;
    };

    // Items named by their bone.
    class FEATURES_API eItems : public xRix::eVector<eItemRotated> {
    public:
        eItems();
        void Item_GetName(string& name, const xRix::eServer* item) const override;
        bool Item_Name(xRix::eServer* item, const string& name) const override;
    };

    // Fixed and stored through reflection.
    uint32_t Options() const override { return eO_Fixed | eO_StoreRix; }
    const char* Name() const override { return "bone_rotator"; }
    const char* FullName() const override { return "bone_rotator"; }
    // "watchBone", the items, the function "Watch"; bones resolved after
    // every request but a load or a store.
    void RIX_Handle() override;
    void OnNotify(eNotify& notify) override;
    // The prototype's items and watch bone; no watch state.
    void MakeInstance(const eResource* prototype, unsigned long key) override;
    eResource* NewObject(unsigned long) const override { return new eBoneRotatorExtender; }

    // Looks every item's bone and the watch bone up again.
    void ResolveBones();
    // The quant: nothing for an actor that is not operatable.
    void Quant();

    eItems items;
    eItemWatcher watch;
};

// The entity function "Watch" of the bone rotator.
class FEATURES_API eFunctionWatch : public eFunctionEntityX<eBoneRotatorExtender> {
public:
    enum eMode : int32_t { eWM_Radius = 0, eWM_Waypoint = 1, eWM_Stop = 2 };

    // "mode", then "radius" or "waypoint" as the mode asks.
    void RIX_Params(eBoneRotatorExtender* rotator) override;
    // Starts the circle or the waypoint walk, or stops the watch.
    void RIX_Call(eBoneRotatorExtender* rotator) override;
    using eFunctionEntityX<eBoneRotatorExtender>::RIX_Params;
    using eFunctionEntityX<eBoneRotatorExtender>::RIX_Call;

    int32_t mode = eWM_Waypoint;
    float radius = 0;
    xHelper::eRemapableId waypoint;
};

}  // namespace xEntity
