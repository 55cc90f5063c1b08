#pragma once
// Stands a stack on the thread's check-point stack while it runs, so that
// an error report names the script being run.
#include "base/check_point.h"
#include "script/script_api.h"
#include "script/stack.h"

namespace xScript {

class SCRIPT_LOCAL eCheckPointScope {
public:
    explicit eCheckPointScope(eStack* s) : points_(xDebug::xCheckPoint::eStack::Get()), stack_(s)
    {
        points_.Push(s);
    }
    ~eCheckPointScope() { points_.Remove(stack_); }
    eCheckPointScope(const eCheckPointScope&) = delete;
    eCheckPointScope& operator=(const eCheckPointScope&) = delete;

private:
    xDebug::xCheckPoint::eStack& points_;
    eStack* stack_;
};

}  // namespace xScript
