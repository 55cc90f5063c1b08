#pragma once
// How the device wrapper reports a failed device call: the call's name and
// the text of its result code.
#include <cstdint>

#include "base/debug.h"
#include "platform/render_result.h"
#include "render/render_api.h"

namespace xRender::xInternal {

// "<call>: <code text>" as an error at the place.
[[noreturn]] RENDER_LOCAL void ReportFailed(const xDebug::eWhere& where, const char* call, int32_t result);

// Reports a failed result; true when the call succeeded.
inline bool Check(const xDebug::eWhere& where, const char* call, int32_t result)
{
    if (FAILED(result))
        ReportFailed(where, call, result);
    return true;
}

}  // namespace xRender::xInternal
