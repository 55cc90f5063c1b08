// "delay_days" and its keyword.
#include "game/triggerssystem/commands/commands_days_delay.h"

#include <memory>
#include <new>

#include "base/convert.h"
#include "game/triggerssystem/counters/counters_days.h"
#include "rix/serve_param.h"
#include "scene/helper/helper_compiler.h"
#include "script/error_marker.h"
#include "script/load.h"
#include "script/stack.h"
#include "script/timer.h"

namespace Game::TriggerSystem {
namespace {

// A waiting thread's data: its days counter, and the days its last
// evaluation waited for. While the counter has not reached them, the
// evaluation would only wait again: the thread's runs ask this and
// evaluate nothing.
struct eDayWait final : xScript::eWaiting {
    bool StillWaits() const override { return counter.IsStarted() && days > counter.Value(); }

    DaysScriptCounter counter;
    float days = 0.0f;
};

// The frame data as the atom made it.
eDayWait* WaitOf(void* data) { return static_cast<eDayWait*>(static_cast<xScript::eWaiting*>(data)); }
const eDayWait* WaitOf(const void* data)
{
    return static_cast<const eDayWait*>(static_cast<const xScript::eWaiting*>(data));
}

}  // namespace

const char* SC_DaysDelay::IR_Id() const { return info.key; }

void SC_DaysDelay::RIX_Handle() { xRix::Param("", days); }

void SC_DaysDelay::Store(xHelper::eCompiler& compiler) const
{
    if (Disabled())
        return;
    compiler << "{sc_delay_days ";
    OnStore(compiler);
    compiler << "}";
}

void SC_DaysDelay::OnStore(xHelper::eCompiler& compiler) const { compiler << " " << ToString(days); }

xScript::eAtom* eAtomDayDelay::Make() { return new (std::nothrow) eAtomDayDelay; }

void eAtomDayDelay::Load(xIo::xSdl::eReader& reader)
{
    Append(std::unique_ptr<xScript::eAtom>(xScript::LoadValue(reader)));
}

const xScript::eAtom* eAtomDayDelay::Eval(xRix::eValue* result, const xRix::eValue* begin, const xRix::eValue* end,
                                          void* data, void**) const
{
    xScript::SetErr(result);
    float days = 0.0f;
    if (begin == end || !ConvertArg(&days, *begin, ""))
        return nullptr;
    eDayWait* wait = data ? WaitOf(data) : nullptr;
    if (!wait)
        return nullptr;
    DaysScriptCounter* counter = &wait->counter;
    if (days == 0.0f) {
        xDebug::Warning(0, kZeroWhere, Name() + ": zero time");
        if (xScript::stack)
            xScript::stack->Suspend(xScript::eSuspendYield);
    }
    if (!counter->IsStarted())
        counter->Start();
    if (days > counter->Value()) {
        if (xScript::stack) {
            xScript::stack->Suspend(xScript::eSuspendKeepArgs);
            wait->days = days;
            xScript::stack->WaitOn(wait);
        }
        return nullptr;
    }
    // Over: the thread's next wait here counts from its own start.
    counter->Reset();
    return nullptr;
}

void* eAtomDayDelay::DataCreate() const
{
    eDayWait* wait = new (std::nothrow) eDayWait;
    return wait ? static_cast<xScript::eWaiting*>(wait) : nullptr;
}

void eAtomDayDelay::DataDestroy(void* data) const
{
    if (data)
        delete WaitOf(data);
}

void eAtomDayDelay::DataLoad(void* data, xIo::xSdl::eReader& reader) const { WaitOf(data)->counter.Load(reader); }

void eAtomDayDelay::DataStore(const void* data, xIo::xSdl::eWriter& writer) const
{
    WaitOf(data)->counter.Store(writer);
}

}  // namespace Game::TriggerSystem
