#pragma once
// Uniform access to a script variable or a flag of an instance:
//
//     xScript::eVarAccessor v = xScript::eVarAccessor::SearchGlobals(instance, "score");
//     if (v.Valid()) v.Set(value);
#include <cstdint>

#include "base/string.h"
#include "rix/value.h"
#include "script/script_api.h"

namespace xScript {

class eInstance;

// A flag word: bits 0 to 14 the index of its name in the collection's flag
// names, bit 15 its value.
using eGlobalFlag = uint16_t;
constexpr eGlobalFlag flagValueBit = 0x8000;
constexpr eGlobalFlag flagIndexMask = 0x7FFF;

class SCRIPT_API eVarAccessor {
public:
    eVarAccessor() = default;
    eVarAccessor(const string& name, xRix::eValue* value);
    eVarAccessor(const string& name, eGlobalFlag* flag);

    // The name is not empty.
    bool Valid() const { return !name_.empty(); }
    // The variable's value, or the flag as a bool; nothing when neither.
    void Get(xRix::eValue* out) const;
    // A variable takes the value as it is; a flag its conversion to bool, or
    // warns "%1%: flag can't be assigned with value <%2%>".
    void Set(const xRix::eValue& value);
    const string& Name() const { return name_; }

    // The instance's global of exactly that name, else its flag of that
    // name; invalid when neither.
    static eVarAccessor SearchGlobals(eInstance* instance, const string& name);

private:
    string name_;
    xRix::eValue* value_ = nullptr;
    eGlobalFlag* flag_ = nullptr;
};

}  // namespace xScript
