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
            try {
                op->atom->Eval(&made, s + op->b, s + op->b + op->c, nullptr, &dataOut);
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
