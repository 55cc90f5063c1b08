// Stacks: a text whose compiled form is a leaf, run at once from its root
// with its value straight to the caller, on a stack left as Create made it.
#include "script/stack.h"

#include <utility>

#include "script/function.h"
#include "script/internal/check_point_scope.h"
#include "script/internal/compiled.h"
#include "script/internal/current_stack.h"

namespace xScript {

namespace {

// The names of a text begun over no variables.
const strings kNoNames;

// Whether the leaf form is one Eval over constants whose value is the
// text's, at most moved once before it is given (a keyword given
// literals): it runs without taking the slots.
[[gnu::always_inline]] inline bool CallOnly(const xInternal::eCode& code)
{
    using namespace xInternal;
    const size_t count = code.ops.size();
    if (count != 2 && count != 3)
        return false;
    const eOp& call = code.ops[0];
    const eOp& back = code.ops[count - 1];
    if (call.code != opEval || call.kind != 0 || call.target != 0 || !(call.b & kConstantBit) ||
        (call.a & kConstantBit) || back.code != opReturn)
        return false;
    if (count == 2)
        return back.a == call.a;
    const eOp& move = code.ops[1];
    return move.code == opMove && move.b == call.a && !(move.a & kConstantBit) && back.a == move.a;
}

}  // namespace

// Inlined in both runs: the run from Execute counts every step.
[[gnu::always_inline]] inline void eStack::LeafDone(const xInternal::eCode& code, xRix::eValue* result)
{
    eCurrentStack current(this);
    eCheckPointScope checkPoint(this);
    stoppedCode_ = &code;
    xRix::eValue made;
    if (CallOnly(code)) {
        // As RunLeaf runs it: the atom's position while its Eval runs, the
        // one before after it, and an error leaves the text at this
        // instruction.
        const xInternal::eOp& call = code.ops.front();
        const xRix::eValue* operands = code.constants.data() + (call.b & ~xInternal::kConstantBit);
        const ePosition position = current_;
        current_ = call.atom->position;
        void* dataOut = nullptr;
        try {
            call.atom->Eval(&made, operands, operands + call.c, nullptr, &dataOut);
            if (xInternal::budget.bytes && size_t(made.Size()) > xInternal::budget.bytes)
                throw xInternal::eCodeBudgetSpent();
        } catch (const xInternal::eCodeBudgetSpent&) {
            current_ = position;
            throw;
        } catch (...) {
            Thrown(code, 0, false);
            current_ = position;
            throw;
        }
        current_ = position;
    } else
        xInternal::RunLeaf(*this, code, &made);
    if (keptAt_)
        KeptDrop(code);
    // The root's frame goes as TextDone takes it.
    const eFrame done = frames_.back();
    frames_.pop_back();
    if (done.data)
        done.atom->DataDestroy(done.data);
    stoppedCode_ = nullptr;
    if (result)
        xInternal::ValueTake(*result, made);
}

bool eStack::RunLeafText(const eAtom* root, xRix::eValue* result)
{
    // As RunText finds a stack SetCode just began: nothing on it, nothing
    // pending, the root's text over no variables.
    if (!frames_.empty() || !calls_.empty() || !data_.empty() || !variables_.empty() || !contexts_.empty() ||
        flags_ != 0 || !instance_ || !xInternal::CompiledCalls())
        return false;
    const xInternal::eCode* code = xInternal::TextCodeOf(*root, kNoNames);
    if (!code || !code->leaf)
        return false;
    SetCode(root);
    LeafDone(*code, result);
    return true;
}

bool eStack::RunRootLeaf(xRix::eValue* result)
{
    // The root's frame alone, just set on a stack that holds nothing else
    // and keeps nothing that Renew would take apart, nothing pending and no
    // value: once the frame goes, the counts and marks Renew would set
    // again (the position the stack stood at, the scopes' depth, the
    // variables' ids, a timer, a native run's function) are set as it sets
    // them; SetCode cleared the stop, the run its code and kept place.
    if (frames_.size() != 1 || frames_.front().flags != 0 || frames_.front().base != 0 || flags_ != 0 ||
        dataBase_ != 0 || !data_.empty() || !variables_.empty() || !contexts_.empty() || !calls_.empty() ||
        !errorAtoms_.empty() || !stoppedLinks_.empty() || !spareArgs_.empty() || !pureArgs_.empty() ||
        !result_.Empty() || !instance_ || !xInternal::CompiledCalls())
        return false;
    const xInternal::eCode* code = xInternal::TextCodeOf(*frames_.front().atom, kNoNames);
    if (!code || !code->leaf)
        return false;
    LeafDone(*code, result);
    current_ = ePosition();
    depth_ = 0;
    idCounter_ = 0;
    wakeTimer_ = nullptr;
    nativeIndex_ = kNoIndex;
    return true;
}

}  // namespace xScript
