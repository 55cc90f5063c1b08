#pragma once
// The scheduler: the armed timers of every eSchedulable and their firing.
//
// The main loop calls CheckUp once per frame with the duration of the last
// frame; every timer that has become due fires once. A timer armed or
// re-armed while the check-up runs fires no earlier than the next one.
#include <cstdint>
#include <functional>
#include <map>

#include "base/base_api.h"
#include "base/global_module.h"
#include "base/hr_time.h"
#include "base/linear_pool.h"

class eSchedulable;

class BASE_API eScheduler : public eGlobalModule {
public:
    // A timer: owner and id (through its map entry) and when it is due.
    struct eKey {
        unsigned long id;
        eSchedulable* owner;
        // By id, then by owner address.
        friend bool operator<(const eKey& a, const eKey& b)
        {
            return a.id != b.id ? a.id < b.id : std::less<eSchedulable*>()(a.owner, b.owner);
        }
    };
    using eTimerMap = std::map<eKey, unsigned long>;
    struct eTask {
        eSchedulable* owner = nullptr; // null for a free task
        int64_t due = 0;
        eTimerMap::iterator entry;
        uint64_t armedIn = 0; // the check-up during or after which it was armed
    };

    // Made by the global module collector only.
    eScheduler();
    ~eScheduler() override;

    // The scheduler, created on demand.
    static eScheduler* Get();
    // The scheduler, or null when it does not exist.
    static eScheduler* GM_Find();
    int GM_Id() const override;
    static int static_id;

    // Arms the owner's timer to fire after the delay, or moves it when armed.
    void AddTask(eSchedulable* owner, unsigned long id, const eHRTime& delay);
    // Disarms one timer; nothing when it is not armed.
    void CancelTask(eSchedulable* owner, unsigned long id);
    // Disarms all timers of the owner.
    void CancelAll(eSchedulable* owner);
    // Fires the timers that became due in the periods of the step passed
    // since the last check-up (a stall counts as one period).
    void CheckUp(const eHRTime& step);
    // Processes timers from now on.
    void Reset();
    // The time up to which timers have been processed.
    const eHRTime& Tick() const { return tick_; }

protected:
    // Removes the task's map entry and gives the task back to the pool.
    void FreeTask(eTask* task);

private:
    eTimerMap timers_;
    eLinearPool<eTask, unsigned long> tasks_;
    eHRTime tick_;
    // Counts the check-ups; a task armed during one carries its number.
    uint64_t checkUps_ = 0;
};
