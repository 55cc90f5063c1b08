#pragma once
// The report of a failed render device or image helper call: one line on
// the error stream with the call's text and the description of its result.
//
//     if (FAILED(result = D3DXCreateBuffer(size, &buffer)))
//         RENDER_DX_ASSERT(result, "D3DXCreateBuffer(iWidth * iHeight * 4 * 2, &buff)");
//     // file(line) D3DXCreateBuffer(...) failed, E_OUTOFMEMORY (Direct3D could not ...)
#include <cstdint>

#include "base/string.h"
#include "game/game_api.h"

namespace StdLib {

// The description of a result code (D3DRESULT); "code=0x%08x (%d)" for a
// code without one.
GAME_API string DescribeDXResult(int32_t result);

// Writes "<file>(<line>) <expression> failed, <description>" to the error
// stream in the log-line form, category "StdLibrary".
GAME_API void __RenderDXAssert(int32_t result, const char* expression, const char* file, int line);

} // namespace StdLib

#define RENDER_DX_ASSERT(result, expression) ::StdLib::__RenderDXAssert((result), (expression), __FILE__, __LINE__)
