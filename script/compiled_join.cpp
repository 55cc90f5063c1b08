// Joining instructions of a built body into the run's own forms: the end
// of a "for" turn goes on with the next turn in one instruction, checking
// again only the bounds that may have changed (none: the turn's operands
// in its own), arithmetic over two slots reads them with no test for a
// constant (a sum with its kind in its code), and arithmetic or a
// comparison beside an int constant holds that int in the instruction (a
// sum or a difference, and a comparison tested at once, with its kind in
// its code; such a test's target its own). The
// build's analyses (slots read before written, stops, cycles) ran on the
// plain form; a joined instruction does what the ones it stands for do,
// and those stay in place for the jumps that enter them.
#include <cstring>
#include <typeinfo>

#include "script/internal/compiled.h"

namespace xScript::xInternal {

bool IntConstantAt(const eCode& code, eSlot ref)
{
    if (!(ref & kConstantBit))
        return false;
    const xRix::eValue& value = code.constants[ref & eSlot(~kConstantBit)];
    return value.Type() == &typeid(int) && size_t(value.Size()) >= sizeof(int);
}

namespace {
// Whether a loop's bound at ref fits again each turn, as it fitted when the
// loop began: an int constant, or in a body that never stops (so that no
// stored form gives its slots back) a slot no instruction writes, which
// holds what it held then. A bound that fitted then converted silently.
bool Settled(const eCode& code, eSlot ref)
{
    if (ref & kConstantBit)
        return IntConstantAt(code, ref);
    if (!code.stops.empty())
        return false;
    for (const eOp& op : code.ops)
        if (Writes(op, ref))
            return false;
    return true;
}
}  // namespace

void Join(eCode& code)
{
    for (size_t k = 0; k < code.ops.size(); ++k) {
        eOp& op = code.ops[k];
        if (op.code == opForBounds && code.ops[size_t(op.other)].code == opForTurn) {
            op.kind = uint8_t((Settled(code, op.a) ? 1 : 0) | (Settled(code, op.b) ? 2 : 0));
            op.code = opForNext;
            if (op.kind == 3) {
                // Neither bound is read again: the turn's own operands.
                const eOp& turn = code.ops[size_t(op.other)];
                op.code = opForSettled;
                op.a = turn.b;
                op.c = turn.c;
                // Counted from this instruction, so that the turn needs no
                // instruction array.
                op.target = turn.target - int32_t(k);
                op.other = op.other + 1 - int32_t(k);
            }
        } else if (op.code == opArith2 && !(op.a & kConstantBit) && !(op.b & kConstantBit) &&
                   !(op.c & kConstantBit)) {
            op.code = op.kind == arithSum ? opSumSlots : opArith2Slots;
        } else if ((op.code == opArith2 || op.code == opCompare2 || op.code == opCompareTest) &&
                   !(op.b & kConstantBit) && IntConstantAt(code, op.c)) {
            op.code = op.code == opArith2 ? opArith2Int : op.code == opCompare2 ? opCompare2Int : opCompareTestInt;
            std::memcpy(&op.other, code.constants[op.c & eSlot(~kConstantBit)].Data(), sizeof op.other);
            if (op.code == opArith2Int && (op.kind == arithSum || op.kind == arithDiff))
                op.code = op.kind == arithSum ? opSumInt : opDiffInt;
            if (op.code == opCompareTestInt && k + 1 < code.ops.size() && code.ops[k + 1].code == opTest) {
                op.code = eOpCode(opTestIntEq + op.kind);
                op.target = code.ops[k + 1].target;
            }
        }
    }
}

}  // namespace xScript::xInternal
