#pragma once
// The work of one state of the animation machine: the animations the state
// plays while it is entered (one, or one drawn at random by weight), the
// frames at which it tells the entity that something happens (a blow lands,
// a body falls), and the notices it gives when the work starts and finishes.
//
// A definition's block for the state "attack":
//
//     {statework "attack" {syncnotifystart "swing"} {syncnotifyfinish "swung"} {random}
//                {animname "attack_a" {speed 1.2} {count 3} {frame 12 "hit"} {frame -1 "done"}}
//                {animname "attack_b" {frame 9 "hit"}}}
//
// A frame of 0 or more is told with 56 {name, stopping} once the animation
// gets there; a frame of -1 with 55 {name, 2} when the animation is over.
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

// A frame of an animation at which the entity is told.
struct GAME_API WorkFrame {
    // The frame; -1 for the end of the animation.
    int32_t frame = 0;
    eTag name;
};

// One animation a work may play.
struct GAME_API WorkAnimation {
    static constexpr uint32_t kMaxFrames = 15;

    eTag name;
    float speed = 1.0f;
    // The relative weight of the random pick ("count").
    float weight = 1.0f;
    // The share of the weights up to and including this animation.
    float cumulative = 1.0f;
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
    // The speed last set on the animation for a unit with its own speed
    // property: the animation's, or slowed or sped up with the unit's walk.
    float speed = 1.0f;
};

class GAME_API WorkState {
public:
    static constexpr uint32_t kMaxAnimations = 5;
    // "vhAnimation_MoveFactor", 0.75: how much of a walking unit's speed
    // factor its work animation follows.
    static float moveFactor;

    explicit WorkState(const eTag& state) : state_(state) {}
    WorkState(const WorkState&) = delete;
    WorkState& operator=(const WorkState&) = delete;
    virtual ~WorkState();

    // "POSE_FINISHED": the end every work animation is started with, and
    // "tread_pose": the machine's thread that runs while it plays.
    static const xBone::eAnimationEventId& Flag();
    static const eTag& Thread();

    // The definition's block after the state name; file names the
    // definition in reports. Lists past their size are reported and their
    // extra entries skipped; the weights become shares after the block.
    void ReadDescription(xIo::xSdl::eReader& reader, const char* file);
    // A saved block: "active" makes this the context's work, "activeanim"
    // its animation, "active_frame" (name, index) a frame still to tell.
    void LoadRun(xIo::xSdl::eReader& reader, WorkContext& context) const;
    // The context's block: "statework" with the state's name, then the keys
    // LoadRun reads. Nothing without a current work.
    static void StoreRun(xIo::xSdl::eWriter& writer, const WorkContext& context);

    // The first animation of the name (lower-cased), or null.
    const WorkAnimation* FindAnimation(const string& name) const;
    // The animation a start plays: the first, or with "random" the first
    // whose share reaches one synced draw; null when none qualifies.
    const WorkAnimation* Pick() const;

    // The state is entered: the work becomes current, its start is told,
    // its animation starts and with it the machine's work thread.
    void Enter(xEntity::eEntity* entity, xEntity::xFsm::eFsm& fsm, WorkContext& context) const;
    // The state is left: the animation stops (the frames not reached are
    // told as interrupted), the work is no longer current, its finish is
    // told.
    void Leave(xEntity::eEntity* entity, xEntity::xFsm::eFsm& fsm, WorkContext& context) const;
    // Tells the frames the animation has reached, by its rounded frame; for
    // a unit with its own speed property, the animation's speed follows the
    // unit's speed factor while it walks.
    void Update(xEntity::eEntity* entity, WorkContext& context) const;
    // Whether Update has anything to do for the context: frames left to
    // tell, or an animation whose speed follows the unit's own speed
    // property. Its machine skips the call while it has not.
    static bool Stepping(const xEntity::eEntity* entity, const WorkContext& context);
    // "POSE_FINISHED": the thread stops and the frames left are told; a
    // looped work starts an animation again. Other notices are ignored.
    void OnScriptNotify(xEntity::eEntity* entity, xEntity::xFsm::eFsm& fsm, const xEntity::eNotifyScript& notify,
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
    void ReadAnimation(xIo::xSdl::eReader& reader, const char* file);
    void ComputeShares();
    void StartAnimation(xEntity::eEntity* entity, xEntity::xFsm::eFsm& fsm, WorkContext& context) const;
    static void UpdateSpeed(xEntity::eEntity* entity, WorkContext& context);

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
