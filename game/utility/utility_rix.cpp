// The reflected functions' steps.
#include "game/utility/utility_rix.h"

#include "rix/context.h"
#include "rix/param.h"
#include "rix/request.h"
#include "rix/value_pack.h"

namespace Utility {

bool RixIsFunctionRequest()
{
    const xRix::eContext* context = xRix::eContext::current;
    // Without a context or a request the kind is 0, which fails the function bit below, so the
    // answer is false.
    const uint32_t kind = context && context->request ? context->request->kind : 0;
    // A kind of 0x800 passes; 0x10800 is already answered and does not.
    return (kind & xRix::xRequest::eFunctionBit) && !(kind & xRix::xRequest::eDone);
}

bool RixBeginFunction(const char* name, const std::type_info* type, xRix::eContext& call)
{
    const xRix::eFunctionAction action = xRix::FunctionEx(name, type, call);
    return action == xRix::eFunctionArgs || action == xRix::eFunctionCall;
}

bool RixEndCall(xRix::eContext& call) { return call.PopForCall(); }

void RixReturnString(const string& text)
{
    xRix::eContext* context = xRix::eContext::current;
    if (!context || !context->request)
        return;
    // The cast is unchecked: call this only once RixEndCall has returned true, when the request is
    // a call.
    auto* request = static_cast<xRix::xRequest::eCall*>(context->request);
    // A call with no place for a result drops the text silently.
    if (request->result)
        xRix::Pack(text, request->result);
}

}  // namespace Utility
