#pragma once
// An atom whose frame may stand on a stack above a context it pushed: a
// loop over objects that pushes one a turn, as a "with" pushes one for its
// items. A "break" that unwinds such a frame removes that context with it,
// as the loop's own end would have.
//
//     class eEachUnit : public xScript::eAtom, public xScript::eContextFrame {
//         bool HoldsContext(const void* data) const override { return Started(data); }
//     };
#include <cstdint>

#include "script/script_api.h"

namespace xScript {

class eAtom;
namespace xInternal {
class eCompiler;
}

class SCRIPT_API eContextFrame {
public:
    virtual ~eContextFrame();
    // Whether a frame of the atom with that data holds a context of its own
    // on top of those below it.
    virtual bool HoldsContext(const void* data) const = 0;
};

namespace xInternal {

// The compact form of a loop over objects (eAtom::Compile), for a keyword
// that is an eContextFrame: its Eval, over its one operand (or none) and a
// data block of its own, names the turn atom to run (the object of the turn
// pushed as the top context), or none when the loop is done; each later
// Eval with that data, its operand read again, first removes the object of
// the turn before. The turn's children run as its operands, in a scope of
// their own; the operand is read before the first turn and again after
// each, as the tree reads it. In a text that may stop, a stop among the
// turn's children (the loop a statement) leaves the loop's data in the
// turn's frame, as the tree's; one in the operand keeps the tree. False
// (the tree keeps the code) for more than one operand.
SCRIPT_API bool CompileObjectLoop(eCompiler& compiler, const eAtom& keyword, const eAtom& turn, uint16_t dst);

}  // namespace xInternal

}  // namespace xScript
