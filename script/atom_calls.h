#pragma once
// The atom the loaders make for a call of a script function. Here it holds
// what the text gives (the name and the operand values); finding the script
// function is the work of the function table. The reflected paths and calls
// are in atom_rix.h.
#include "base/string.h"
#include "script/atom.h"
#include "script/atom_rix.h"
#include "script/script_api.h"

namespace xScript {

// A block whose keyword is no registered atom: a call of the script
// function of that name with positional values.
class SCRIPT_API eAtomCallScript : public eAtom {
public:
    explicit eAtomCallScript(const string& name);
    string Name() const override;
    // Without a matching function: "%1%: atom not found" with the name and
    // the values' types, and the error marker.
    const eAtom* Eval(xRix::eValue* result, const xRix::eValue* begin, const xRix::eValue* end, void* data,
                      void** dataOut) const override;

protected:
    string name_;
};

}  // namespace xScript
