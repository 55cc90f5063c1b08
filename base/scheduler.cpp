/*
 * Keeps armed timers in a pool of tasks, with a map from id and owner to the task's index. Pool
 * and map change together, and a timer, fired or cancelled, leaves both through FreeTask. CheckUp
 * moves tick_ towards the present in whole steps and fires what is due at each.
 */
#include "base/scheduler.h"

#include "base/internal/hr_time_math.h"
#include "base/schedulable.h"

int eScheduler::static_id = -1;

namespace {

// A module of the application group, made with it or on demand.
eGlobalModule::eRegistrator registerScheduler(
    "app", &eScheduler::static_id, []() -> eGlobalModule* { return new eScheduler; }, {0, 0});

constexpr int kPoolSize = 2048;
constexpr int kPoolStep = 1024;
// More periods than this since the last check-up are a stall.
constexpr int64_t kMaxPeriods = 20;

eHRTime Now()
{
    return eHRTimeImpl::TickToTime(int64_t(eHRTimeImpl::Current()));
}

// Whole steps in the time passed: the quotient in units of 1/10000 of a
// step, times 0.0001, truncated; more than the limit count as the limit + 1,
// none (or no step) as 0.
int64_t Periods(const eHRTime& passed, const eHRTime& step)
{
    const int64_t stepTicks = eHRTimeImpl::TimeToTick(step);
    if (stepTicks <= 0)
        return 0;
    const double periods = xHRTime::ScaledQuotient(eHRTimeImpl::TimeToTick(passed), 10000, stepTicks, 0.0001f);
    // Tested before the cast, since a double too large for int64_t has no defined conversion.
    if (periods >= double(kMaxPeriods + 1))
        return kMaxPeriods + 1;
    return periods < 1.0 ? 0 : int64_t(periods);
}

} // namespace

eScheduler::eScheduler() : tasks_(kPoolSize, kPoolStep), tick_(Now()) {}

eScheduler::~eScheduler() = default;

eScheduler* eScheduler::Get()
{
    return static_cast<eScheduler*>(GM_Get(static_id));
}

eScheduler* eScheduler::GM_Find()
{
    return static_cast<eScheduler*>(eGlobalModule::GM_Find(static_id));
}

int eScheduler::GM_Id() const
{
    return static_id;
}

void eScheduler::AddTask(eSchedulable* owner, unsigned long id, const eHRTime& delay)
{
    if (!owner)
        return;
    // Saturates, so a huge delay ends up far in the future and does not wrap into the past.
    const int64_t due = xHRTime::SaturatedSum(eHRTimeImpl::TimeToTick(Now()), eHRTimeImpl::TimeToTick(delay));
    const auto found = timers_.find(eKey{id, owner});
    if (found != timers_.end()) {
        eTask& task = tasks_[found->second];
        task.due = due;
        task.armedIn = checkUps_;
        return;
    }
    eTask* task = tasks_.Alloc();
    if (!task)
        return;
    task->owner = owner;
    task->due = due;
    task->armedIn = checkUps_;
    // Map iterators survive other insertions and erasures, so FreeTask can erase through this one
    // without a search.
    task->entry = timers_.emplace(eKey{id, owner}, tasks_.IndexOf(task)).first;
}

void eScheduler::CancelTask(eSchedulable* owner, unsigned long id)
{
    const auto found = timers_.find(eKey{id, owner});
    if (found != timers_.end())
        FreeTask(&tasks_[found->second]);
}

void eScheduler::CancelAll(eSchedulable* owner)
{
    if (!owner)
        return;
    for (unsigned long index = 0; index < tasks_.Count(); ++index) {
        if (tasks_[index].owner == owner)
            FreeTask(&tasks_[index]);
    }
}

void eScheduler::CheckUp(const eHRTime& step)
{
    const uint64_t checkUp = ++checkUps_;
    const eHRTime now = Now();
    int64_t periods = Periods(now - tick_, step);
    // After a stall, or when no whole step is counted, a single period ending at now is run.
    // Otherwise 3 whole steps give 3 periods, and the remainder stays for the next check-up.
    if (periods > kMaxPeriods || periods <= 0) {
        tick_ = now - step;
        periods = 1;
    }
    for (int64_t period = 0; period < periods; ++period) {
        tick_ += step;
        const int64_t until = eHRTimeImpl::TimeToTick(tick_);
        // Tasks are reached by index: a timer's handler may grow the pool.
        const unsigned long inUse = tasks_.Count();
        for (unsigned long index = 0; index < inUse; ++index) {
            eTask& task = tasks_[index];
            // With checkUp at 7, a timer armed by a handler carries 7 and waits through the
            // remaining periods; check-up 8 may fire it.
            if (!task.owner || task.due > until || task.armedIn == checkUp)
                continue;
            // Owner and id are copied and the task freed before the call: OnTimer may arm the same
            // id again, destroy the owner or grow the pool, so task must not be used after it.
            eSchedulable* owner = task.owner;
            const unsigned long id = task.entry->first.id;
            FreeTask(&task);
            owner->OnTimer(id);
        }
    }
}

void eScheduler::Reset()
{
    // Armed timers keep their due times; only the start of the next period count moves.
    tick_ = Now();
}

void eScheduler::FreeTask(eTask* task)
{
    // Erased while the task still holds its iterator; the null owner then makes the loops over the
    // slots pass it by.
    timers_.erase(task->entry);
    task->owner = nullptr;
    tasks_.Free(task);
}
