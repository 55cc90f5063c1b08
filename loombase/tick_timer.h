#pragma once
// The console's script timer: a deadline in ticks of the time-stamp counter,
// so that delays in console scripts run on real time, not on game quanta.
//
//     xScript::eTickTimer timer;
//     timer.Start(1.5f);      // runs out 1.5 s from now
//     timer.RunOut();
#include <cstdint>

#include "loombase/loombase_api.h"
#include "script/timer.h"

namespace xScript {

class LOOMBASE_API eTickTimer : public eTimer {
public:
    ~eTickTimer() override;
    // 0 once run out, else the seconds to the deadline.
    float Left() const override;
    // The deadline becomes now plus the seconds; 0 seconds unsets it.
    void Start(float seconds) override;
    bool IsSet() const override { return deadline_ != 0; }
    bool RunOut() const override;

private:
    int64_t deadline_ = 0;
};

}  // namespace xScript
