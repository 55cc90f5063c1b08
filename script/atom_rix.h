#pragma once
// The atoms that reach reflected objects: properties read and set by path,
// paths computed at run time ("safe_param") and reflected function calls.
//
//     {= 'pos.x' 5}                  the property x of the object pos
//     {with unit {'hp'}}             hp of the innermost context that has it
//     {safe_param "move/speed" 1.0}  a path from a value, with a default
//     {'Heal' 5}                     a call with positional values
//
// A path names its object before a '.' (letters and digits only); without
// one the stack's contexts answer from the top down, "this" last.
#include <memory>

#include "base/string.h"
#include "script/atom.h"
#include "rix/name.h"
#include "script/script_api.h"

namespace xScript {

// A single-quoted path where a value is expected: a reflected property.
class SCRIPT_API eAtomValueFixedRIX : public eAtom {
public:
    explicit eAtomValueFixedRIX(const string& path);
    // The path's text, without the object name.
    string Name() const override;
    // The property's value; without an object that answers the path,
    // "%1%: param not found" and an empty value.
    const eAtom* Eval(xRix::eValue* result, const xRix::eValue* begin, const xRix::eValue* end, void* data,
                      void** dataOut) const override;
    // Sets the property, converting the value to its type through the
    // current base ("%1%: invalid type <%2%> (req <%3%>)" when it does not
    // convert).
    void SetValue(const xRix::eValue& value) const override;
    // The read as one instruction of the compact form.
    bool Compile(xInternal::eCompiler& compiler, uint16_t dst) const override;

private:
    string object_;  // "" when the path names none
    xRix::eName path_;
};

// "safe_param": {safe_param <path text> [<default>]}; the default when no
// object answers, else "%1%: param not found".
class SCRIPT_API eAtomValueDynamicRIX : public eAtom {
public:
    const eAtom* Eval(xRix::eValue* result, const xRix::eValue* begin, const xRix::eValue* end, void* data,
                      void** dataOut) const override;
    // Sets the property of the path of the last evaluation.
    void SetValue(const xRix::eValue& value) const override;
    bool Compile(xInternal::eCompiler& compiler, uint16_t dst) const override;

private:
    // The path of the last evaluation: the atom keeps it between the read
    // and the assignment that follows.
    mutable string object_;
    mutable xRix::eName path_;
};

// A call of a reflected function: {'<path>' <value>...} by position, or by
// name as "call" and "safe_call" build it.
class SCRIPT_API eAtomCallRIX : public eAtom {
public:
    // Without report a missing function is silent ("safe_call").
    explicit eAtomCallRIX(const string& path, bool report = true);
    string Name() const override;
    // Makes the call named: the value goes to the parameter of that name.
    void ArgAppend(const string& name, std::unique_ptr<eAtom> value);
    // The function's result; warns and calls nothing when no object has the
    // function, when there are more values than parameters, or when a value
    // names no parameter or does not convert to its type.
    const eAtom* Eval(xRix::eValue* result, const xRix::eValue* begin, const xRix::eValue* end, void* data,
                      void** dataOut) const override;
    // The call over its values, by position or by name, as one instruction.
    bool Compile(xInternal::eCompiler& compiler, uint16_t dst) const override;

private:
    string object_;
    xRix::eName path_;
    bool report_;
    strings argNames_;  // empty for the positional form
};

}  // namespace xScript
