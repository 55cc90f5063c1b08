#pragma once
// The loop atom of "for" and "while": it runs the statements of one turn
// and returns its keyword, which decides on the next; "break" leaves it.
#include <cstdint>

#include "base/string.h"
#include "script/internal/inner_atom.h"
#include "script/script_api.h"

namespace xScript {

// The frame data of "for", stored in this order.
struct eForData {
    int32_t variable = -1;  // the loop variable's id, -1 before the first turn
    int32_t current = 0;
    int32_t step = 0;  // 1 or -1; 0 once the last turn has begun at an end of the int range
    int32_t end = 0;
};

class SCRIPT_LOCAL eAtomLoopUnconditional : public xInternal::eAtomInner {
public:
    // variable: the name of the loop variable its keyword declares, empty
    // for none. counted: whether the end of a turn here spends a turn of
    // the run's bound (a keyword that tests again only after it has
    // computed something of its own, as "for" its bounds, spends it itself).
    eAtomLoopUnconditional(const eAtom* keyword, const string& variable, bool counted)
        : eAtomInner(keyword), variable_(variable), counted_(counted)
    {
    }
    bool IsCyclic() const override { return true; }
    bool OperandInPlace() const override { return true; }
    const eAtom* Eval(xRix::eValue* result, const xRix::eValue* begin, const xRix::eValue* end, void* data,
                      void** dataOut) const override;
    const string& Variable() const { return variable_; }

private:
    string variable_;
    bool counted_;
};

}  // namespace xScript
