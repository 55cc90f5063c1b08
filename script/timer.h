#pragma once
// The clock a script's "delay" counts on. Each base makes its own kind (the
// console counts real time, a scene game time); the interpreter only asks.
#include "script/script_api.h"

namespace xScript {

// The frame data of an atom that waits keeping its operands, whose wait
// only its own count ends (a timer, a count of days): while it still
// waits, evaluating the atom again would only suspend it again, which a
// stack then leaves out (eStack::WaitOn).
class SCRIPT_API eWaiting {
public:
    virtual ~eWaiting();
    virtual bool StillWaits() const = 0;
};

class SCRIPT_API eTimer : public eWaiting {
public:
    ~eTimer() override;
    // Seconds left; 0 when not set or run out.
    virtual float Left() const = 0;
    // Starts counting down; 0 makes the timer not set.
    virtual void Start(float seconds) = 0;
    virtual bool IsSet() const = 0;
    virtual bool RunOut() const = 0;
    // Set and not run out.
    bool StillWaits() const override { return IsSet() && !RunOut(); }
};

using eTimerFactory = eTimer* (*)();

}  // namespace xScript
