// "block", "return" and "break": statements run in a scope of their own,
// the end of a function call, and the way out of loops.
#include <cstring>
#include <typeinfo>
#include <vector>

#include "base/debug.h"
#include "base/format.h"
#include "rix/value_pack.h"
#include "script/atom.h"
#include "script/atom_values.h"
#include "script/base.h"
#include "script/conversion.h"
#include "script/error_marker.h"
#include "script/internal/compiled.h"
#include "script/internal/inner_atom.h"
#include "script/internal/keywords.h"
#include "script/internal/loop_atom.h"
#include "script/internal/token_position.h"
#include "script/load.h"
#include "script/stack.h"

namespace xScript {

namespace {
constexpr int kOutsideCycleLine = 110;

// The loop atom the next LoopBreak leaves, null when none (or when the loop
// is another library's).
const eAtomLoopUnconditional* InnermostLoop(const eStack& s)
{
    const size_t floor = s.Calls().empty() ? 0 : size_t(s.Calls().back().frames);
    for (size_t i = s.Frames().size(); i > floor; --i)
        if (s.Frames()[i - 1].atom->IsCyclic())
            return dynamic_cast<const eAtomLoopUnconditional*>(s.Frames()[i - 1].atom);
    return nullptr;
}

// A "for" left by a break keeps its variable until the enclosing scope
// ends. Its value sits just below the loop's values; it moves into the
// break's value, which takes the loop's place, so that it leaves the data
// stack with that place instead of staying behind it.
void KeepLoopVariable(const eAtomLoopUnconditional& loop, xRix::eValue* result)
{
    const std::vector<eStack::eVariable>& variables = stack->Variables();
    const std::vector<xRix::eValue>& data = stack->Data();
    if (loop.Variable().empty() || variables.empty() || data.empty())
        return;
    const eStack::eVariable& newest = variables.back();
    if (size_t(newest.index) + 1 != data.size() || newest.name != loop.Variable() ||
        newest.depth != stack->ScopeDepth())
        return;
    const string name = newest.name;
    *result = data.back();
    stack->VarHide(newest.id);
    stack->VarPush(name, xRix::eValue(), false);
}

// At most one operand; none stays no child.
void OptionalOperandLoad(eAtom& atom, xIo::xSdl::eReader& reader)
{
    if (eAtom* value = LoadValue(reader))
        atom.Append(std::unique_ptr<eAtom>(value));
}
}  // namespace

namespace xInternal {

std::unique_ptr<eAtom> StatementsLoad(xIo::xSdl::eReader& reader)
{
    auto statements = std::make_unique<eAtom>();
    statements->position = TokenPosition(reader);
    statements->AtomsLoad(reader);
    return statements;
}

void eAtomPart::Load(xIo::xSdl::eReader& reader)
{
    Append(std::unique_ptr<eAtom>(LoadValue(reader)));
    statements_ = StatementsLoad(reader);
}

}  // namespace xInternal

// {block <statement>...}
class eAtomBlock : public eAtom {
public:
    void Load(xIo::xSdl::eReader& reader) override { statements_ = xInternal::StatementsLoad(reader); }
    bool Compile(xInternal::eCompiler& compiler, uint16_t dst) const override
    {
        compiler.ListFrame();
        return compiler.Statements(statements_.get(), dst, true);
    }
    const eAtom* Eval(xRix::eValue*, const xRix::eValue*, const xRix::eValue*, void*, void**) const override
    {
        return statements_.get();
    }

private:
    std::unique_ptr<eAtom> statements_;
};

// {return [<value>]}: unwinds to the newest call record, whose call then
// takes the value.
class eAtomReturn : public eAtom {
public:
    void Load(xIo::xSdl::eReader& reader) override { OptionalOperandLoad(*this, reader); }
    // Compiled code runs inside a call, which the return ends.
    bool Compile(xInternal::eCompiler& compiler, uint16_t dst) const override
    {
        // Without an operand the value is the error marker.
        xInternal::eSlot value = 0;
        // Outside a call a return ends nothing: in a text it is its value,
        // and what a "var" there declares stays. A "var" it holds as a
        // statement names the statement's place, as that "var" alone
        // would (a text that may stop keeps the tree: its frames differ).
        if (compiler.Text()) {
            const eAtom* operand = Children().empty() ? nullptr : Children().front();
            if (compiler.AtStatement() && !compiler.KeepsValues() && xInternal::IsVar(operand))
                return operand->Compile(compiler, dst);
            return compiler.Value(operand, dst);
        }
        // In a body that may stop the operand runs where the return's frame
        // waits for it, as on the tree: a call there may stop inside.
        if (compiler.KeepsValues() && !Children().empty()) {
            if (!compiler.Operands(*this, &value))
                return false;
        } else if (!compiler.ConsumedRef(Children().empty() ? nullptr : Children().front(), &value)) {
            return false;
        }
        compiler.Emit({xInternal::opReturn, 0, value});
        return true;
    }
    const eAtom* Eval(xRix::eValue* result, const xRix::eValue* begin, const xRix::eValue* end, void*,
                      void**) const override
    {
        if (result) {
            if (begin != end)
                *result = *begin;
            else
                SetErr(result);
        }
        if (stack)
            stack->CallPop();
        return nullptr;
    }
};

// {break [<count>]}: leaves that many loops of the current call.
class eAtomBreak : public eAtom {
public:
    void Load(xIo::xSdl::eReader& reader) override { OptionalOperandLoad(*this, reader); }
    // No count or an int one within the body's loops leaves them at once;
    // any other count is read when the break runs, as the tree reads it.
    bool Compile(xInternal::eCompiler& compiler, uint16_t dst) const override
    {
        int count = 1;
        if (!Children().empty()) {
            const eAtomValueConstant* constant = dynamic_cast<const eAtomValueConstant*>(Children().front());
            if (!constant || !constant->Pure() || constant->Value().Type() != &typeid(int) ||
                constant->Value().Size() != int(sizeof count))
                return Counted(compiler, dst);
            std::memcpy(&count, constant->Value().Data(), sizeof count);
        }
        return compiler.Break(count) || Counted(compiler, dst);
    }
    const eAtom* Eval(xRix::eValue* result, const xRix::eValue* begin, const xRix::eValue* end, void*,
                      void**) const override
    {
        // A count that is no number is warned, not taken as a type error:
        // a console line must not end the process.
        int count = 1;
        if (!stack || (begin != end && !ArgGet(&count, *begin, *this, "")))
            return nullptr;
        const eAtomLoopUnconditional* left = nullptr;
        for (int i = 0; i < count; ++i) {
            const eAtomLoopUnconditional* loop = InnermostLoop(*stack);
            if (!stack->LoopBreak()) {
                xInternal::WarnOutsideCycle(*this);
                break;
            }
            left = loop;
        }
        if (left && result)
            KeepLoopVariable(*left, result);
        return nullptr;
    }

private:
    // The count as an int (a value that is none is warned, and nothing is
    // left), then one way out for each count of loops around the break; a
    // count past them leaves them all and is warned. A count below one
    // leaves nothing; the break's value is then empty.
    bool Counted(xInternal::eCompiler& compiler, uint16_t dst) const
    {
        using namespace xInternal;
        eSlot value = 0;
        if (Children().empty()) {
            xRix::eValue one;
            xRix::Pack(1, &one);
            value = eSlot(kConstantBit | compiler.Constant(one));
        } else if (!compiler.Ref(Children().front(), &value)) {
            return false;
        }
        const eSlot count = compiler.Temp();
        const eSlot holds = compiler.Temp();
        std::vector<size_t> none;
        // Plus one and back: a type error is warned once, by the first.
        none.push_back(compiler.Emit({opStep, 1, count, value, 0, 0, 0, this}));
        none.push_back(compiler.Emit({opStep, 0, count, count, 0, 0, 0, this}));
        const int loops = compiler.Loops();
        for (int left = 1; left <= loops + 1; ++left) {
            const bool past = left > loops;
            xRix::eValue limit;
            xRix::Pack(past ? loops : left, &limit);
            const eSlot bound = compiler.Constant(limit);
            compiler.Emit({opCompare2, uint8_t(past ? compareGreater : compareEq), holds, count,
                           eSlot(kConstantBit | bound), 0, 0, this});
            const size_t test = compiler.Emit({opTest, 0, holds, holds, 0, 0, 0, this});
            if (past)
                compiler.Emit({opWarnOutside, 0, 0, 0, 0, 0, 0, this});
            if (loops > 0 && !compiler.Break(past ? loops : left))
                return false;
            if (past)
                none.push_back(compiler.Emit({opJump}));
            compiler.At(test).target = int32_t(compiler.Here());
            compiler.At(test).other = int32_t(compiler.Here());
        }
        for (size_t at : none)
            compiler.At(at).target = int32_t(compiler.Here());
        compiler.Emit({opClear, 0, dst});
        return true;
    }
};

namespace xInternal {

void WarnOutsideCycle(const eAtom& atom)
{
    xDebug::Warning(0, "atom_cycle", kOutsideCycleLine, format("%1%: atom used outside cycle") % atom.Name());
}

void RegisterBlockAtom(eBase& base)
{
    base.AtomRegister("block", []() -> eAtom* { return new eAtomBlock; });
}

void RegisterReturnAtom(eBase& base)
{
    base.AtomRegister("return", []() -> eAtom* { return new eAtomReturn; });
}

void RegisterBreakAtom(eBase& base)
{
    base.AtomRegister("break", []() -> eAtom* { return new eAtomBreak; });
}

}  // namespace xInternal
}  // namespace xScript
