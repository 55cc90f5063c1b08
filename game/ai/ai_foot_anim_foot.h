#pragma once
// The foot mover's animation sync: keeps the unit's animation state machine
// in step with its path handles. Start asks for the walk ("move"), Stop asks
// for the idle ("idle") 300 ms later, so that a short stop between two moves
// keeps walking; the work states' tags MOVE_PAUSE and MOVE_RESUME tell
// whether the walk animation lets the unit move.
//
//     Game::AI::FootAnimFoot anim;
//     anim.Owner(unit);
//     anim.OnTag(eTag("MOVE_RESUME"));   // from the work state (code 55)
//     anim.Update();                     // each quant, before the handles
//     if (anim.Ready()) ...              // walking: the handle may move
#include <cstdint>

#include "game/ai/ai_foot_anim.h"
#include "game/game_api.h"
#include "loombase/tag.h"

namespace xEntity {
class eEntity;
}

namespace Game::AI {

class GAME_API FootAnimFoot : public IFootAnim {
public:
    // How long a stop waits before the idle is asked for.
    static constexpr uint32_t kIdleDelay = 300;

    // Clears the idle deadline; asks for "move" unless the machine walks
    // already and was asked to.
    void Start() override;
    // With the walk resumed and no idle asked for: the idle deadline.
    void Stop() override;
    bool Ready() const override { return ready_; }

    // A passed deadline asks for "idle" (unless the machine idles already
    // and was asked to); then the ready flag.
    void Update();
    // MOVE_PAUSE and MOVE_RESUME become the sync tag; others are ignored.
    void OnTag(const eTag& tag);

    void Owner(xEntity::eEntity* owner) { owner_ = owner; }
    xEntity::eEntity* Owner() const { return owner_; }
    const eTag& SyncTag() const { return syncTag_; }
    // As a save gives it.
    void SyncTag(const eTag& tag) { syncTag_ = tag; }
    // Quant time in ms; 0 for none.
    uint32_t IdleDeadline() const { return idleDeadline_; }

    static const eTag& MoveTag();
    static const eTag& IdleTag();
    static const eTag& PauseTag();
    static const eTag& ResumeTag();

private:
    // Both the current state and the state asked for last carry the tag.
    bool Settled(const eTag& tag) const;
    // The passed deadline: the idle, unless the machine idles already.
    [[gnu::noinline]] void AskIdle();

    bool ready_ = false;
    // Not owned.
    xEntity::eEntity* owner_ = nullptr;
    uint32_t idleDeadline_ = 0;
    eTag syncTag_;
};

}  // namespace Game::AI
