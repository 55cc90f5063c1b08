#pragma once
// The atoms the loaders make for values: literals and constants, variables,
// named objects, and the error atom that stands for a missing operand.
#include <typeinfo>

#include "base/string.h"
#include "rix/value.h"
#include "script/atom.h"
#include "script/script_api.h"
#include "script/stack.h"

namespace xScript {

// A literal or a registered constant; named by the value's text.
class SCRIPT_API eAtomValueConstant : public eAtom {
public:
    explicit eAtomValueConstant(const xRix::eValue& value);
    string Name() const override;
    const eAtom* Eval(xRix::eValue* result, const xRix::eValue* begin, const xRix::eValue* end, void* data,
                      void** dataOut) const override;
    bool Pure() const override;
    bool Compile(xInternal::eCompiler& compiler, uint16_t dst) const override;
    // The type of the value it holds.
    virtual const std::type_info* ValueType() const;

    const xRix::eValue& Value() const { return value_; }

private:
    xRix::eValue value_;
};

// A variable read by name: the current function's locals, then the
// instance's globals and flags.
class SCRIPT_API eAtomValueVar : public eAtom {
public:
    explicit eAtomValueVar(const string& name);
    string Name() const override;
    const eAtom* Eval(xRix::eValue* result, const xRix::eValue* begin, const xRix::eValue* end, void* data,
                      void** dataOut) const override;
    bool Pure() const override;
    bool Compile(xInternal::eCompiler& compiler, uint16_t dst) const override;
    // Assigns without conversion.
    void SetValue(const xRix::eValue& value) const override;

private:
    string name_;
    // Where the local variable was last found.
    mutable eVarSlot slot_;
};

// An object registered by name in the base chain; its value is the object
// (a reflected-object pointer), null once the name is no longer found.
class SCRIPT_API eAtomGlobalObject : public eAtom {
public:
    explicit eAtomGlobalObject(const string& name);
    string Name() const override;
    const eAtom* Eval(xRix::eValue* result, const xRix::eValue* begin, const xRix::eValue* end, void* data,
                      void** dataOut) const override;
    // Its own Eval as one instruction (a class made from this one has none).
    bool Compile(xInternal::eCompiler& compiler, uint16_t dst) const override;

private:
    string name_;
};

// "<error_atom>": the error marker.
class SCRIPT_API eErrorAtom : public eAtom {
public:
    const eAtom* Eval(xRix::eValue* result, const xRix::eValue* begin, const xRix::eValue* end, void* data,
                      void** dataOut) const override;
};

}  // namespace xScript
