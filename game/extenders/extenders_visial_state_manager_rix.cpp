// The visual state manager's reflected functions: "health_vis",
// "entering_vis", "exiting_vis" and "state".
#include "game/extenders/extenders_visial_state_manager.h"
#include "rix/context.h"
#include "rix/param.h"
#include "rix/request.h"
#include "rix/serve_param.h"
#include "rix/value_pack.h"

namespace Game {
namespace {

// Valid only while a reflected call is being served: the current context and its request are used
// unchecked and taken to be a call.
xRix::eValue* CallResult() { return static_cast<xRix::xRequest::eCall*>(xRix::eContext::current->request)->result; }

// Declares the function of one argument and runs it with the argument
// when called.
template <class T, class Run>
void OneArgument(const char* function, const char* argument, Run run)
{
    xRix::eContext call(nullptr, true);
    switch (xRix::FunctionEx(function, &typeid(void), call)) {
    case xRix::eFunctionArgs:
    case xRix::eFunctionCall: {
        T value{};
        xRix::Param(argument, value);
        // Both actions declare the argument, but the function runs only when PopForCall agrees;
        // otherwise the value is dropped.
        if (call.PopForCall())
            run(value);
        break;
    }
    default:
        break;
    }
}

}  // namespace

void VisialStateManager::RIX_Handle()
{
    OneArgument<float>("health_vis", "health", [this](float health) { ReportHealth(health); });
    OneArgument<int>("entering_vis", "count", [this](int count) { HeroEntering(count); });
    OneArgument<int>("exiting_vis", "count", [this](int count) { HeroExiting(count); });
    {
        // The block closes this context before the base class handles its own functions. "state"
        // takes no argument, so it goes straight to PopForCall and packs the text as the call's
        // result.
        xRix::eContext call(nullptr, true);
        const xRix::eFunctionAction action = xRix::FunctionEx("state", &typeid(string), call);
        if ((action == xRix::eFunctionArgs || action == xRix::eFunctionCall) && call.PopForCall())
            xRix::Pack(StateText(), CallResult());
    }
    eExtender::RIX_Handle();
}

}  // namespace Game
