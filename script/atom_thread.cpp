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
#include "script/internal/keywords_objects.h"
#include "script/stack.h"

namespace xScript {

namespace {

constexpr int kUnknownVarLine = 91;
constexpr int kNotLogicalLine = 99;

// {signal <variable>}: every suspended thread of the instance takes one step
// while the variable holds its negation, so that a thread waiting on it
// sees the change and completes its wait at its next pass.
class eAtomSignal : public eAtom {
public:
    void Load(xIo::xSdl::eReader& reader) override { name_ = reader.GetIdent(false); }

    const eAtom* Eval(xRix::eValue*, const xRix::eValue*, const xRix::eValue*, void*, void**) const override
    {
        eVarAccessor access = Find();
        if (!access.Valid()) {
            xDebug::Warning(0, "atom_time", kUnknownVarLine, format("%1%: unknown var '%2%'") % Name() % name_);
            return nullptr;
        }
        xRix::eValue held;
        access.Get(&held);
        bool on = false;
        if (!xConversion::Get(&on, held)) {
            xDebug::Warning(0, "atom_time", kNotLogicalLine,
                            format("%1%: cant threat <%2%> as logical value") % Name() % xRix::Typename(held.Type()));
            return nullptr;
        }
        xRix::eValue negated;
        xRix::Pack(!on, &negated);
        access.Set(negated);
        if (eInstance* instance = stack->Instance())
            instance->OneStep();
        // The other threads may have moved the variable's storage: it is
        // found again by name.
        access = Find();
        if (access.Valid())
            access.Set(held);
        return nullptr;
    }

private:
    eVarAccessor Find() const { return stack ? stack->VarFind(name_, eScopeFunction) : eVarAccessor(); }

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
        if (!stack)
            return nullptr;
        eStack* thread = eStack::NewThread(stack);
        thread->SetCode(statements_.get());
        if (eInstance* instance = stack->Instance()) {
            instance->Execute(thread, false, nullptr);
            return nullptr;
        }
        // Without an instance nothing could run it later.
        thread->Exec();
        thread->Destroy();
        return nullptr;
    }

private:
    std::unique_ptr<eAtom> statements_;
};

}  // namespace

namespace xInternal {

void RegisterThreadAtoms(eBase& base)
{
    base.AtomRegister("signal", []() -> eAtom* { return new eAtomSignal; });
    base.AtomRegister("thread", []() -> eAtom* { return new eAtomThread; });
}

}  // namespace xInternal

}  // namespace xScript
