#pragma once
// The watch over an entity's inverse-kinematics bones: scripts hear
// "ik_begin" (with the bone and its speed) when a watched revolute bone
// starts to move towards its target, and "ik_end" when it comes to rest.
//
//     xEntity::IKBeginMonitoring(tank, eTag("turret"));
//     // ... the turret turns: NS_IKBegin {bone "turret", speed ...}
//     // ... and stops:        NS_IKEnd {bone "turret"}
#include <vector>

#include "loombase/tag.h"
#include "scene/entity/entity_extender.h"
#include "scene/scene_api.h"

namespace xBone {
class eRevoluteBone;
}

namespace xEntity {

class SCENE_API eIKMonitor : public eExtender {
public:
    // One watched bone.
    struct eEntry {
        eTag name;
        // The revolute bone of that name in the owner's skeleton, or null.
        xBone::eRevoluteBone* bone = nullptr;
        // Moving at the last quant.
        bool moving = false;
    };

    eIKMonitor() = default;
    // A copy watches the same names; its bones are bound to its own owner.
    eIKMonitor(const eIKMonitor& other);
    eIKMonitor& operator=(const eIKMonitor&) = delete;
    ~eIKMonitor() override;

    const char* Name() const override { return "ik_monitor"; }
    uint32_t Options() const override { return eO_Fixed; }
    // NC_Destroy (the entries go, unheard), NC_Skeleton (rebinding),
    // NC_Operatable (the quant use) and NC_Quant (the check), in that order.
    void OnNotify(eNotify& notify) override;
    eResource* NewObject(unsigned long) const override { return new eIKMonitor(*this); }

    // Appends an entry for the name unless one has it; then rebinds.
    void Watch(const eTag& name);
    // Binds every entry to the owner's revolute bone of its name; an entry
    // that was moving is heard to end. Then the quant use follows.
    void Rebind();
    // Quants while a bone moved at the last quant, or while there are
    // entries and the owner is no actor or is operatable.
    void UpdateWatch();
    // Each quant: every bound bone with motion left is moving; a change is
    // heard as "ik_begin" or "ik_end".
    void Check();

    const std::vector<eEntry>& Entries() const { return entries_; }
    bool AnyMoving() const { return anyMoving_; }

private:
    std::vector<eEntry> entries_;
    bool anyMoving_ = false;
};

// Watches the bone of that name of the entity (its monitor made on first
// use); nothing for null.
SCENE_API void IKBeginMonitoring(eEntity* entity, const eTag& bone);

}  // namespace xEntity
