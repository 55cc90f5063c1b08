// Local variables ("var"), assignment ("=", "set") and the stepping
// assignments "++" and "--".
#include <cstdint>
#include <vector>

#include "base/debug.h"
#include "base/format.h"
#include "io/sdl_reader.h"
#include "rix/value_pack.h"
#include "script/atom.h"
#include "script/base.h"
#include "script/conversion.h"
#include "script/error_marker.h"
#include "script/atom_values.h"
#include "script/internal/compiled.h"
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

// The operand when it is a variable read by name, else null.
const eAtomValueVar* VariableOf(const eAtom* operand)
{
    const eAtomValueVar* variable = dynamic_cast<const eAtomValueVar*>(operand);
    return variable && variable->Pure() ? variable : nullptr;
}

// Whether the target reads a variable, whose slot compiled code assigns
// itself; any other target takes the value through its own SetValue.
bool NamesVariable(const eAtom* target)
{
    return dynamic_cast<const eAtomValueVar*>(target) != nullptr;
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
    // A statement of a list only: the operand goes straight into the
    // variable's slot, which is the statement's value. Declared once in a
    // scope, as the tree evaluator finds it there.
    bool Compile(xInternal::eCompiler& compiler, uint16_t dst) const override
    {
        const eAtom* operand = Children().empty() ? nullptr : Children().front();
        if (!compiler.AtStatement())
            return Operand(compiler, operand, dst);
        if (const auto* inner = dynamic_cast<const eAtomVar*>(operand))
            return OverVar(compiler, *inner, dst);
        std::vector<xInternal::eSlot> kept;
        if (compiler.DeclaredHere(name_, &kept)) {
            if (operand && !compiler.Value(operand, compiler.Temp()))
                return false;
            compiler.Emit({xInternal::opWarnDeclared, 0, 0, 0, 0, 0, 0, this});
            compiler.Emit({xInternal::opClear, 0, dst});
            return true;
        }
        if (!kept.empty())
            return AfterKept(compiler, operand, kept);
        const xInternal::eSlot value = compiler.Temp();
        if (operand) {
            if (!compiler.OnlyOperand(*this, value))
                return false;
        } else {
            compiler.Emit({xInternal::opClear, 0, value});
        }
        const xInternal::eSlot slot = compiler.Declare(name_);
        compiler.Emit({xInternal::opMove, 0, slot, value});
        // A list whose first statement this is reads the variable's value
        // when it ends.
        compiler.Declared(name_, slot);
        (void)dst;
        return true;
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
    // Inside an expression. As an operand its parent reads at once the
    // variable lives where the value lies, for the operands after it; as
    // one its parent reads and then ends (the test of "if", a "return"'s
    // value) it is gone before anything names it. A name the innermost
    // scope holds already is warned about and the value is empty, where
    // that scope is the tree's. Elsewhere it keeps the tree.
    bool Operand(xInternal::eCompiler& compiler, const eAtom* operand, uint16_t dst) const
    {
        const bool listed = compiler.Listed(*this);
        // Where it lies in a text's root statement, before its operand
        // places its own atoms.
        const int32_t place = compiler.RootPlaceOf(*this);
        // The test of a loop that is a statement of a text's root list
        // leaves the variable on the text's stack; one in a text that may
        // stop would be in what a stop stores.
        const int32_t rootPlace = compiler.RootTestPlace(*this);
        const bool rootTest = rootPlace >= 0;
        const bool inCall = compiler.TestInCall(*this);
        const bool tested =
            compiler.Tested(*this) && (!compiler.TextRoot() || rootTest || inCall) && !compiler.KeepsValues();
        const bool shared = compiler.OfVar(*this);
        if (!listed && !tested && !shared && !compiler.Consumed(*this))
            return false;
        if (const auto* inner = dynamic_cast<const eAtomVar*>(operand); inner && compiler.Consumed(*this))
            return OverVar(compiler, *inner, dst, true);
        if (compiler.DeclaredHere(name_)) {
            if (!compiler.SameScope() || (operand && !compiler.Value(operand, compiler.Temp())))
                return false;
            compiler.Emit({xInternal::opWarnDeclared, 0, 0, 0, 0, 0, 0, this});
            compiler.Emit({xInternal::opClear, 0, dst});
            return true;
        }
        if (operand) {
            if (!compiler.Value(operand, dst))
                return false;
        } else {
            compiler.Emit({xInternal::opClear, 0, dst});
        }
        if (shared) {
            compiler.Shared(name_, dst);
            return true;
        }
        if (tested && rootTest) {
            compiler.UnsureKept(name_, rootPlace);
            return true;
        }
        if (listed) {
            compiler.DeclareOperand(name_, dst, place);
            return true;
        }
        if (tested && inCall)
            compiler.UnsureInCall(name_);
        else if (tested)
            compiler.Unsure(name_);
        compiler.Emit({xInternal::opDeclared});
        return true;
    }

    // A statement whose operand is a "var": the inner variable names the
    // place of its value, which the outer one then takes too, so that
    // assigning either changes both; when the outer one's name is declared
    // already, that place holds the statement's empty value. A text's
    // root keeps both on its stack, the inner one first; a text that may
    // stop keeps the tree. Consumed (a call's "return" reads the value and
    // ends), the outer one finds its name the same way and the value is
    // the inner one's, or empty where the outer one is warned about.
    bool OverVar(xInternal::eCompiler& compiler, const eAtomVar& inner, uint16_t dst, bool consumed = false) const
    {
        if (compiler.KeepsValues())
            return false;
        // The inner variable names a place past the data stack's end when
        // the outer one looks for its name: of the same name, it is not
        // found there.
        const bool innerDeclares = !compiler.DeclaredHere(inner.Name());
        const xInternal::eSlot value = compiler.Temp();
        if (!compiler.VarOperand(&inner, value))
            return false;
        if (inner.Name() == name_ ? !innerDeclares : compiler.DeclaredHere(name_)) {
            compiler.Emit({xInternal::opWarnDeclared, 0, 0, 0, 0, 0, 0, this});
            compiler.Emit({xInternal::opClear, 0, value});
            compiler.Emit({xInternal::opClear, 0, dst});
            return true;
        }
        if (consumed) {
            compiler.Emit({xInternal::opMove, 0, dst, value});
            compiler.Emit({xInternal::opDeclared});
            return true;
        }
        compiler.Share(name_, value);
        compiler.Declared(name_, value);
        return true;
    }

    // A statement naming what a break may have kept in its scope: declared
    // only while none of those lives (else warned about, its value empty),
    // so that the name then reaches it while its own counter is set.
    bool AfterKept(xInternal::eCompiler& compiler, const eAtom* operand,
                   const std::vector<xInternal::eSlot>& kept) const
    {
        using namespace xInternal;
        const eSlot value = compiler.Temp();
        if (operand) {
            if (!compiler.OnlyOperand(*this, value))
                return false;
        } else {
            compiler.Emit({opClear, 0, value});
        }
        const eSlot own = compiler.Counters(1);
        compiler.Emit({opKept, 0, 0, 0, own});
        std::vector<size_t> lives;
        for (const eSlot counter : kept) {
            const size_t test = compiler.Emit({opKept, 1, 0, 0, counter});
            lives.push_back(compiler.Emit({opJump}));
            compiler.At(test).target = int32_t(compiler.Here());
        }
        const eSlot slot = compiler.Temp();
        compiler.Emit({opMove, 0, slot, value});
        compiler.Emit({opDeclared, 1, 0, 0, own});
        const size_t done = compiler.Emit({opJump});
        for (const size_t at : lives)
            compiler.At(at).target = int32_t(compiler.Here());
        compiler.Emit({opWarnDeclared, 0, 0, 0, 0, 0, 0, this});
        compiler.Emit({opClear, 0, slot});
        compiler.At(done).target = int32_t(compiler.Here());
        compiler.StatementValueIn(slot);
        compiler.Kept(name_, slot, own);
        return true;
    }

    string name_;
};

bool xInternal::IsVar(const eAtom* atom)
{
    return dynamic_cast<const eAtomVar*>(atom) != nullptr;
}

// {= <target> <value>}: the target atom takes the value.
class eAtomSet : public eAtom {
public:
    bool Pure() const override { return true; }
    void Load(xIo::xSdl::eReader& reader) override { xInternal::OperandsLoad(*this, reader, 2); }
    // Both operands are evaluated, the target too (a missing global is
    // warned while it is read), then the target takes the value.
    bool Compile(xInternal::eCompiler& compiler, uint16_t dst) const override
    {
        if (!NamesVariable(Children()[0]))
            return compiler.Generic(*this, dst);
        const eAtomValueVar* variable = VariableOf(Children()[0]);
        std::vector<xInternal::eSlot> refs;
        if (!variable || !compiler.Refs(*this, &refs) || !compiler.Assign(*variable, variable->Name(), refs[1]))
            return false;
        if (!compiler.Dropped())
            compiler.Emit({xInternal::opClear, 0, dst});
        return true;
    }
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
    bool Compile(xInternal::eCompiler& compiler, uint16_t dst) const override
    {
        if (!NamesVariable(Children()[0]))
            return compiler.Generic(*this, dst);
        const eAtomValueVar* variable = VariableOf(Children()[0]);
        xInternal::eSlot operand = 0;
        if (!variable || !compiler.Ref(Children()[0], &operand))
            return false;
        const size_t at = compiler.Emit({xInternal::opStep, uint8_t(step > 0 ? 1 : 0), dst, operand, 0, 0, 0, this});
        if (!compiler.Assign(*variable, variable->Name(), dst))
            return false;
        compiler.At(at).target = int32_t(compiler.Here());
        return true;
    }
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
