// Running a text whose compiled form is a leaf (eCode::leaf): its values
// and the Evals over them in order, then its value, without the frames,
// jumps and stops a run of other code keeps.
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

// Whether an instruction from that one on reads a slot of [first, first + count).
bool ReadFrom(const std::vector<eOp>& ops, size_t from, eSlot first, eSlot count)
{
    const auto within = [&](eSlot ref) { return !(ref & kConstantBit) && ref >= first && ref < first + count; };
    for (size_t i = from; i < ops.size(); ++i) {
        const eOp& op = ops[i];
        const bool reads = (op.code == opMove && within(op.b)) || (op.code == opReturn && within(op.a)) ||
                           (op.code == opEval && !(op.b & kConstantBit) && op.b < first + count && first < op.b + op.c);
        if (reads)
            return true;
    }
    return false;
}

// Whether the count instructions last made copy consecutive constants,
// the first of them into first, the next into the next slot; the first
// constant's index into constant.
bool CopiesConstants(const std::vector<eOp>& made, eSlot first, eSlot count, eSlot* constant)
{
    if (count == 0 || made.size() < count)
        return false;
    for (eSlot k = 0; k < count; ++k) {
        const eOp& copy = made[made.size() - count + k];
        if (copy.code != opConst || copy.a != first + k || (k > 0 && copy.b != *constant + k))
            return false;
        if (k == 0)
            *constant = copy.b;
    }
    return true;
}

}  // namespace

void LeafOperandsInPlace(eCode& code)
{
    std::vector<eOp> ops;
    std::vector<bool> holds;
    ops.reserve(code.ops.size());
    const bool told = !code.holds.empty();
    for (size_t i = 0; i < code.ops.size(); ++i) {
        eOp op = code.ops[i];
        eSlot constant = 0;
        // The copies go when nothing after reads them and the atom keeps
        // its operands as given (one working in place would change the
        // constants).
        if (op.code == opEval && !(op.b & kConstantBit) && (op.a < op.b || op.a >= op.b + op.c) &&
            CopiesConstants(ops, op.b, op.c, &constant) && size_t(constant) + op.c <= code.constants.size() &&
            !ReadFrom(code.ops, i + 1, op.b, op.c) && !op.atom->OperandInPlaceKept()) {
            ops.resize(ops.size() - op.c);
            if (told)
                holds.resize(holds.size() - op.c);
            op.b = eSlot(constant | kConstantBit);
        }
        ops.push_back(op);
        if (told)
            holds.push_back(i < code.holds.size() ? bool(code.holds[i]) : true);
    }
    code.ops = std::move(ops);
    if (told)
        code.holds = std::move(holds);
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
            // Constants read where they stand (LeafOperandsInPlace).
            const xRix::eValue* operands =
                (op->b & kConstantBit) ? constants + (op->b & ~kConstantBit) : s + op->b;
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
