#pragma once
// A debugging meter that adds up the time spent between Start and Stop over
// a period of real time, then starts the period afresh.
//
//     static xDebug::eTimeCountMeter pathing("ai", "pathing", 1.0f, false);
//     pathing.Start();
//     ...
//     pathing.Stop();
#include <cstdint>

#include "loombase/loombase_api.h"

namespace xDebug {

class LOOMBASE_API eTimeCountMeter {
public:
    eTimeCountMeter(const char* group, const char* name, float seconds, bool enabled);

    // Notes the time stamp and counts one measurement.
    void Start();
    // Adds the time since Start, then Update.
    void Stop();
    // Restarts the period (time and count back to 0) once it has passed.
    void Update();
    // Shows nothing in this system.
    void Print() {}

    // The clock ticks added up, and the measurements, in this period.
    int64_t Accumulated() const { return accumulated_; }
    int32_t Count() const { return count_; }

private:
    const char* group_;
    const char* name_;
    int64_t period_;
    bool enabled_;
    int64_t accumulated_ = 0;
    int32_t count_ = 0;
    uint64_t started_ = 0;
    uint64_t periodStarted_;
};

}  // namespace xDebug
