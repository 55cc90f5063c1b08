/*
 * Passes an object's timer calls on to the scheduler, which keys each timer by its id and this
 * object's address.
 */
#include "base/schedulable.h"

#include "base/scheduler.h"

eSchedulable::~eSchedulable()
{
    PurgeTimers();
}

void eSchedulable::SetTimer(unsigned long id, const float& seconds)
{
    // No scheduler while the process is closing.
    if (eScheduler* scheduler = eScheduler::Get())
        scheduler->AddTask(this, id, eHRTimeImpl::TickToTime(eHRTimeImpl::FromSecond(seconds)));
}

void eSchedulable::KillTimer(unsigned long id)
{
    if (eScheduler* scheduler = eScheduler::Get())
        scheduler->CancelTask(this, id);
}

void eSchedulable::PurgeTimers()
{
    // Only looks the scheduler up, so destroying an object never creates one.
    if (eScheduler* scheduler = eScheduler::GM_Find())
        scheduler->CancelAll(this);
}
