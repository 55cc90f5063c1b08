#pragma once
// The clock a script's "delay" counts on. Each base makes its own kind (the
// console counts real time, a scene game time); the interpreter only asks.
#include "script/script_api.h"

namespace xScript {

class SCRIPT_API eTimer {
public:
    virtual ~eTimer();
    // Seconds left; 0 when not set or run out.
    virtual float Left() const = 0;
    // Starts counting down; 0 makes the timer not set.
    virtual void Start(float seconds) = 0;
    virtual bool IsSet() const = 0;
    virtual bool RunOut() const = 0;
};

using eTimerFactory = eTimer* (*)();

}  // namespace xScript
