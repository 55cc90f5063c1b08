#pragma once
// The animation type "EANM" as it stands until state animations play: it
// keeps the binary file's name as its tag and skips its keys; its animator
// never runs, so a start reports the animation's end at once.
#include "scene/bone/bone_animator.h"

namespace xBone::xInternal {

class SCENE_LOCAL eStateAnimationRecord final : public eAnimation {
public:
    const eInfo* IR_Info() const override { return &info; }
    const char* IR_Id() const override { return info.key; }
    eAnimator* CreateAnimator(eSkeleton* skeleton) const override;
    eAnimation* Clone() const override { return new eStateAnimationRecord(*this); }
    // The file name, then the block.
    void Load(xIo::xSdl::eReader& reader) override;

    static const eInfo& info;
};

}  // namespace xBone::xInternal
