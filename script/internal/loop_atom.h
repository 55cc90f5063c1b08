#pragma once
// The loop atom of "for" and "while": it runs the statements of one turn
// and returns its keyword, which decides on the next; "break" leaves it.
#include "base/string.h"
#include "script/internal/inner_atom.h"
#include "script/script_api.h"

namespace xScript {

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
