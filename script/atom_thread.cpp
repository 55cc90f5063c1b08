// "signal" and "thread": atoms that run other stacks of the instance in the
// middle of an evaluation. The evaluation loop hands them operands it has
// taken off the data stack, so nothing these runs push or pop can move them.
#include <memory>

#include "base/debug.h"
#include "base/format.h"
#include "io/sdl_reader.h"
#include "rix/type_name.h"
#include "rix/value_pack.h"
#include "script/atom.h"
#include "script/base.h"
#include "script/conversion.h"
#include "script/instance.h"
#include "script/internal/compiled.h"
#include "script/internal/keywords_objects.h"
#include "script/stack.h"

namespace xScript {

namespace {

constexpr int kUnknownVarLine = 91;
constexpr int kNotLogicalLine = 99;

// The signal of the variable that find gives: every suspended thread of
// the instance takes one step while it holds its negation.
template <class F>
void Signal(const eAtom& atom, const string& name, F find)
{
    eVarAccessor access = find();
    if (!access.Valid()) {
        xDebug::Warning(0, "atom_time", kUnknownVarLine, format("%1%: unknown var '%2%'") % atom.Name() % name);
        return;
    }
    xRix::eValue held;
    access.Get(&held);
    bool on = false;
    if (!xConversion::Get(&on, held)) {
        xDebug::Warning(0, "atom_time", kNotLogicalLine,
                        format("%1%: cant threat <%2%> as logical value") % atom.Name() %
                            xRix::Typename(held.Type()));
        return;
    }
    xRix::eValue negated;
    xRix::Pack(!on, &negated);
    access.Set(negated);
    if (eInstance* instance = stack->Instance())
        instance->OneStep();
    // The other threads may have moved the variable's storage: it is
    // found again by name.
    access = find();
    if (access.Valid())
        access.Set(held);
}

// Runs a new thread at once until it waits; one that still runs then is
// the instance's until it ends.
void Start(eStack* thread, const eAtom* statements)
{
    // Owned here until the instance keeps it or it ends: an error raised
    // while it runs leaves nobody else to destroy it.
    std::unique_ptr<eStack, void (*)(eStack*)> owned(thread, [](eStack* s) { s->Destroy(); });
    thread->SetCode(statements);
    if (eInstance* instance = stack->Instance()) {
        instance->Execute(thread, false, nullptr);
        owned.release();
        return;
    }
    // Without an instance nothing could run it later.
    thread->Exec();
}

// {signal <variable>}: every suspended thread of the instance takes one step
// while the variable holds its negation, so that a thread waiting on it
// sees the change and completes its wait at its next pass.
class eAtomSignal : public eAtom {
public:
    void Load(xIo::xSdl::eReader& reader) override { name_ = reader.GetIdent(false); }

    const eAtom* Eval(xRix::eValue*, const xRix::eValue*, const xRix::eValue*, void*, void**) const override
    {
        Signal(*this, name_, [this] { return stack ? stack->VarFind(name_, eScopeFunction) : eVarAccessor(); });
        return nullptr;
    }
    // The local of that name, else the global.
    bool Compile(xInternal::eCompiler& compiler, uint16_t dst) const override
    {
        using xInternal::eOp;
        if (!compiler.Named(name_, {xInternal::opSignal, 0, 0, 0, 0, 0, 0, this},
                            {xInternal::opSignal, 1, 0, compiler.Name(name_), 0, 0, 0, this}, &eOp::a))
            return false;
        compiler.Emit({xInternal::opClear, 0, dst});
        return true;
    }

private:
    string name_;
};

// {thread <statement>...}: the statements run on a new stack with copies of
// the creator's visible variables, at once until they wait; a thread that
// still runs then is the instance's until it ends.
class eAtomThread : public eAtom {
public:
    void Load(xIo::xSdl::eReader& reader) override
    {
        statements_ = std::make_unique<eAtom>();
        statements_->AtomsLoad(reader);
    }

    const eAtom* Eval(xRix::eValue*, const xRix::eValue*, const xRix::eValue*, void*, void**) const override
    {
        if (stack)
            Start(eStack::NewThread(stack), statements_.get());
        return nullptr;
    }
    // The locals the thread sees are those in scope here.
    bool Compile(xInternal::eCompiler& compiler, uint16_t dst) const override
    {
        compiler.Emit({xInternal::opThread, 0, dst, compiler.Visible(), 0, compiler.Thrown(*this), 0, this});
        return true;
    }
    void StartWith(const std::vector<eStack::eVisibleVar>& visible) const
    {
        Start(eStack::NewThread(stack, visible), statements_.get());
    }

private:
    std::unique_ptr<eAtom> statements_;
};

}  // namespace

namespace xInternal {

void ThreadStart(const eAtom& atom, const std::vector<eStack::eVisibleVar>& visible)
{
    static_cast<const eAtomThread&>(atom).StartWith(visible);
}

void SignalVar(const eAtom& atom, const string& name, xRix::eValue* local)
{
    Signal(atom, name, [&] {
        return local ? eVarAccessor(name, local) : eVarAccessor::SearchGlobals(stack->Instance(), name);
    });
}

void RegisterThreadAtoms(eBase& base)
{
    base.AtomRegister("signal", []() -> eAtom* { return new eAtomSignal; });
    base.AtomRegister("thread", []() -> eAtom* { return new eAtomThread; });
}

}  // namespace xInternal

}  // namespace xScript
