#pragma once
// Names of value types, as scripts, stored texts and messages show them.
//
//     xRix::Typename(&typeid(int));      // "int"
//     xRix::Typeid("ePoint2");           // &typeid(ePoint2Generic<int>)
#include <typeinfo>

#include "base/string.h"
#include "rix/rix_api.h"

namespace xRix {

// "unknown" for null; the registered name of a type in the type-name
// registry; otherwise the type's readable (demangled) name, which for the
// built-in types is "bool", "int" and "float".
RIX_API string Typename(const std::type_info* type);
// The type of the first type-name entry of exactly that name; null for a
// null text or no match (built-in types are not entered).
RIX_API const std::type_info* Typeid(const char* name);

}  // namespace xRix
