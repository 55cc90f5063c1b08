#pragma once
// The atom of a call of a script function: by position when the loaders
// make it for a block whose keyword is no registered atom, by name when
// "call" and "safe_call" build it. The reflected paths and calls are in
// atom_rix.h.
#include <memory>

#include "base/string.h"
#include "script/atom.h"
#include "script/atom_rix.h"
#include "script/script_api.h"

namespace xScript {

class SCRIPT_API eAtomCallScript : public eAtom {
public:
    // Without report a missing function is silent ("safe_call").
    explicit eAtomCallScript(const string& name, bool report = true);
    string Name() const override;
    // Makes the call named: the value goes to the parameter of that name.
    void ArgAppend(const string& name, std::unique_ptr<eAtom> value);
    // Runs the best fitting function of the instance's table, and the
    // functions sharing its key below it unless it is exclusive; its value
    // is the value of the call. Without a fitting function:
    // "%1%: atom not found" with the name and the values' types, and the
    // error marker.
    const eAtom* Eval(xRix::eValue* result, const xRix::eValue* begin, const xRix::eValue* end, void* data,
                      void** dataOut) const override;

protected:
    string name_;
    bool report_;
    strings argNames_;  // empty for the positional form
};

}  // namespace xScript
