#pragma once
// One-shot timers of an object.
//
// A class derives from eSchedulable, arms a timer by id and receives
// OnTimer(id) once when it is due; it re-arms from OnTimer to repeat:
//
//     void eBlinker::OnTimer(unsigned long id)
//     {
//         Toggle();
//         SetTimer(id, 0.5f);
//     }
//
// Timers fire from the scheduler's check-up in the main loop; an object's
// timers are disarmed when it is destroyed.
#include "base/base_api.h"

class BASE_API eSchedulable {
public:
    virtual ~eSchedulable();
    // A timer of this object is due.
    virtual void OnTimer(unsigned long id) {}

    // Arms the timer, or moves an armed one, to fire the given seconds from
    // now (cut to whole milliseconds).
    void SetTimer(unsigned long id, const float& seconds);
    // Disarms the timer; nothing when it is not armed.
    void KillTimer(unsigned long id);

protected:
    // Disarms all timers of this object.
    void PurgeTimers();
};
