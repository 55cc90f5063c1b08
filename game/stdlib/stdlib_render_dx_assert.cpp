/*
 * Turns Direct3D result codes into readable text and writes the log entry for a failed call. The
 * reporting function takes the result, the call's text and the place from its caller, asks the
 * lookup for a description and streams the pieces to the error log. The lookup walks a constant
 * table and falls back to printing the bare number, so an unlisted code still gives a usable text.
 */
#include "game/stdlib/stdlib_render_dx_assert.h"

#include "game/stdlib/stdlib_log.h"
#include "game/stdlib/stdlib_str_utils.h"
#include "platform/render_result.h"

namespace StdLib {
namespace {

// One row of the table. The text points at a string literal, so it stays valid for the whole run
// and a row has nothing to free.
struct Description {
    D3DRESULT code;
    const char* text;
};

// The first row with a matching code is the one used, so order matters only if two rows share a
// code. Success codes are listed too: finding a description here does not mean that the call
// failed.
const Description kDescriptions[] = {
    {D3D_OK, "D3D_OK (No error occurred)"},
    {D3DOK_NOAUTOGEN,
     "D3DOK_NOAUTOGEN (This is a success code. However, the autogeneration of mipmaps is not supported for this "
     "format. This means that resource creation will succeed but the mipmap levels will not be automatically "
     "generated)"},
    {E_FAIL, "E_FAIL (An undetermined error occurred inside the Direct3D subsystem)"},
    {E_OUTOFMEMORY, "E_OUTOFMEMORY (Direct3D could not allocate sufficient memory to complete the call)"},
    {E_INVALIDARG, "E_INVALIDARG (An invalid parameter was passed to the returning function)"},
    {D3DERR_OUTOFVIDEOMEMORY,
     "D3DERR_OUTOFVIDEOMEMORY\n\nCONGRATULATIONS!\nyou are VIDEO MEMORY IMPAIRED\nput setf ~d_vmem_impaired 1 in "
     "your zqv.ini\n\n"},
    {D3DERR_WRONGTEXTUREFORMAT, "D3DERR_WRONGTEXTUREFORMAT (The pixel format of the texture surface is not valid)"},
    {D3DERR_UNSUPPORTEDCOLOROPERATION,
     "D3DERR_UNSUPPORTEDCOLOROPERATION (The device does not support a specified texture-blending operation for "
     "color values)"},
    {D3DERR_UNSUPPORTEDCOLORARG,
     "D3DERR_UNSUPPORTEDCOLORARG (The device does not support a specified texture-blending argument for color "
     "values)"},
    {D3DERR_UNSUPPORTEDALPHAOPERATION,
     "D3DERR_UNSUPPORTEDALPHAOPERATION (The device does not support a specified texture-blending operation for the "
     "alpha channel)"},
    {D3DERR_UNSUPPORTEDALPHAARG,
     "D3DERR_UNSUPPORTEDALPHAARG (The device does not support a specified texture-blending argument for the alpha "
     "channel)"},
    {D3DERR_TOOMANYOPERATIONS,
     "D3DERR_TOOMANYOPERATIONS (The application is requesting more texture-filtering operations than the device "
     "supports)"},
    {D3DERR_CONFLICTINGTEXTUREFILTER,
     "D3DERR_CONFLICTINGTEXTUREFILTER (The current texture filters cannot be used together)"},
    {D3DERR_UNSUPPORTEDFACTORVALUE,
     "D3DERR_UNSUPPORTEDFACTORVALUE (The device does not support the specified texture factor value)"},
    {D3DERR_CONFLICTINGRENDERSTATE,
     "D3DERR_CONFLICTINGRENDERSTATE (The currently set render states cannot be used together)"},
    {D3DERR_UNSUPPORTEDTEXTUREFILTER,
     "D3DERR_UNSUPPORTEDTEXTUREFILTER (The device does not support the specified texture filter)"},
    {D3DERR_CONFLICTINGTEXTUREPALETTE,
     "D3DERR_CONFLICTINGTEXTUREPALETTE (The current textures cannot be used simultaneously)"},
    {D3DERR_DRIVERINTERNALERROR,
     "D3DERR_DRIVERINTERNALERROR (Internal driver error. Applications should generally shut down when receiving "
     "this error. For more information, see Driver Internal Errors)"},
    {D3DERR_NOTFOUND, "D3DERR_NOTFOUND (The requested item was not found)"},
    {D3DERR_MOREDATA, "D3DERR_MOREDATA (There is more data available than the specified buffer size can hold)"},
    {D3DERR_DEVICELOST,
     "D3DERR_DEVICELOST (The device has been lost but cannot be reset at this time. Therefore, rendering is not "
     "possible)"},
    {D3DERR_DEVICENOTRESET, "D3DERR_DEVICENOTRESET (The device has been lost but can be reset at this time)"},
    {D3DERR_NOTAVAILABLE, "D3DERR_NOTAVAILABLE (This device does not support the queried technique)"},
    {D3DERR_INVALIDDEVICE, "D3DERR_INVALIDDEVICE (The requested device type is not valid)"},
    {D3DERR_INVALIDCALL,
     "D3DERR_INVALIDCALL (The method call is invalid. For example, a method's parameter may not be a valid "
     "pointer)"},
};

} // namespace

string DescribeDXResult(int32_t result)
{
    // The loop takes its length from the array, so a new row needs no count changed elsewhere. The
    // text found is copied into the returned string.
    for (const Description& description : kDescriptions)
        if (description.code == result)
            return description.text;
    // The same bits are shown twice, unsigned in hexadecimal and signed in decimal: an unlisted -1
    // gives "code=0xffffffff (-1)".
    return StrUtils::Format("code=0x%08x (%d)", uint32_t(result), result);
}

// The result is not tested here, so the caller decides what counts as a failure. Passing D3D_OK
// would still log the call as "failed, D3D_OK (No error occurred)".
void __RenderDXAssert(int32_t result, const char* expression, const char* file, int line)
{
    // The whole << chain is one macro argument. A comma added to it outside parentheses or a
    // literal would split it in two.
    DEBUG_LOG(LogManager::StdErr(), "StdLibrary",
              file << "(" << line << ") " << expression << " failed, " << DescribeDXResult(result));
}

} // namespace StdLib
