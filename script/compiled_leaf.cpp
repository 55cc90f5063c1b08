// Running a text whose compiled form is a leaf (eCode::leaf): its values
// and the Evals over them in order, then its value, without the frames,
// jumps and stops a run of other code keeps. An Eval over literals alone
// reads them where the code keeps them (LeafConstantOperands).
#include <algorithm>
#include <cstring>
#include <utility>
#include <vector>

#include "script/atom.h"
#include "script/error_marker.h"
#include "script/function.h"
#include "script/internal/compiled.h"
#include "script/stack.h"

namespace xScript::xInternal {

namespace {

// The slots of the stack's buffers, taken for the run and given back, as a
// run of other code takes them: a nested run takes fresh ones, and values
// left in them keep their room for the next run.
class eLeafSlots {
public:
    eLeafSlots(eStack& stack, const eCode& code) : stack_(stack), position_(stack.Current())
    {
        slots_.swap(stack.CodeBuffers().slots);
        const size_t made = slots_.size();
        if (made < code.slots)
            slots_.resize(std::max(size_t(code.slots), 2 * made));
        // Slots the code may read before it writes them start empty.
        if (code.fresh)
            for (size_t k = 0; k < code.slots && k < made; ++k)
                slots_[k] = xRix::eValue();
    }
    ~eLeafSlots()
    {
        std::vector<xRix::eValue>& kept = stack_.CodeBuffers().slots;
        if (slots_.capacity() >= kept.capacity())
            slots_.swap(kept);
        stack_.Current(position_);
    }
    eLeafSlots(const eLeafSlots&) = delete;
    eLeafSlots& operator=(const eLeafSlots&) = delete;

    xRix::eValue* Data() { return slots_.data(); }

private:
    eStack& stack_;
    ePosition position_;
    std::vector<xRix::eValue> slots_;
};

void LeafErr(xRix::eValue& value)
{
    value = xRix::eValue();
    SetErr(&value);
}

}  // namespace

bool IsLeaf(const eCode& code)
{
    if (code.parameters != 0 || code.counters != 0 || !code.stops.empty() || !code.throws.empty() ||
        !code.outermost.empty() || !code.calls.empty() || !code.stopCalls.empty() || !code.visible.empty())
        return false;
    for (const eOp& op : code.ops) {
        switch (op.code) {
        case opConst:
        case opMove:
        case opClear:
        case opErr:
        case opReturn:
        case opReturnEmpty: break;
        case opEval:
            if (op.kind != 0 || op.target != 0)
                return false;
            break;
        default: return false;
        }
    }
    return !code.ops.empty();
}

namespace {

// Whether an instruction of a leaf reads a slot from first to first + count.
bool ReadsAny(const eOp& op, eSlot first, eSlot count)
{
    const auto in = [&](eSlot ref) { return !(ref & kConstantBit) && ref >= first && ref - first < count; };
    switch (op.code) {
    case opMove: return in(op.b);
    case opReturn: return in(op.a);
    case opEval: return op.kind != 2 && op.c > 0 && op.b < first + count && first < op.b + op.c;
    default: return false;
    }
}

}  // namespace

void LeafConstantOperands(eCode& code)
{
    std::vector<eOp>& ops = code.ops;
    const bool holding = code.holds.size() == ops.size();
    for (size_t k = 0; k < ops.size(); ++k) {
        const eOp op = ops[k];
        if (op.code != opEval || op.kind != 0 || op.c == 0 || k < op.c)
            continue;
        const size_t from = k - op.c;
        bool put = true;
        bool consecutive = true;
        for (size_t i = 0; i < op.c && put; ++i) {
            const eOp& at = ops[from + i];
            put = at.code == opConst && at.a == op.b + i;
            consecutive = consecutive && at.b == ops[from].b + i;
        }
        // The slots must be the Eval's alone: nothing after it reads them.
        bool read = !put || !consecutive;
        for (size_t j = k + 1; j < ops.size() && !read; ++j)
            read = ReadsAny(ops[j], op.b, op.c);
        if (read)
            continue;
        ops[k].kind = 2;
        ops[k].b = ops[from].b;
        ops.erase(ops.begin() + ptrdiff_t(from), ops.begin() + ptrdiff_t(k));
        if (holding)
            code.holds.erase(code.holds.begin() + ptrdiff_t(from), code.holds.begin() + ptrdiff_t(k));
        k = from;
    }
}

void RunLeaf(eStack& stack, const eCode& code, xRix::eValue* result)
{
    eLeafSlots slots(stack, code);
    xRix::eValue* s = slots.Data();
    const xRix::eValue* constants = code.constants.data();
    const auto value = [&](eSlot ref) -> const xRix::eValue& {
        return (ref & kConstantBit) ? constants[ref & ~kConstantBit] : s[ref];
    };
    const eOp* const ops = code.ops.data();
    for (const eOp* op = ops;; ++op) {
        switch (op->code) {
        case opConst: s[op->a] = constants[op->b]; break;
        case opMove: s[op->a] = value(op->b); break;
        case opClear: s[op->a] = xRix::eValue(); break;
        case opErr: LeafErr(s[op->a]); break;
        case opEval: {
            // An error leaves the text at this instruction, as a run of
            // other code leaves it (eStack::Thrown); the budget's own
            // bound leaves nothing for the tree.
            stack.Current(op->atom->position);
            xRix::eValue made;
            void* dataOut = nullptr;
            const xRix::eValue* operands = op->kind == 2 ? constants + op->b : s + op->b;
            try {
                op->atom->Eval(&made, operands, operands + op->c, nullptr, &dataOut);
                if (budget.bytes && size_t(made.Size()) > budget.bytes)
                    throw eCodeBudgetSpent();
            } catch (const eCodeBudgetSpent&) {
                throw;
            } catch (...) {
                stack.Thrown(code, size_t(op - ops), false);
                throw;
            }
            ValueTake(s[op->a], made);
            stack.Current(ePosition());
            break;
        }
        case opReturn: {
            xRix::eValue* own = !(op->a & kConstantBit) ? &s[op->a] : nullptr;
            if (own && own->OnHeap())
                *result = std::move(*own);
            else
                *result = value(op->a);
            return;
        }
        default:
            // opReturnEmpty: IsLeaf lets no other instruction through.
            *result = xRix::eValue();
            return;
        }
    }
}

}  // namespace xScript::xInternal
