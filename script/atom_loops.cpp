// "for" and "while": the keyword decides whether another turn runs and
// returns its loop atom, which runs the statements and returns the keyword.
#include <climits>
#include <cstdint>
#include <vector>

#include "io/sdl_reader.h"
#include "io/sdl_writer.h"
#include "rix/value_pack.h"
#include "script/atom.h"
#include "script/base.h"
#include "script/conversion.h"
#include "script/error_marker.h"
#include "script/internal/compiled.h"
#include "script/internal/data_pool.h"
#include "script/internal/keywords.h"
#include "script/internal/loop_atom.h"
#include "script/internal/operands.h"
#include "script/stack.h"

namespace xScript {

namespace {

// Whether the loop's turns can run inside its keyword's evaluation: its
// bounds and statements are pure trees, so no turn can suspend, declare or
// leave anything, and the stack is not stepping atom by atom.
bool InOnePass(const eAtom* loop, const eAtom& keyword)
{
    return !stack->Stepping() && loop->OperandsPure() && keyword.OperandsPure();
}

// The statements of one turn, as the loop's frame runs them; their values
// are dropped as the loop atom drops them.
void RunStatements(const eAtom& loop)
{
    for (const eAtom* statement : loop.Children()) {
        xRix::eValue value;
        stack->RunPure(statement, &value);
    }
}

}  // namespace

const eAtom* eAtomLoopUnconditional::Eval(xRix::eValue*, const xRix::eValue*, const xRix::eValue*, void* data,
                                          void** dataOut) const
{
    *dataOut = data;
    if (counted_)
        xInternal::TurnSpent();
    return keyword_;
}

// {for <name> <from> <to> <statement>...}: both bounds included, counting
// down when to is below from.
class eAtomFor : public eAtom {
public:
    void Load(xIo::xSdl::eReader& reader) override
    {
        name_ = reader.GetIdent(false);
        xInternal::OperandsLoad(*this, reader, 2);
        loop_ = std::make_unique<eAtomLoopUnconditional>(this, name_, false);
        loop_->AtomsLoad(reader);
    }
    // The bounds, the start (which declares the variable), then each turn:
    // its value, the statements, the bounds again (where the variable is
    // seen) and their check. The loop's value is the error marker; a break
    // leaves with the variable, which then stays declared.
    bool Compile(xInternal::eCompiler& compiler, uint16_t dst) const override
    {
        using namespace xInternal;
        // Where it lies in a text's root statement; the variables its
        // bounds and turns leave there move once it ends.
        const int32_t place = compiler.RootPlaceOf(*this);
        const size_t outermost = compiler.OutermostMark();
        std::vector<eSlot> bounds;
        if (!compiler.Refs(*this, &bounds))
            return false;
        const bool dropped = compiler.Dropped();
        // A stoppable text keeps the variable's id as a fourth counter.
        const bool ids = compiler.KeepsValues();
        const eSlot counters = compiler.Counters(ids ? 4 : 3);
        // A statement's variable, kept by a break, lives on in its slot on
        // that path only: a counter takes its id there. One of a listed
        // operand lives where the loop's value lies, for the operands after.
        const bool listed = compiler.Listed(*this) && !dropped;
        const bool keeps = compiler.AtStatement() || listed;
        const eSlot kept = keeps ? compiler.Counters(1) : 0;
        if (keeps)
            compiler.Emit({opKept, 0, 0, 0, kept});
        compiler.ScopePush();
        eSlot variable = dst;
        if (listed)
            compiler.Share(name_, dst);
        else
            variable = compiler.Declare(name_);
        compiler.LoopPush(dst, dropped, variable, keeps ? int(kept) : -1);
        std::vector<size_t> ends;
        ends.push_back(
            compiler.Emit({opForStart, uint8_t(ids ? 1 : 0), bounds[0], bounds[1], counters, 0, variable, this}));
        const size_t turn = compiler.Emit({opForTurn, 0, 0, variable, counters});
        ends.push_back(turn);
        compiler.ForFrame(variable, counters, name_);
        if (!compiler.Statements(loop_.get(), compiler.Temp(), true, false))
            return false;
        // Read again in a scope of the tree's own after each turn, where
        // a "var" of the loop variable's name declares afresh (in a text
        // that may stop, a stop there stands in the loop's frame again).
        compiler.LoopAside();
        compiler.ScopePush();
        const bool same = compiler.SameScope(true);
        const bool again = compiler.ForBoundsAgain(*this, variable, counters, name_, &bounds);
        compiler.SameScope(same);
        compiler.ScopePop();
        compiler.LoopBack();
        if (!again)
            return false;
        ends.push_back(compiler.Emit({opForBounds, 0, bounds[0], bounds[1], 0, 0, int32_t(turn), this}));
        compiler.ScopePop();
        for (size_t at : ends)
            compiler.At(at).target = int32_t(compiler.Here());
        if (!dropped)
            compiler.Emit({opErr, 0, dst});
        compiler.LoopVariableGone(compiler.IntConstant(bounds[0]) && compiler.IntConstant(bounds[1]));
        // The statement's value is where the kept variable lies: the error
        // marker when no break left.
        if (keeps && !listed) {
            compiler.Emit({opErr, 0, variable});
            compiler.StatementValueIn(variable);
        }
        compiler.OutermostUnsureSince(outermost);
        if (compiler.LoopPop()) {
            if (listed)
                return compiler.KeptOperand(name_, variable, kept, place);
            else if (keeps)
                compiler.Kept(name_, variable, kept);
            else
                compiler.Unsure(name_);
        }
        return true;
    }
    const eAtom* Eval(xRix::eValue* result, const xRix::eValue* begin, const xRix::eValue*, void* data,
                      void** dataOut) const override
    {
        SetErr(result);
        if (!data || !stack)
            return nullptr;
        eForData& turn = *static_cast<eForData*>(data);
        if (!InOnePass(loop_.get(), *this)) {
            const eAtom* next = Turn(turn, begin[0], begin[1]);
            if (next)
                *dataOut = data;
            return next;
        }
        // The turns one after the other here, in the order their frames
        // would run: the statements, then the bounds again.
        xRix::eValue bounds[2] = {begin[0], begin[1]};
        while (Turn(turn, bounds[0], bounds[1])) {
            RunStatements(*loop_);
            for (size_t i = 0; i < 2; ++i)
                stack->RunPure(Children()[i], &bounds[i]);
        }
        return nullptr;
    }
    void* DataCreate() const override { return blocks_.Take(); }
    void DataDestroy(void* data) const override { blocks_.Give(data); }
    void DataLoad(void* data, xIo::xSdl::eReader& reader) const override
    {
        eForData& turn = *static_cast<eForData*>(data);
        turn.variable = reader.GetInt();
        turn.current = reader.GetInt();
        turn.step = reader.GetInt();
        turn.end = reader.GetInt();
    }
    void DataStore(const void* data, xIo::xSdl::eWriter& writer) const override
    {
        const eForData& turn = *static_cast<const eForData*>(data);
        writer << int(turn.variable) << int(turn.current) << int(turn.step) << int(turn.end);
    }

private:
    // One turn's test on the bounds: the loop atom to run, or null once
    // the loop is done.
    const eAtom* Turn(eForData& turn, const xRix::eValue& lower, const xRix::eValue& upper) const
    {
        int from = 0;
        int to = 0;
        if (!ArgGet(&from, lower, *this, "1") || !ArgGet(&to, upper, *this, "2"))
            return Finish(turn);
        if (turn.variable < 0) {
            turn.end = to;
            turn.current = from;
            turn.step = to < from ? -1 : 1;
            turn.variable = stack->VarPush(name_, xRix::eValue(), true);
        } else {
            // The turn before ended and the bounds still hold.
            xInternal::TurnSpent();
        }
        if (turn.step == 0 || (turn.step > 0 && turn.end < turn.current) ||
            (turn.step < 0 && turn.current < turn.end))
            return Finish(turn);
        if (xRix::eValue* variable = stack->VarGet(turn.variable))
            xRix::Pack(int(turn.current), variable);
        // A turn at the end of the int range is the last: the next value
        // would not be an int.
        if ((turn.step > 0 && turn.current == INT_MAX) || (turn.step < 0 && turn.current == INT_MIN))
            turn.step = 0;
        else
            turn.current += turn.step;
        return loop_.get();
    }
    // The loop variable goes with its value.
    const eAtom* Finish(const eForData& turn) const
    {
        if (turn.variable >= 0)
            stack->VarHide(turn.variable);
        return nullptr;
    }

    string name_;
    std::unique_ptr<eAtomLoopUnconditional> loop_;
    mutable xInternal::eDataPool<eForData> blocks_;
};

// {while <cond> <statement>...}
class eAtomWhile : public eAtom {
public:
    void Load(xIo::xSdl::eReader& reader) override
    {
        xInternal::OperandsLoad(*this, reader, 1);
        loop_ = std::make_unique<eAtomLoopUnconditional>(this, string(), true);
        loop_->AtomsLoad(reader);
    }
    // The condition, its test, the statements and a jump back; the value
    // is the error marker, or empty when a break leaves.
    bool Compile(xInternal::eCompiler& compiler, uint16_t dst) const override
    {
        using namespace xInternal;
        if (!compiler.KeepsValues())
            return CompileReadTwice(compiler, dst);
        // A break in the condition leaves the loops around this one.
        const bool dropped = compiler.Dropped();
        const size_t again = compiler.Here();
        eSlot condition = 0;
        if (!compiler.LoopTestRef(*this, Children()[0], &condition, false))
            return false;
        // A test that runs code is read twice, as the tree reads it (a stop
        // or a "var" in it stands where the frames tell).
        if (compiler.Here() != again)
            return CompileReadTwice(compiler, dst, &condition);
        const size_t test = compiler.Emit({opTest, 0, condition, dst, 0, 0, 0, this});
        compiler.LoopPush(dst, dropped, -1);
        compiler.ListFrame();
        if (!compiler.Statements(loop_.get(), compiler.Temp(), true, false))
            return false;
        compiler.Emit({opJump, 0, 0, 0, 0, int32_t(again)});
        compiler.At(test).target = int32_t(compiler.Here());
        compiler.At(test).other = int32_t(compiler.Here());
        compiler.Emit({opErr, 0, dst});
        compiler.LoopPop();
        return true;
    }
    const eAtom* Eval(xRix::eValue* result, const xRix::eValue* begin, const xRix::eValue*, void*,
                      void**) const override
    {
        SetErr(result);
        if (!stack || !InOnePass(loop_.get(), *this))
            return Again(*begin) ? loop_.get() : nullptr;
        // The turns one after the other here, as RunStatements tells.
        xRix::eValue condition = *begin;
        while (Again(condition)) {
            RunStatements(*loop_);
            xInternal::TurnSpent();
            stack->RunPure(Children()[0], &condition);
        }
        return nullptr;
    }

private:
    bool Again(const xRix::eValue& condition) const
    {
        bool again = false;
        return ArgGet(&again, condition, *this, "") && again;
    }
    // Outside a text that may stop the condition is built twice, as the
    // tree reads it: first in the scope the loop stands in, then after each
    // turn in a scope of its own (a break there leaves the loops around
    // this one), so that a "var" in it is warned about, or declared, where
    // the tree's is. So is one that runs code in a text that may stop, the
    // first reading done already (its value in *read): the reading after a
    // turn stands in the loop's frame again.
    bool CompileReadTwice(xInternal::eCompiler& compiler, uint16_t dst, const xInternal::eSlot* read = nullptr) const
    {
        using namespace xInternal;
        const bool dropped = compiler.Dropped();
        eSlot condition = read ? *read : 0;
        if (!read && !compiler.LoopTestRef(*this, Children()[0], &condition, false))
            return false;
        const size_t first = compiler.Emit({opTest, 0, condition, dst, 0, 0, 0, this});
        const size_t enter = compiler.Emit({opJump});
        // The reading after a turn stands before the turn, so that the jump
        // back to it ends the turn (and spends it) before it runs.
        // A break in either reading leaves the loops around this one.
        const int32_t again = int32_t(compiler.Here());
        compiler.ScopePush();
        const bool same = compiler.SameScope(true);
        const bool second = compiler.LoopTestRef(*this, Children()[0], &condition, true);
        compiler.SameScope(same);
        compiler.ScopePop();
        if (!second)
            return false;
        const size_t next = compiler.Emit({opTest, 0, condition, dst, 0, 0, 0, this});
        compiler.At(enter).target = int32_t(compiler.Here());
        compiler.LoopPush(dst, dropped, -1);
        compiler.ListFrame();
        if (!compiler.Statements(loop_.get(), compiler.Temp(), true, false))
            return false;
        compiler.Emit({opJump, 0, 0, 0, 0, again});
        for (const size_t test : {first, next})
            compiler.At(test).target = compiler.At(test).other = int32_t(compiler.Here());
        compiler.Emit({opErr, 0, dst});
        compiler.LoopPop();
        return true;
    }

    std::unique_ptr<eAtomLoopUnconditional> loop_;
};

namespace xInternal {

void RegisterLoopAtoms(eBase& base)
{
    base.AtomRegister("for", []() -> eAtom* { return new eAtomFor; });
    base.AtomRegister("while", []() -> eAtom* { return new eAtomWhile; });
}

}  // namespace xInternal
}  // namespace xScript
