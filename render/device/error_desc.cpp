// The texts of device result codes, and the report of a failed call.
#include <cstdint>

#include "base/format.h"
#include "platform/render_result.h"
#include "render/device/internal/device_report.h"
#include "render/device/render_device.h"

namespace xRender {

// Turns a device result code into the name of its constant for error messages, and ReportFailed
// joins that name to the name of the call that failed. The texts are string literals, so callers
// may keep the pointer and must not free it.
const char* GetErrorDesc(long result)
{
    // Codes are compared as signed 32-bit values. Where long has 64 bits, 0x88760868 may arrive as
    // a positive number; the cast makes it -2005530520, which matches D3DERR_DEVICELOST.
    switch (static_cast<int32_t>(result)) {
    // D3D_OK and S_OK are both 0, so one case serves both; a second label would not compile.
    case D3D_OK: return "S_OK";
    case S_FALSE: return "S_FALSE";
    case D3DOK_NOAUTOGEN: return "D3DOK_NOAUTOGEN";
    case E_FAIL: return "E_FAIL";
    case E_OUTOFMEMORY: return "E_OUTOFMEMORY";
    case E_INVALIDARG: return "E_INVALIDARG";
    case D3DERR_OUTOFVIDEOMEMORY: return "D3DERR_OUTOFVIDEOMEMORY";
    case D3DERR_WRONGTEXTUREFORMAT: return "D3DERR_WRONGTEXTUREFORMAT";
    case D3DERR_UNSUPPORTEDCOLOROPERATION: return "D3DERR_UNSUPPORTEDCOLOROPERATION";
    case D3DERR_UNSUPPORTEDCOLORARG: return "D3DERR_UNSUPPORTEDCOLORARG";
    case D3DERR_UNSUPPORTEDALPHAOPERATION: return "D3DERR_UNSUPPORTEDALPHAOPERATION";
    case D3DERR_UNSUPPORTEDALPHAARG: return "D3DERR_UNSUPPORTEDALPHAARG";
    case D3DERR_TOOMANYOPERATIONS: return "D3DERR_TOOMANYOPERATIONS";
    case D3DERR_CONFLICTINGTEXTUREFILTER: return "D3DERR_CONFLICTINGTEXTUREFILTER";
    case D3DERR_UNSUPPORTEDFACTORVALUE: return "D3DERR_UNSUPPORTEDFACTORVALUE";
    case D3DERR_CONFLICTINGRENDERSTATE: return "D3DERR_CONFLICTINGRENDERSTATE";
    case D3DERR_UNSUPPORTEDTEXTUREFILTER: return "D3DERR_UNSUPPORTEDTEXTUREFILTER";
    case D3DERR_CONFLICTINGTEXTUREPALETTE: return "D3DERR_CONFLICTINGTEXTUREPALETTE";
    case D3DERR_DRIVERINTERNALERROR: return "D3DERR_DRIVERINTERNALERROR";
    case D3DERR_NOTFOUND: return "D3DERR_NOTFOUND";
    case D3DERR_MOREDATA: return "D3DERR_MOREDATA";
    case D3DERR_DEVICELOST: return "D3DERR_DEVICELOST";
    case D3DERR_DEVICENOTRESET: return "D3DERR_DEVICENOTRESET";
    case D3DERR_NOTAVAILABLE: return "D3DERR_NOTAVAILABLE";
    case D3DERR_INVALIDDEVICE: return "D3DERR_INVALIDDEVICE";
    case D3DERR_INVALIDCALL: return "D3DERR_INVALIDCALL";
    case D3DXERR_INVALIDDATA: return "D3DXERR_INVALIDDATA";
    // Never null, so the result can go straight into a format.
    default: return "Unknown";
    }
}

namespace xInternal {

// For example, "CreateQuery: D3DERR_NOTAVAILABLE". The number itself is not printed, so an
// unlisted code reads "CreateQuery: Unknown".
void ReportFailed(const xDebug::eWhere& where, const char* call, int32_t result)
{
    xDebug::Error(where, format("%1%: %2%") % call % GetErrorDesc(result));
}

}  // namespace xInternal
}  // namespace xRender
