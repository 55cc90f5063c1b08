#pragma once
// Conversions between the script's plain types, bool, int and float, and the
// typed-argument check of atoms that need an operand of one type.
//
//     int n = 0;
//     if (xScript::xConversion::Get(&n, value)) ...       // 2.9 gives 2
//     if (!xScript::ArgGet(&n, *begin, *this, "1")) return nullptr;
#include "base/string.h"
#include "rix/value.h"
#include "script/script_api.h"

namespace xScript {

class eAtom;

namespace xConversion {

// From bool, int or float; false, and the output untouched, for any other
// type. To int truncates toward zero.
SCRIPT_API bool Get(bool* out, const xRix::eValue& value);
SCRIPT_API bool Get(int* out, const xRix::eValue& value);
SCRIPT_API bool Get(float* out, const xRix::eValue& value);

// Get, then the result packed into dst; false, dst untouched, when Get fails.
template <class T>
bool Convert(xRix::eValue* dst, const xRix::eValue& src)
{
    T converted{};
    if (!Get(&converted, src))
        return false;
    dst->Pack(&converted, &typeid(T), int(sizeof converted));
    return true;
}

}  // namespace xConversion

// The typed-argument check: converts the operand (a string is unpacked with
// type errors suppressed) and, when that fails, warns
// "%1%: type of expr%2% is wrong <%3%> (req <%4%>)" with the atom's name,
// the operand's number ("" for an atom with one operand) and the type names.
SCRIPT_API bool ArgGet(bool* out, const xRix::eValue& value, const eAtom& atom, const char* number);
SCRIPT_API bool ArgGet(int* out, const xRix::eValue& value, const eAtom& atom, const char* number);
SCRIPT_API bool ArgGet(float* out, const xRix::eValue& value, const eAtom& atom, const char* number);
SCRIPT_API bool ArgGet(string* out, const xRix::eValue& value, const eAtom& atom, const char* number);

}  // namespace xScript
