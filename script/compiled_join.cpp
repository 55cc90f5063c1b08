// Joining instructions of a built body into the run's own forms: the end
// of a "for" turn goes on with the next turn in one instruction. The
// build's analyses (slots read before written, stops, cycles) ran on the
// plain form; a joined instruction does what the ones it stands for do,
// and those stay in place for the jumps that enter them.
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

void Join(eCode& code)
{
    for (eOp& op : code.ops)
        if (op.code == opForBounds && code.ops[size_t(op.other)].code == opForTurn) {
            op.code = opForNext;
            op.kind = uint8_t((IntConstantAt(code, op.a) ? 1 : 0) | (IntConstantAt(code, op.b) ? 2 : 0));
        }
}

}  // namespace xScript::xInternal
