// Complex orders: the stack, its step, the deferred drop and stop, the
// completed ids.
#include "scene/entity/entity_order_complex.h"

#include <algorithm>
#include <memory>

#include "base/debug.h"
#include "scene/scene/scene_syncer.h"

namespace xEntity::xOrder {
namespace {

constexpr const char* kFile = "order_complex";
constexpr xDebug::eWhere kInvalid{kFile, 61};
constexpr xDebug::eWhere kLayerLost{kFile, 71};
constexpr xDebug::eWhere kOverload{kFile, 84};

// Clears a flag when the scope ends, also when an error unwinds it.
class eClearOnExit {
public:
    explicit eClearOnExit(bool& flag) : flag_(flag) {}
    eClearOnExit(const eClearOnExit&) = delete;
    eClearOnExit& operator=(const eClearOnExit&) = delete;
    ~eClearOnExit() { flag_ = false; }

private:
    bool& flag_;
};

}  // namespace

eComplex::eComplex() { Flag(eF_StopOnHalt, true); }

eComplex::~eComplex()
{
    executing_ = false;
    Drop(0);
}

eReport eComplex::Execute()
{
    // A step asked for from inside a step would run the running order again.
    if (executing_)
        return eR_Running;
    dropLayer_ = uint16_t(std::min(Size(), 0xFFFF));
    executing_ = true;
    eReport result = eR_Running;
    {
        const eClearOnExit clear(executing_);
        if (eOrder* displaced = pendingStop_) {
            pendingStop_ = nullptr;
            displaced->Stop();
        }
        while (!stack_.empty()) {
            eOrder* top = stack_.front();
            if (top->Execute() == eR_Running)
                break;
            // The order that ran leaves, even when its step pushed another
            // over it.
            const auto at = std::find(stack_.begin(), stack_.end(), top);
            if (at != stack_.end())
                Remove(size_t(at - stack_.begin()));
        }
        if (stack_.empty())
            result = eR_Done;
    }
    if (dropRequested_)
        Drop(dropLayer_);
    if (stopRequested_)
        Stop();
    return result;
}

void eComplex::Stop()
{
    if (executing_) {
        stopRequested_ = true;
        return;
    }
    stopRequested_ = false;
    if (eOrder* displaced = pendingStop_) {
        pendingStop_ = nullptr;
        displaced->Stop();
    }
    if (!stack_.empty())
        stack_.front()->Stop();
}

eComplex& eComplex::Push(eOrder* order, int layer)
{
    if (!order || order->Started() || order->Finished())
        xDebug::Error(kInvalid, "invalid order to push");
    if (Owner())
        order->Owner(Owner());
    if (order->Id() == eI_Next)
        order->Id(++lastId_);
    if (layer < 0 || layer > Size())
        xDebug::Error(kLayerLost, "specified layer is lost");
    const size_t position = size_t(Size() - layer);
    stack_.insert(stack_.begin() + std::ptrdiff_t(position), order);
    if (layer > 0) {
        eOrder* below = stack_[position + 1];
        if (below->Started() && !below->StopPending()) {
            const bool overload = pendingStop_ != nullptr;
            // The newer displaced order is recorded before the report.
            pendingStop_ = below;
            below->Flag(eF_StopPending, true);
            if (overload)
                xDebug::Error(kOverload, "Stop order overload");
        }
    }
    return *this;
}

void eComplex::Drop(int layer)
{
    layer = std::max(layer, 0);
    if (executing_) {
        dropRequested_ = true;
        if (layer < dropLayer_)
            dropLayer_ = uint16_t(layer);
        return;
    }
    if (Size() - layer > 0) {
        Stop();
        for (int n = Size() - layer; n > 0 && !stack_.empty(); --n)
            Remove(0);
    }
    dropRequested_ = false;
}

void eComplex::DropCurrent()
{
    if (executing_) {
        // The running order must outlive its step: it goes at the end of it.
        Drop(Size() - 1);
        return;
    }
    if (!stack_.empty())
        Remove(0);
}

void eComplex::Remove(size_t position)
{
    // Off the stack before its halt, and deleted even when the halt reports
    // an error.
    const std::unique_ptr<eOrder> order(stack_[position]);
    stack_.erase(stack_.begin() + std::ptrdiff_t(position));
    if (order.get() == pendingStop_)
        pendingStop_ = nullptr;
    if (order->Id() != eI_Untracked)
        completed_.push_back(order->Id());
    order->Stop();
}

eOrder* eComplex::Top(int depth) const
{
    return depth >= 0 && depth < Size() ? stack_[size_t(depth)] : nullptr;
}

bool eComplex::Completed(const int& id)
{
    const auto at = std::find(completed_.begin(), completed_.end(), id);
    if (at == completed_.end())
        return false;
    completed_.erase(at);
    return true;
}

void eComplex::Sync(eSyncer& syncer)
{
    syncer << int32_t(Size());
    if (!stack_.empty())
        stack_.front()->Sync(syncer);
}

bool eComplex::Request(eRequest& request) { return !stack_.empty() && stack_.front()->Request(request); }

void eComplex::OnOwner()
{
    for (eOrder* order : stack_)
        order->Owner(Owner());
}

const char* eComplex::Name() const { return "eComplexOrder"; }

}  // namespace xEntity::xOrder
