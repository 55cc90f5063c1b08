#pragma once
// The declaring calls of a RIX_Handle walk. Each looks at the current
// request and answers what the handler must do with the member in hand.
//
//     switch (xRix::Param("hp", &typeid(int), info)) {
//     case xRix::eActionGet: ...   // copy the field into the context's value
//     case xRix::eActionSet: ...   // copy the context's value into the field
//     }
#include <cstdint>
#include <typeinfo>

#include "rix/context.h"
#include "rix/name.h"
#include "rix/rix_api.h"
#include "rix/value_info.h"

namespace xRix {

// What a function declaration must do.
enum eFunctionAction : int {
    eFunctionNone = 0,
    eFunctionArgs = 1,      // declare the arguments now (into the context)
    eFunctionCall = 2,      // declare the arguments, then run the function
    eFunctionRunObject = 3  // run the function object the request carries
};

// Gets (kind word of a get request) or sets (any other) a field from or
// into the value as the typed templates of rix/serve_param.h do, exporting
// into the text when the kind word asks; see xRix::ServeField.
using eServeField = void (*)(void* field, eValue* value, string* text, const eValueInfo& info, uint32_t kind);

// Declares a property; the action the handler must perform on its field.
RIX_API eAction Param(const char* name, const std::type_info* type, const eValueInfo& info);
// The same for a field that `serve` serves: the index of a class with a
// fixed set (rix/server.h) keeps both, to reach the field without the walk.
RIX_API eAction Param(const char* name, const std::type_info* type, const eValueInfo& info, void* field,
                      eServeField serve);
// A placeholder: an empty-named, read-only text that is never stored,
// keeping the positions of properties stable in listings.
RIX_API void ParamDummy(bool object);
// A raw block, answered only by load-one and store requests: 4 read it, 8
// write it, 0 otherwise (also when no request runs).
RIX_API eAction IOHandle(const char* name, bool stored);
// True when the handler must walk the level's members now.
RIX_API bool SublevelBegin(const char* name);
// Leaves the level entered last.
RIX_API void SublevelEnd();
// Declares a function; ctx is a context constructed unpushed, which a call
// or an argument listing pushes onto its argument request.
RIX_API eFunctionAction FunctionEx(const char* name, const std::type_info* resultType, eContext& ctx);

}  // namespace xRix
