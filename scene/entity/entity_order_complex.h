#pragma once
// A complex order: a stack of owned orders run top first. Each step runs the
// top order; when it finishes it leaves the stack (its id, when tracked,
// becomes completed) and the next one runs in the same step. Layers count
// from the bottom, layer 0 being the last to run:
//
//     xEntity::xOrder::eComplex plan;
//     plan << (new eMove(a))->Tries(1);            // bottom: runs after all others
//     plan.PushFront(new eTurn(b));                // top: runs now
//     eOrder* tracked = new eWait(2.0f);
//     tracked->Id(xEntity::xOrder::eOrder::eI_Next);
//     plan << tracked;                             // gets id 1
//     while (plan.Execute() == xEntity::xOrder::eR_Running) {}
//     plan.Completed(1);                           // true once
//
// An order pushed over a started one displaces it: the displaced one is
// halted before the next step and begins anew when it is on top again.
// Drop, DropCurrent, Stop and Execute called from inside a running step take
// effect at the end of that step.
#include <deque>
#include <vector>

#include "scene/entity/entity_order.h"

namespace xEntity::xOrder {

class SCENE_API eComplex : public eOrder {
public:
    // Stop-on-halt is set.
    eComplex();
    // Every order is halted from the top and deleted.
    ~eComplex() override;

    const eInfo* IR_Info() const override { return &ir_info; }
    const char* IR_Id() const override { return ir_info.key; }

    // Runs the top orders until one is still running: running, or done when
    // the stack became empty. Never failed.
    eReport Execute() override;
    // Halts the pending displaced order and the top one; while executing, at
    // the end of the step.
    void Stop() override;
    // The size (4 bytes), then the top order's state.
    void Sync(eSyncer& syncer) override;
    // Reads every block of the reader's level as an order created by its
    // name, pushed at the bottom; an unknown name is warned about and skipped.
    void Load(xIo::xSdl::eReader& reader) override;
    // A block per order that can be stored, top first, named by its class id.
    void Store(xIo::xSdl::eWriter& writer) const override;
    // The top order's answer; false when empty.
    bool Request(eRequest& request) override;
    // Every queued order gets the owner.
    void OnOwner() override;
    // The base dump, then each order on a line of its own, one level deeper,
    // every one after the first marked "waiting ".
    void GetDump(string& out, int indent) const override;

    // "eComplexOrder".
    virtual const char* Name() const;

    // Queues the order (owned from then on) so that layer orders lie below
    // it; an order pushed with id eI_Next gets the next id. A null, started
    // or finished order, or a layer above the size, is reported and not
    // queued. Returns the complex.
    eComplex& Push(eOrder* order, int layer);
    // At the bottom: runs after all others.
    eComplex& operator<<(eOrder* order) { return Push(order, 0); }
    // On top: runs now.
    eComplex& PushFront(eOrder* order) { return Push(order, Size()); }
    // Halts and removes orders from the top until layer remain.
    void Drop(int layer);
    // Halts and removes the top order; nothing when empty.
    void DropCurrent();
    int Count(int layer) const { return Size() - layer; }
    bool Empty(int layer = 0) const { return Size() - layer < 1; }
    int Size() const { return int(stack_.size()); }
    // The order of a layer counted from the top (0 is the top), or null.
    eOrder* Top(int depth = 0) const;
    // Whether the id completed since it was last asked for; each completion
    // is answered once.
    bool Completed(const int& id);
    // Whether a step is running.
    bool Executing() const { return executing_; }

    // Registered as "eComplex": an empty complex order.
    static const eInfo ir_info;

private:
    // Halts, deletes and pops the order at the position from the top; a
    // tracked id becomes completed.
    void Remove(size_t position);

    bool executing_ = false;
    bool dropRequested_ = false;
    bool stopRequested_ = false;
    uint16_t dropLayer_ = 0;
    int32_t lastId_ = 0;
    // The front is the top.
    std::deque<eOrder*> stack_;
    // A displaced started order to halt before the next step; not owned.
    eOrder* pendingStop_ = nullptr;
    std::vector<int32_t> completed_;
};

}  // namespace xEntity::xOrder
