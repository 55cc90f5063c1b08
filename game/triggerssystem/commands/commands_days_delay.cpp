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

namespace Game::TriggerSystem {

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
    auto* counter = static_cast<DaysScriptCounter*>(data);
    if (!counter)
        return nullptr;
    if (days == 0.0f) {
        xDebug::Warning(0, kZeroWhere, Name() + ": zero time");
        if (xScript::stack)
            xScript::stack->Suspend(xScript::eSuspendYield);
    }
    if (!counter->IsStarted())
        counter->Start();
    if (days > counter->Value()) {
        if (xScript::stack)
            xScript::stack->Suspend(xScript::eSuspendKeepArgs);
        return nullptr;
    }
    // Over: the thread's next wait here counts from its own start.
    counter->Reset();
    return nullptr;
}

void* eAtomDayDelay::DataCreate() const { return new (std::nothrow) DaysScriptCounter; }

void eAtomDayDelay::DataDestroy(void* data) const { delete static_cast<DaysScriptCounter*>(data); }

void eAtomDayDelay::DataLoad(void* data, xIo::xSdl::eReader& reader) const
{
    static_cast<DaysScriptCounter*>(data)->Load(reader);
}

void eAtomDayDelay::DataStore(const void* data, xIo::xSdl::eWriter& writer) const
{
    static_cast<const DaysScriptCounter*>(data)->Store(writer);
}

}  // namespace Game::TriggerSystem
