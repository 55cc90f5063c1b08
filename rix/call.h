#pragma once
// Reflected functions by name: a caller runs one that must exist, and a
// handler declares one without arguments.
//
//     xRix::Call(extender, "Patch");            // a missing one is an error
//
//     void eLand::RIX_Handle() {
//         ...
//         if (xRix::FunctionCalled("Patch"))
//             Patch();
//     }
#include <typeinfo>

#include "base/debug.h"
#include "rix/check_type.h"
#include "rix/context.h"
#include "rix/name.h"
#include "rix/param.h"
#include "rix/service.h"

namespace xRix {

namespace xInternal {
constexpr xDebug::eWhere kFunctionNotFound{"call", 36};
}

// Calls the server's function at that path; true when it ran. A server
// without it is reported as "Function "<name>" not found in class
// "<RIX_Name>"". Without arguments each keeps its declared default; a null
// result goes to this thread's scratch value.
inline bool Call(eServer* server, const eName& name, eValue* result = nullptr, eArgs* arguments = nullptr,
                 const std::type_info* type = nullptr)
{
    if (xService::Call(server, name, result, arguments, type))
        return true;
    xDebug::Error(xInternal::kFunctionNotFound, GetItemNotFoundMsg("Function", server, name.Text().c_str()));
}

// Declares a function without arguments in a fresh context; true when the
// current request calls it now, so that the handler runs it. An argument
// listing learns of it and runs nothing.
inline bool FunctionCalled(const char* name, const std::type_info* resultType = &typeid(void))
{
    eContext call(nullptr, true);
    switch (FunctionEx(name, resultType, call)) {
    case eFunctionArgs:
    case eFunctionCall:
        return call.PopForCall();
    default:
        return false;
    }
}

}  // namespace xRix
