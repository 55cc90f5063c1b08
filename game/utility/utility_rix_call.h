#pragma once
// Serving reflected functions from a handler: whether the request asks for
// functions at all (the function bit set, not done yet), one function's
// parameters and call, and its answer.
//
//     if (!Utility::FunctionsRequested()) return;
//     string name;
//     Utility::ServeFunction("Add action", &typeid(bool), [&] { xRix::Param("name", name); },
//                            [&] { Utility::AnswerCall(AddAction(eTag(name.c_str()))); });
#include <typeinfo>

#include "game/game_api.h"
#include "rix/call.h"
#include "rix/context.h"
#include "rix/request.h"
#include "rix/value_pack.h"

namespace Utility {

// The current request has the function bit and is not done.
GAME_API bool FunctionsRequested();

// The result of the function being called.
template <class T>
void AnswerCall(const T& value)
{
    xRix::Pack(value, static_cast<xRix::xRequest::eCall*>(xRix::eContext::current->request)->result);
}

// Declares the function with its parameters (params serves them) in a
// context of its own; call runs when the request calls it.
template <class Params, class Call>
void ServeFunction(const char* name, const std::type_info* result, Params&& params, Call&& call)
{
    xRix::eContext context(nullptr, true);
    switch (xRix::FunctionEx(name, result, context)) {
    case xRix::eFunctionArgs:
    case xRix::eFunctionCall:
        params();
        if (context.PopForCall())
            call();
        break;
    default:
        break;
    }
}

}  // namespace Utility
