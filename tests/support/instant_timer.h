#pragma once
// A script timer for the fuzz targets: time passes at once, so a started
// timer has run out when it is next asked, waiting scripts go on and every
// run is the same.
//
//     xScript::eBase base(&xScript::StaticBase(), &xFuzz::MakeInstantTimer);
#include "script/timer.h"

namespace xFuzz {

class eInstantTimer : public xScript::eTimer {
public:
    float Left() const override { return 0; }
    void Start(float seconds) override { set_ = seconds != 0; }
    bool IsSet() const override { return set_; }
    bool RunOut() const override { return true; }

private:
    bool set_ = false;
};

inline xScript::eTimer* MakeInstantTimer()
{
    return new eInstantTimer;
}

}  // namespace xFuzz
