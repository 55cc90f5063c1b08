// Whether a reflection request asks for functions.
#include "game/utility/utility_rix_call.h"

namespace Utility {

bool FunctionsRequested()
{
    const xRix::eContext* context = xRix::eContext::current;
    const uint32_t kind = context && context->request ? context->request->kind : 0;
    return (kind & xRix::xRequest::eFunctionBit) && !(kind & xRix::xRequest::eDone);
}

}  // namespace Utility
