// "delay", "halt" and "wait": atoms that suspend or yield the running stack
// so that the thread goes on at a later check-up of its instance.
#include <memory>

#include "base/debug.h"
#include "base/format.h"
#include "io/sdl_reader.h"
#include "io/sdl_writer.h"
#include "rix/value_pack.h"
#include "script/atom.h"
#include "script/base.h"
#include "script/conversion.h"
#include "script/error_marker.h"
#include "script/internal/compiled.h"
#include "script/internal/error_mark.h"
#include "script/internal/keywords_objects.h"
#include "script/load.h"
#include "script/stack.h"
#include "script/timer.h"

namespace xScript {

namespace {

constexpr int kZeroTimeLine = 39;
constexpr int kNoTimerLine = 45;

// A timer stored as run out but not yet seen so comes back with this much
// left, so that the delay completes at its next pass instead of counting
// its whole time again.
constexpr float kRunOutLeft = 0.001f;

// Atoms of exactly one value operand; a missing one evaluates to the error
// marker.
class eAtomOneValue : public eAtom {
public:
    void Load(xIo::xSdl::eReader& reader) override { Append(std::unique_ptr<eAtom>(LoadValue(reader))); }

protected:
    // A statement of a text stops its compiled run where it suspends.
    bool CompileStop(xInternal::eCompiler& compiler, uint16_t dst, xInternal::eStop::eHow suspended) const
    {
        const eAtom* operand = Children().empty() ? nullptr : Children().front();
        return compiler.Stop(*this, dst, operand, suspended);
    }
    static const xRix::eValue& Operand(const xRix::eValue* begin, const xRix::eValue* end)
    {
        static const xRix::eValue none{};
        return begin != end ? *begin : none;
    }
};

void Suspend(eSuspendAction action)
{
    if (stack)
        stack->Suspend(action);
}

// {delay <seconds>}: its frame's timer comes from the base in force when the
// frame is pushed (parents are not asked) and is kept across passes.
class eAtomDelay : public eAtomOneValue {
public:
    bool Compile(xInternal::eCompiler& compiler, uint16_t dst) const override
    {
        return CompileStop(compiler, dst, xInternal::eStop::stopKept);
    }
    void* DataCreate() const override { return CurrentBase().TimerCreate(); }
    void DataDestroy(void* data) const override { delete static_cast<eTimer*>(data); }
    void DataStore(const void* data, xIo::xSdl::eWriter& writer) const override
    {
        const eTimer& timer = *static_cast<const eTimer*>(data);
        writer << (timer.IsSet() && timer.RunOut() ? kRunOutLeft : timer.Left());
    }
    void DataLoad(void* data, xIo::xSdl::eReader& reader) const override
    {
        static_cast<eTimer*>(data)->Start(reader.GetFloat());
    }

    const eAtom* Eval(xRix::eValue* result, const xRix::eValue* begin, const xRix::eValue* end, void* data,
                      void**) const override
    {
        SetErr(result);
        float seconds = 0;
        if (!ArgGet(&seconds, Operand(begin, end), *this, ""))
            return nullptr;
        if (seconds == 0) {
            xDebug::Warning(0, "atom_time", kZeroTimeLine, format("%1%: zero time") % Name());
            Suspend(eSuspendYield);
            return nullptr;
        }
        auto* timer = static_cast<eTimer*>(data);
        if (!timer) {
            xDebug::Warning(0, "atom_time", kNoTimerLine, format("%1%: no timer in this base") % Name());
            return nullptr;
        }
        if (!timer->IsSet())
            timer->Start(seconds);
        if (!timer->RunOut()) {
            Suspend(eSuspendKeepArgs);
            // Until the timer runs out, a run of the stack only compares it.
            if (stack)
                stack->WaitOn(timer);
        }
        return nullptr;
    }
};

// {halt}: the thread goes on with the next atom at the next pass.
class eAtom_halt : public eAtom {
public:
    // It only marks its value and asks the stack to yield.
    bool OperandInPlace() const override { return true; }
    bool Compile(xInternal::eCompiler& compiler, uint16_t dst) const override
    {
        return compiler.Stop(*this, dst, nullptr, xInternal::eStop::stopIn);
    }
    const eAtom* Eval(xRix::eValue* result, const xRix::eValue*, const xRix::eValue*, void*, void**) const override
    {
        if (result)
            xInternal::MarkErr(*result);
        Suspend(eSuspendYield);
        return nullptr;
    }
};

// {wait <cond>}: the condition is evaluated again at every pass until true.
class eAtom_wait : public eAtomOneValue {
public:
    bool Compile(xInternal::eCompiler& compiler, uint16_t dst) const override
    {
        return CompileStop(compiler, dst, xInternal::eStop::stopIn);
    }
    const eAtom* Eval(xRix::eValue* result, const xRix::eValue* begin, const xRix::eValue* end, void*,
                      void**) const override
    {
        SetErr(result);
        bool go = false;
        if (!ArgGet(&go, Operand(begin, end), *this, ""))
            return nullptr;
        xRix::Pack(go, result);
        if (!go)
            Suspend(eSuspendPlain);
        return nullptr;
    }
};

}  // namespace

namespace xInternal {

void RegisterTimeAtoms(eBase& base)
{
    base.AtomRegister("delay", []() -> eAtom* { return new eAtomDelay; });
    base.AtomRegister("halt", []() -> eAtom* { return new eAtom_halt; });
    base.AtomRegister("wait", []() -> eAtom* { return new eAtom_wait; });
}

}  // namespace xInternal

}  // namespace xScript
