#pragma once
// A single order: its work is one step function, Exec, called with the start
// command first and the continue command every later quant. It may own one
// child order that it runs itself, and after a failure with tries left it
// waits a randomized, growing back-off and starts anew:
//
//     xEntity::xOrder::eReport eGoTo::Exec(xEntity::xOrder::eCommand command)
//     {
//         if (command == xEntity::xOrder::eC_Start)
//             Child(new eFollowPath(target_));
//         if (command == xEntity::xOrder::eC_Stop)
//             return xEntity::xOrder::eR_Done;
//         return ExecuteChild(true);          // running until the path ends
//     }
//
// The back-off doubles each time and adds 0.2 to 0.8 seconds drawn from the
// random generator in force (the synchronised one inside a quant).
#include "scene/entity/entity_order.h"

namespace xEntity::xOrder {

class SCENE_API eSingle : public eOrder {
public:
    eSingle() = default;
    // Reports an order destroyed while started with stop-on-halt set, or
    // still owning a child (which it deletes first).
    ~eSingle() override;

    // Counts the retry down, runs Exec, and after a failure with tries left
    // arms the retry; a finished order gives its stored report.
    eReport Execute() override;
    // When started: the stop step (with stop-on-halt), then the child goes;
    // the order begins anew when it runs again.
    void Stop() override;
    // Name, flags word, report.
    void Sync(eSyncer& syncer) override;
    // The base answer, else the child's.
    bool Request(eRequest& request) override;
    // The base dump, then the child's on the next line, one level deeper.
    void GetDump(string& out, int indent) const override;

    // "eSingle".
    virtual const char* Name() const;
    // The step; done in the base.
    virtual eReport Exec(eCommand command);

    // Halts and deletes the present child, then takes the new one and gives
    // it this order's owner. The same child again changes nothing.
    void Child(eOrder* child);
    eOrder* Child() const { return child_; }
    // Halts and deletes the child, if any.
    void StopChild();
    // Runs the child's step: done without a child. With stopWhenFinished a
    // finished child is halted and deleted.
    eReport ExecuteChild(bool stopWhenFinished);
    void SetReport(eReport report) { report_ = report; }
    eReport Report() const { return report_; }
    // The back-off of the last retry and the time left of the present one, in seconds.
    float BackOff() const { return backOff_; }
    float Countdown() const { return countdown_; }

private:
    eReport report_ = eR_Running;
    float countdown_ = 0;
    float backOff_ = 0;
    eOrder* child_ = nullptr;
};

}  // namespace xEntity::xOrder
