#pragma once
// The game's animation state machine ("fsm.animationsfsm"): the engine's
// state machine with a work state per state (animations played while the
// state is entered), tag requests routed along the shortest chain of
// enabled states, subset switches told to the entity, and a saved form that
// keeps the running work and the skeleton's animations where they were.
//
//     Game::NC_AnimationRequest(eTag("death")).Send(unit);     // served next quant
//     Game::NC_SwitchSubset(eTag("mounted")).Send(unit);       // answered with 58
//     if (auto* fsm = Game::Animation::AnimationsFSM::Get(unit))
//         if (!fsm->IsCurrentStateTagged(eTag("attack")) && !fsm->IsNextStateTagged(eTag("attack"))) ...
//
// A definition adds "statework" blocks (animation_work_state.h) to the
// machine's block:
//
//     {"fsm.animationsfsm" {start "idle"} {state "idle" {tag "idle"} {to "walk"}}
//                          {state "walk" {tag "move"} {to "idle"}}
//                          {statework "walk" {looped} {animname "walk"}}}
#include <cstdint>
#include <vector>

#include "game/animation/animation_work_state.h"
#include "game/game_api.h"
#include "loombase/tag.h"
#include "scene/entity/entity_fsm.h"

namespace Game::Animation {

class WorkTable;

// One running animation of the skeleton as a save keeps it.
struct GAME_API AnimationStateRecord {
    eTag animation;
    float position = 0.0f;
    float speed = 1.0f;
    bool looped = false;
    xBone::eAnimationEventId flag;
};

class GAME_API AnimationsFSM final : public xEntity::xFsm::eFsm {
public:
    AnimationsFSM();
    AnimationsFSM(const AnimationsFSM&) = delete;
    AnimationsFSM& operator=(const AnimationsFSM&) = delete;
    // Lets go of the work table.
    ~AnimationsFSM() override;

    // The entity's machine when it is this kind, else null.
    static AnimationsFSM* Get(const xEntity::eEntity* entity);
    // "fsm.animationsfsm", the name definitions give.
    static const string& RegisteredName();

    const char* Subname() const override { return "animationsfsm"; }
    const char* FullName() const override { return RegisteredName().c_str(); }
    // The engine machine's, then 57 and 54 ahead of every extender and
    // NC_Quant: the work's quant, then the request that waits.
    void OnNotify(xEntity::eNotify& notify) override;
    // The end of a work animation goes to the current work.
    void OnNotifyScript(xEntity::eNotifyScript& notify, int parameter) override;
    // A fresh machine starts its start state; a restored one goes on where
    // it was saved.
    void OnSpawn() override;
    // Entering a state enters its work; leaving it leaves the work when it
    // is the current one.
    bool OnStateChange(int part, const eTag& state, bool enter) override;

    eResource* NewObject(unsigned long) const override { return new AnimationsFSM; }
    // The engine machine's, then the prototype's work table and request.
    void MakeInstance(const eResource* prototype, unsigned long flags) override;
    void Store(xIo::xSdl::eWriter& writer, const eResource* prototype) const override;
    void LoadIt(xIo::xSdl::eReaderIterator& item) override;

    // Switches the subset and tells the entity (58 {previous, new}), also
    // when the machine does not define the subset; nothing when it is the
    // current one.
    void SwitchWorkSubset(const eTag& subset);
    // Routes the machine to a state carrying the tag; nothing without a
    // route. A request for the current, enabled state's tag enters it again.
    void StartWork(const eTag& tag);
    // The shortest route from the current state to an enabled state
    // carrying the tag, target first; false without one.
    bool Route(ePath& route, const eTag& tag);
    // A path of the state alone: the machine jumps there.
    void JumpTo(int state) { StartPath(ePath{state}); }
    bool IsCurrentStateTagged(const eTag& tag) const;
    bool IsNextStateTagged(const eTag& tag) const;
    // Seconds the running work animation lasts at its speed; 0 without.
    float GetWorkDuration() const;

    const WorkContext& Context() const { return context_; }
    const eTag& LastRequest() const { return lastRequest_; }
    const WorkTable* Table() const { return table_; }

private:
    // The work's quant, then the request that waits.
    void QuantWork();

    // What a save gave of the walk, applied when the entity spawns.
    struct Restored {
        bool any = false;
        bool working = false;
        int phase = -1;
        int current = -1;
        ePath path;
        std::vector<eTag> threads;
    };

    void LoadWork(xIo::xSdl::eReader& reader);
    void LoadAnimationStates(xIo::xSdl::eReader& reader);
    void RestartAnimations();
    void StoreAnimationStates(xIo::xSdl::eWriter& writer) const;
    void Resume();
    bool Enabled(int state) const;

    WorkTable* table_ = nullptr;
    WorkContext context_;
    eTag lastRequest_;
    // Made from a prototype: a save never adds work states.
    bool instance_ = false;
    // While the saved walk is replayed, state changes start no work.
    bool resuming_ = false;
    Restored restored_;
    std::vector<AnimationStateRecord> animations_;
    // Scratch of the route search and of StartWork, kept so that a quant
    // allocates nothing.
    std::vector<int> queue_;
    ePath route_;
};

}  // namespace Game::Animation
