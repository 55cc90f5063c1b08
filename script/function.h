#pragma once
// A script function as an instance runs it: its name, parameters, code atom
// and whether it runs alone. Modules read functions from text.
#include <memory>
#include <vector>

#include "base/string.h"
#include "rix/value.h"
#include "script/atom.h"
#include "script/script_api.h"

namespace xScript {

class SCRIPT_API eFunction {
public:
    // A parameter or a named argument: its value's type is the parameter's
    // type (none when untyped) and it holds the default.
    struct eArg {
        string name;
        xRix::eValue value;
        bool hasDefault = false;
    };

    string name;
    std::vector<eArg> parameters;
    // The statements; owned.
    std::unique_ptr<eAtom> code;
    bool exclusive = false;
};

// The code atom of a function: after the statements it unwinds the stack to
// the newest call record, which ends the call. Its value is empty.
class SCRIPT_API eAtomFunction : public eAtom {
public:
    explicit eAtomFunction(const string& name);
    string Name() const override;
    void Load(xIo::xSdl::eReader& reader) override;
    const eAtom* Eval(xRix::eValue* result, const xRix::eValue* begin, const xRix::eValue* end, void* data,
                      void** dataOut) const override;

private:
    string name_;
};

}  // namespace xScript
