#pragma once
// The one check-point entry of a check-up pass: it stands on the thread's
// check-point stack for the whole pass and describes the thread being run,
// as that thread's own entry would, so that a thread run in the pass pushes
// and removes nothing.
#include "base/check_point.h"
#include "script/script_api.h"
#include "script/stack.h"

namespace xScript {

class SCRIPT_LOCAL ePassPoint final : public xDebug::xCheckPoint::eInformer {
public:
    ePassPoint() : points_(xDebug::xCheckPoint::eStack::Get()), current_(stack) { points_.Push(this); }
    ~ePassPoint() override
    {
        stack = current_;
        points_.Remove(this);
    }
    ePassPoint(const ePassPoint&) = delete;
    ePassPoint& operator=(const ePassPoint&) = delete;

    // Runs the stack as the entry's thread; the stack current before the
    // pass is current again once the pass ends.
    void Exec(eStack* s)
    {
        running_ = s;
        s->ExecInPass();
        running_ = nullptr;
    }

    string DebugStack_GetTitle() override { return running_ ? running_->DebugStack_GetTitle() : string(); }
    string DebugStack_GetBrief() override { return running_ ? running_->DebugStack_GetBrief() : string(); }
    string DebugStack_GetContext() override { return running_ ? running_->DebugStack_GetContext() : string(); }
    bool DebugStack_IsActive() override { return running_ && running_->DebugStack_IsActive(); }

private:
    xDebug::xCheckPoint::eStack& points_;
    eStack* current_;
    eStack* running_ = nullptr;
};

}  // namespace xScript
