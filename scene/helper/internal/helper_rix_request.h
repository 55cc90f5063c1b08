#pragma once
// What the helpers' reflection handlers ask of the request being answered.
#include <cstdint>

#include "rix/context.h"
#include "rix/request.h"

namespace xHelper::xInternal {

// The operation byte of the current request's kind; 0 when none runs.
inline uint32_t RequestOperation()
{
    const xRix::eContext* c = xRix::eContext::current;
    return c && c->request ? c->request->Kind() & 0xFF : 0;
}

// A structured-data load or store.
inline bool FileRequest()
{
    const uint32_t operation = RequestOperation();
    return operation == (xRix::xRequest::eKindLoadOne & 0xFF) || operation == (xRix::xRequest::eKindStoreAll & 0xFF);
}

}  // namespace xHelper::xInternal
