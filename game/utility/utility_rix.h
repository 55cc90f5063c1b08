#pragma once
// Reflected functions that answer a text, in four steps: ask whether the
// request is a function request at all, open the function's context (its
// parameters are declared next), close it (true for the call itself), and
// give the answer.
//
//     if (!Utility::RixIsFunctionRequest()) return;
//     xRix::eContext call(nullptr, true);
//     if (Utility::RixBeginFunction("Switch strategy", &typeid(string), call)) {
//         string name;
//         xRix::Param("Strategy name", name);
//         if (Utility::RixEndCall(call))
//             Utility::RixReturnString("ok");
//     }
#include <typeinfo>

#include "base/string.h"
#include "game/game_api.h"
#include "rix/context.h"

namespace Utility {

// A function request (0x800) not yet answered (0x10000).
GAME_API bool RixIsFunctionRequest();
// Whether the request describes or calls the function; its parameters are
// declared into the context next.
GAME_API bool RixBeginFunction(const char* name, const std::type_info* type, xRix::eContext& call);
// Closes the function's context; true when the request is the call.
GAME_API bool RixEndCall(xRix::eContext& call);
// The answer of the call being served.
GAME_API void RixReturnString(const string& text);

// The four steps in one: the function is offered, declare adds its
// parameters, and run runs when the request is the call itself.
template <class Declare, class Run>
void RixFunction(const char* name, const std::type_info* type, Declare declare, Run run)
{
    xRix::eContext call(nullptr, true);
    if (!RixBeginFunction(name, type, call))
        return;
    declare();
    if (RixEndCall(call))
        run();
}

}  // namespace Utility
