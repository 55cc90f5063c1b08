#pragma once
// The work of one state of the animation machine: the animations the state
// plays while it is entered (one, or one drawn at random), the frames at
// which it tells the entity that something happens (a blow lands, a body
// falls), and the notices it gives when the work starts and finishes.
//
// A definition's block for the state "attack":
//
//     {statework "attack" {syncnotifystart "swing"} {syncnotifyfinish "swung"} {random}
//                {animname "attack_a" {speed 1.2} {frame "hit" 12}}
//                {animname "attack_b" {frame "hit" 9}}}
//
// The work states of a machine are shared by every entity made from one
// prototype; what one entity's work is doing now is its WorkContext.
#include <array>
#include <cstdint>

#include "base/string.h"
#include "game/game_api.h"
#include "io/sdl_fwd.h"
#include "loombase/tag.h"
#include "scene/bone/bone_animation_flags.h"

namespace xEntity {
class eEntity;
class eNotifyScript;
namespace xFsm {
class eFsm;
}
}  // namespace xEntity

namespace Game::Animation {

class WorkState;

// A frame of an animation at which the entity is told (55 kind 2, then 56).
struct GAME_API WorkFrame {
    eTag name;
    // Where it lies: the animator's position (a frame, or seconds).
    float position = 0.0f;
};

// One animation a work may play.
struct GAME_API WorkAnimation {
    static constexpr uint32_t kMaxFrames = 15;

    eTag name;
    float speed = 1.0f;
    int32_t count = 1;
    uint32_t frameCount = 0;
    std::array<WorkFrame, kMaxFrames> frames;
};

// The running work of one entity.
struct GAME_API WorkContext {
    void Clear() { *this = WorkContext(); }

    // The animation the work plays, or null.
    const WorkAnimation* animation = nullptr;
    // One bit per frame of that animation still to be told.
    uint32_t frameMask = 0;
    // Set while the work's animation is being stopped.
    bool stopping = false;
    // The work of the state entered last, or null.
    const WorkState* work = nullptr;
};

class GAME_API WorkState {
public:
    static constexpr uint32_t kMaxAnimations = 5;

    explicit WorkState(const eTag& state) : state_(state) {}
    WorkState(const WorkState&) = delete;
    WorkState& operator=(const WorkState&) = delete;
    virtual ~WorkState();

    // The animation event every work animation is started with, and the
    // machine's thread that runs while it plays.
    static const xBone::eAnimationEventId& Flag();
    static const eTag& Thread();

    // The definition's block after the state name; file names the
    // definition in reports. Lists past their size are reported and their
    // extra entries skipped.
    void Load(xIo::xSdl::eReader& reader, const char* file);
    // A saved block: "active" makes this the context's work, "activeanim"
    // its animation, "active_frame" (name, index) a frame still to tell.
    void LoadContext(xIo::xSdl::eReader& reader, WorkContext& context) const;
    // The context's block: "statework" with the state's name, then the keys
    // LoadContext reads. Nothing without a current work.
    static void StoreContext(xIo::xSdl::eWriter& writer, const WorkContext& context);

    // The state is entered: the work becomes current, its start is told,
    // its animation starts and with it the machine's work thread.
    void Enter(xEntity::eEntity* entity, xEntity::xFsm::eFsm& fsm, WorkContext& context) const;
    // The state is left: the animation stops (the frames not reached are
    // told), the work is no longer current, its finish is told.
    void Leave(xEntity::eEntity* entity, xEntity::xFsm::eFsm& fsm, WorkContext& context) const;
    // Tells the frames the animation has reached.
    void Quant(xEntity::eEntity* entity, WorkContext& context) const;
    // Whether Quant has anything to do for the context: its machine skips
    // the call while it has not.
    static bool Stepping(const WorkContext& context) { return context.animation && context.frameMask; }
    // The end of a work animation: the thread stops; a looped work plays
    // its animation again.
    void AnimationEnd(xEntity::eEntity* entity, xEntity::xFsm::eFsm& fsm, const xEntity::eNotifyScript& notify,
                      WorkContext& context) const;

    const eTag& Tag() const { return state_; }
    bool Pose() const { return pose_; }
    bool Looped() const { return looped_; }
    bool Random() const { return random_; }
    const eTag& StartNotice() const { return start_; }
    const eTag& FinishNotice() const { return finish_; }
    uint32_t AnimationCount() const { return count_; }
    const WorkAnimation& Animation(uint32_t index) const { return animations_[index]; }

private:
    void LoadAnimation(xIo::xSdl::eReader& reader, const char* file);
    void StartAnimation(xEntity::eEntity* entity, const WorkAnimation& animation, WorkContext& context) const;
    // The index of the animation of that name, or -1.
    int Find(const eTag& name) const;

    eTag state_;
    bool pose_ = false;
    bool looped_ = false;
    bool random_ = false;
    eTag start_;
    eTag finish_;
    uint32_t count_ = 0;
    std::array<WorkAnimation, kMaxAnimations> animations_;
};

}  // namespace Game::Animation
