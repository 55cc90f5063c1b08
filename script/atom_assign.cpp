// Local variables ("var"), assignment ("=", "set") and the stepping
// assignments "++" and "--".
#include <cstdint>

#include "base/debug.h"
#include "base/format.h"
#include "io/sdl_reader.h"
#include "rix/value_pack.h"
#include "script/atom.h"
#include "script/base.h"
#include "script/conversion.h"
#include "script/error_marker.h"
#include "script/internal/keywords.h"
#include "script/internal/operands.h"
#include "script/load.h"
#include "script/stack.h"

namespace xScript {

namespace {

constexpr int kAlreadyDeclaredLine = 31;

// The child's SetValue; a missing child cannot take a value.
void AssignTo(const eAtom& atom, const eAtom* target, const xRix::eValue& value)
{
    if (target)
        target->SetValue(value);
    else
        atom.eAtom::SetValue(value);
}

}  // namespace

// {var <name> [<value>]}: named by the variable.
class eAtomVar : public eAtom {
public:
    string Name() const override { return name_; }
    void Load(xIo::xSdl::eReader& reader) override
    {
        name_ = reader.GetIdent(false);
        if (eAtom* value = LoadValue(reader))
            Append(std::unique_ptr<eAtom>(value));
    }
    // The variable is declared without a value of its own: the value this
    // atom completes with lands in the slot the variable names.
    const eAtom* Eval(xRix::eValue* result, const xRix::eValue* begin, const xRix::eValue* end, void*,
                      void**) const override
    {
        if (!stack)
            return nullptr;
        if (stack->VarFind(name_, eScopeBlock).Valid()) {
            xDebug::Warning(0, "atom_assuming", kAlreadyDeclaredLine,
                            format("%1%: local '%2%' already declared") % name_ % name_);
            return nullptr;
        }
        stack->VarPush(name_, xRix::eValue(), false);
        if (result && begin != end)
            *result = *begin;
        return nullptr;
    }

private:
    string name_;
};

// {= <target> <value>}: the target atom takes the value.
class eAtomSet : public eAtom {
public:
    bool Pure() const override { return true; }
    void Load(xIo::xSdl::eReader& reader) override { xInternal::OperandsLoad(*this, reader, 2); }
    const eAtom* Eval(xRix::eValue*, const xRix::eValue* begin, const xRix::eValue*, void*, void**) const override
    {
        AssignTo(*this, Children()[0], begin[1]);
        return nullptr;
    }
};

// {++ <target>}: the operand as int, one up (or down), assigned back.
template <int step>
class eAtomStep : public eAtom {
public:
    bool Pure() const override { return true; }
    void Load(xIo::xSdl::eReader& reader) override { xInternal::OperandsLoad(*this, reader, 1); }
    const eAtom* Eval(xRix::eValue* result, const xRix::eValue* begin, const xRix::eValue*, void*,
                      void**) const override
    {
        SetErr(result);
        int n = 0;
        if (!ArgGet(&n, *begin, *this, ""))
            return nullptr;
        xRix::eValue stepped;
        xRix::Pack(int(int32_t(uint32_t(n) + uint32_t(step))), &stepped);  // wraps as 32-bit ints do
        if (result)
            *result = stepped;
        AssignTo(*this, Children()[0], stepped);
        return nullptr;
    }
};

class eAtom_pp : public eAtomStep<1> {};
class eAtom_mm : public eAtomStep<-1> {};

namespace xInternal {

void RegisterAssignAtoms(eBase& base)
{
    base.AtomRegister("var", []() -> eAtom* { return new eAtomVar; });
    base.AtomRegister("=", []() -> eAtom* { return new eAtomSet; });
    base.AtomRegister("set", []() -> eAtom* { return new eAtomSet; });
}

void RegisterStepAtoms(eBase& base)
{
    base.AtomRegister("++", []() -> eAtom* { return new eAtom_pp; });
    base.AtomRegister("--", []() -> eAtom* { return new eAtom_mm; });
}

}  // namespace xInternal
}  // namespace xScript
