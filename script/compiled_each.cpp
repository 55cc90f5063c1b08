// The compact form of a loop over objects that pushes one a turn as the top
// context (eContextFrame): the keyword's Eval runs as an instruction before
// the first turn and after each, on a data block the run owns.
#include <vector>

#include "script/atom.h"
#include "script/context_frame.h"
#include "script/internal/compiled.h"

namespace xScript::xInternal {

namespace {

// The keyword's operand into its place: read before the first turn and,
// in a scope of its own, again after each, above the turn's object, as
// the keyword's frame reads it on the tree (a missing one is the error
// marker).
bool OperandRead(eCompiler& compiler, const eAtom* operand, eSlot first)
{
    eSlot ref = 0;
    if (!compiler.Ref(operand, &ref))
        return false;
    compiler.Emit({opMove, 0, first, ref});
    return true;
}

}  // namespace

bool CompileObjectLoop(eCompiler& compiler, const eAtom& keyword, const eAtom& turn, uint16_t dst)
{
    if (!dynamic_cast<const eContextFrame*>(&keyword))
        return false;
    const std::vector<eAtom*>& operands = keyword.Children();
    if (operands.size() > 1)
        return false;
    const eSlot first = compiler.Temps(operands.size());
    if (!operands.empty() && !OperandRead(compiler, operands[0], first))
        return false;
    const eSlot count = eSlot(operands.size());
    const size_t start = compiler.Emit({opEach, 0, dst, first, count, 0, 0, &keyword});
    const int32_t body = int32_t(compiler.Here());
    // The turn's children are its operands, in the turn's scope: a "var"
    // among them names the place of its own value, as the tree's does.
    compiler.ScopePush();
    compiler.EachOpen(&keyword);
    eSlot values = 0;
    bool compiled = compiler.TurnOperands(turn, &values);
    compiler.ScopePop();
    // A break there removes the turn's object, which still stands.
    if (compiled && !operands.empty()) {
        compiler.ScopePush();
        const bool same = compiler.SameScope(false);
        compiled = OperandRead(compiler, operands[0], first);
        compiler.SameScope(same);
        compiler.ScopePop();
    }
    compiler.WithClose();
    if (!compiled)
        return false;
    compiler.Emit({opEach, 1, dst, first, count, body, 0, &keyword});
    compiler.At(start).target = int32_t(compiler.Here());
    return true;
}

}  // namespace xScript::xInternal
