#pragma once
// Texture-coordinate animations ("uv"): one poly view's texture scrolls. Two
// channels, U and V, each move a value between two bounds at a constant
// speed, wrapping round or swinging back and forth, and the pair is the
// mesh's texture-coordinate offset every quant.
//
//     {uv "water" {shiftu 0 1 0.02 pingpong 1} {view "surface"}}   // an item of "animation"
//
// A UV animation is resumable and starts by itself unless its block says
// "autostart" 0.
#include <cstdint>

#include "scene/bone/bone_animator.h"
#include "scene/scene_api.h"

class ePolyView;

namespace xBone {

class SCENE_API eUvAnimation final : public eAnimation {
public:
    struct eChannel {
        // Bits of flags.
        enum : uint8_t { ePingpong = 1, ePresent = 2, eRandomStart = 4 };
        float from = 0;
        float to = 0;
        float speed = 0;  // units per second: the block's value times 50
        uint8_t flags = 0;
    };

    // Resumable and autostart, no channel, no view.
    eUvAnimation();

    const eInfo* IR_Info() const override { return &info; }
    const char* IR_Id() const override { return info.key; }
    eAnimator* CreateAnimator(eSkeleton* skeleton) const override;
    eAnimation* Clone() const override { return new eUvAnimation(*this); }
    // The tag when a string comes first, then the block; a second load into
    // an animation with a channel is the error "Animation already loaded".
    void Load(xIo::xSdl::eReader& reader) override;
    bool ChangesMeshes() const override { return true; }

    const eChannel& U() const { return u_; }
    const eChannel& V() const { return v_; }
    const eTag& View() const { return view_; }

    static const eInfo& info;

private:
    eChannel u_;
    eChannel v_;
    eTag view_;
};

class SCENE_API eUvAnimator final : public eAnimator {
public:
    struct eChannelState {
        float value = 0;
        bool forward = true;
    };

    // Finds the view; without one the animator touches no mesh.
    eUvAnimator(const eUvAnimation* animation, eSkeleton* skeleton);

    // ANM_STOP stops; anything else runs on, ANM_SET_FRAME puts both
    // channels at that fraction of the way.
    bool Operation(const eAnimationFlags& flags, float value) override;
    // Both channels advance, the mesh takes the offsets.
    eStatus Quant() override;
    bool IsRunning() const override { return !stopped_; }

    ePolyView* View() const { return view_; }
    const eChannelState& U() const { return u_; }
    const eChannelState& V() const { return v_; }

private:
    const eUvAnimation& Uv() const { return *static_cast<const eUvAnimation*>(animation); }
    void Show() const;

    ePolyView* view_ = nullptr;
    eChannelState u_;
    eChannelState v_;
    bool stopped_ = false;
};

}  // namespace xBone
