#include "rix/request.h"

namespace xRix::xRequest {

eRequest::eRequest(uint32_t kind, bool unpushed) : kind(kind), context(this, unpushed) {}

eRequest::~eRequest()
{
    // Closes what a store left open while the writer is still known.
    context.Pop();
}

}  // namespace xRix::xRequest
