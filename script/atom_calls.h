#pragma once
// The atoms the loaders make for calls and reflected paths. Here they hold
// what the text gives (the name or path and the operand values); finding
// the script function or the object that answers is the work of the
// function table and of the reflected-object atoms built on them.
#include "base/string.h"
#include "script/atom.h"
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

// A block opened by a single-quoted path: a call of a reflected function.
class SCRIPT_API eAtomCallRIX : public eAtom {
public:
    explicit eAtomCallRIX(const string& path);
    string Name() const override;
    // Without an object that has the function: "%1%: function not found".
    const eAtom* Eval(xRix::eValue* result, const xRix::eValue* begin, const xRix::eValue* end, void* data,
                      void** dataOut) const override;

protected:
    string path_;
};

// A single-quoted path where a value is expected: a reflected property.
class SCRIPT_API eAtomValueFixedRIX : public eAtom {
public:
    explicit eAtomValueFixedRIX(const string& path);
    string Name() const override;
    // Without an object that answers the path: "%1%: param not found".
    const eAtom* Eval(xRix::eValue* result, const xRix::eValue* begin, const xRix::eValue* end, void* data,
                      void** dataOut) const override;

protected:
    string path_;
};

}  // namespace xScript
