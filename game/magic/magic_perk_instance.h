#pragma once
// One perk put on one unit: its description, which of the description's
// effects are still active here, and two timers, one that ends the perk
// after its live time and one that re-applies it every period. The owner
// hears of both through its callback and does the applying itself.
//
//     Game::PerkInstance haste(description, module);   // liveTime 10, period 2
//     // ... every 2 s: module.OnPerkReactivate(haste); at 10 s: OnPerkExpired
//     Game::PerkInstanceState saved = haste.CurrentState();   // remove 4.5 after 5.5 s
//     other.ApplyState(saved);                                 // ends 4.5 s later
#include <cstddef>
#include <cstdint>

#include "game/game_api.h"
#include "game/magic/magic_perk_description.h"
#include "game/utility/utility_timer.h"
#include "loombase/tag.h"

namespace Game {

class PerkInstance;

// The owner of perk instances.
class GAME_API PerkInstanceCallback {
public:
    virtual ~PerkInstanceCallback();
    // The remove timer fired; the instance must not be deleted in the call.
    virtual void OnPerkExpired(PerkInstance& instance) = 0;
    // The reactivate timer fired.
    virtual void OnPerkReactivate(PerkInstance& instance) = 0;
};

// An instance's state: the active mask and the seconds left on each timer
// (-1: that timer stopped).
struct GAME_API PerkInstanceState {
    eTag name;
    uint32_t mask = 0xFFFFFFFFu;
    float remove = -1.0f;
    float reactivate = -1.0f;

    // Same name and mask, both times within 1e-5.
    static bool Equals(const PerkInstanceState& a, const PerkInstanceState& b);
};

class GAME_API PerkInstance : public Utility::OnTimerWork {
public:
    // The description's mask; the reactivate timer started for a period
    // above 0, then the remove timer for a live time above 0.
    PerkInstance(const PerkDescription& description, PerkInstanceCallback& callback);
    // Both timers stopped.
    ~PerkInstance() override;
    PerkInstance(const PerkInstance&) = delete;
    PerkInstance& operator=(const PerkInstance&) = delete;

    // Built again in place, as by construction.
    void Rebuild(const PerkDescription& description, PerkInstanceCallback& callback);
    // Built again in place as by construction followed by StopTimers, but
    // without ever registering a timer: nothing is allocated.
    void RebindStopped(const PerkDescription& description, PerkInstanceCallback& callback);

    // The reactivate timer: the owner's OnPerkReactivate. The remove timer:
    // both timers stopped, the owner's OnPerkExpired, then the mask 0.
    void OnTimer(void* timer) override;

    const PerkDescription& Description() const { return *description_; }
    PerkInstanceCallback& Callback() const { return *callback_; }
    uint32_t Mask() const { return mask_; }
    // Slot i (below 10) is set in both masks.
    bool IsEffectActive(size_t slot) const;
    const PerkEffect& Effect(size_t slot) const { return description_->effects[slot]; }
    // No active slot of a kind other than "fx" and "tagname".
    bool IsInert() const;
    void ClearMask() { mask_ = 0; }
    // The description's mask AND mask.
    void SetMask(uint32_t mask) { mask_ = description_->mask & mask; }
    // Slot i off; the other bits stay.
    void ClearEffect(size_t slot);
    // A running remove timer lasts a full live time from now; nothing else.
    void RestartRemoveTimer();
    void StopTimers();
    bool RemoveTimerRunning() const { return remove_.IsRegistered(); }
    bool ReactivateTimerRunning() const { return reactivate_.IsRegistered(); }

    // The name, the mask and the seconds left on each running timer (never
    // below 0; -1 for a stopped one).
    PerkInstanceState CurrentState() const;
    // The name, the description's mask, live time and period.
    PerkInstanceState DefaultState() const;
    // The mask from the state's; a time of 0 or more starts its timer for
    // that time, later firings a full period or live time apart; a
    // negative one stops it.
    void ApplyState(const PerkInstanceState& state);

private:
    void Start();

    const PerkDescription* description_;
    uint32_t mask_ = 0;
    Utility::TimerSealed remove_;
    Utility::TimerSealed reactivate_;
    PerkInstanceCallback* callback_;
};

}  // namespace Game
