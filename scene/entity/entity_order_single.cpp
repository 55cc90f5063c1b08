// Single orders: the step with its retry back-off, the halt, the child.
#include "scene/entity/entity_order_single.h"

#include <memory>

#include "base/debug.h"
#include "base/format.h"
#include "loombase/quant.h"
#include "loombase/randomizer.h"
#include "scene/scene/scene_syncer.h"

namespace xEntity::xOrder {
namespace {

constexpr const char* kFile = "order_single";
constexpr xDebug::eWhere kUnfinished{kFile, 204};
constexpr xDebug::eWhere kUndoneChild{kFile, 208};

// The random part of a back-off: 0.6 seconds spread over the generator's
// 24 bits.
constexpr float kSpread = 3.5762788e-8f;
constexpr float kMinimum = 0.2f;

// A destructor cannot pass the handler's exception on: the report is made,
// and a handler that throws is stopped here.
template <class Text>
void ReportInDestructor(const xDebug::eWhere& where, const Text& text) noexcept
{
    try {
        xDebug::Error(where, text);
    } catch (...) {
    }
}

}  // namespace

eSingle::~eSingle()
{
    if (child_) {
        const string dump = child_->Dump();
        delete child_;
        child_ = nullptr;
        ReportInDestructor(kUndoneChild, format("Undone child order in destructor: %1%") % dump);
    }
    if (Started() && StopOnHalt())
        ReportInDestructor(kUnfinished, "Destructor called for unfinished order");
}

eReport eSingle::Execute()
{
    if (RetryWait()) {
        countdown_ -= eQuantImpl::delta;
        if (countdown_ > 0)
            return eR_Running;
        Flag(eF_RetryWait, false);
    }
    if (Finished())
        return report_;
    if (!Started()) {
        Flag(eF_Started, true);
        report_ = Exec(eC_Start);
    } else {
        report_ = Exec(eC_Continue);
    }
    if (report_ == eR_Running)
        return eR_Running;
    Stop();
    if (report_ == eR_Failed && Tries() > 0) {
        Tries(Tries() - 1);
        const uint32_t v = xRnd::randomizer->Next();
        backOff_ = 2 * backOff_ + float(v) * kSpread + kMinimum;
        countdown_ = backOff_;
        Flag(eF_RetryWait, true);
        report_ = eR_Running;
        return eR_Running;
    }
    Flag(eF_Finished, true);
    return report_;
}

void eSingle::Stop()
{
    if (!Started())
        return;
    if (StopOnHalt())
        Exec(eC_Stop);
    StopChild();
    Flag(eF_Started, false);
    Flag(eF_StopPending, false);
}

void eSingle::Sync(eSyncer& syncer) { syncer << Name() << Flags() << int(report_); }

bool eSingle::Request(eRequest& request)
{
    if (eOrder::Request(request))
        return true;
    return child_ && child_->Request(request);
}

void eSingle::GetDump(string& out, int indent) const
{
    eOrder::GetDump(out, indent);
    if (child_) {
        out += "\n";
        child_->GetDump(out, indent + 1);
    }
}

const char* eSingle::Name() const { return "eSingle"; }

eReport eSingle::Exec(eCommand) { return eR_Done; }

void eSingle::Child(eOrder* child)
{
    if (child == child_)
        return;
    StopChild();
    child_ = child;
    if (child_)
        child_->Owner(Owner());
}

void eSingle::StopChild()
{
    if (!child_)
        return;
    // Cleared before the halt, so that a child that reaches back sees none,
    // and deleted even when its halt reports an error.
    const std::unique_ptr<eOrder> child(child_);
    child_ = nullptr;
    child->Stop();
}

eReport eSingle::ExecuteChild(bool stopWhenFinished)
{
    if (!child_)
        return eR_Done;
    const eReport report = child_->Execute();
    if (report != eR_Running && stopWhenFinished)
        StopChild();
    return report;
}

}  // namespace xEntity::xOrder
