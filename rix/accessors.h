#pragma once
// The structured-text and text forms of plain values: bool, int, float and
// texts. The registered types use them; so do the header templates that
// serve fields of these types.
//
//     xRix::Store(writer, enabled, info);    // nothing for true, 0 for false
//     xRix::Load(reader, &enabled, info);
#include "base/string.h"
#include "rix/rix_api.h"
#include "io/sdl_fwd.h"
#include "rix/value_info.h"


namespace xRix {

// Nothing for true, the integer 0 for false: a block with no value is true.
RIX_API void Store(xIo::xSdl::eWriter& writer, const bool& value, const eValueInfo& info);
// An integer when one follows (non-zero is true); otherwise true, nothing read.
RIX_API void Load(xIo::xSdl::eReader& reader, bool* value, const eValueInfo& info);

// Form 2: the choice's text (bare when an identifier), nothing for a negative
// index, the integer for an index beyond the choices. Otherwise the integer.
RIX_API void Store(xIo::xSdl::eWriter& writer, const int& value, const eValueInfo& info);
// Form 2 and no integer next: the index of the choice named by an identifier
// or string, -1 for none (any other token is put back). Otherwise an integer.
RIX_API void Load(xIo::xSdl::eReader& reader, int* value, const eValueInfo& info);
// Form 2, flag 7 set and flag 6 clear: the choice's text or "{invalid}";
// otherwise decimal, or hexadecimal with flag 2.
RIX_API void Export(const int& value, string* text, const eValueInfo& info);

RIX_API void Store(xIo::xSdl::eWriter& writer, const float& value, const eValueInfo& info);
RIX_API void Load(xIo::xSdl::eReader& reader, float* value, const eValueInfo& info);

// Quoted with flag 2, or when the text is no identifier and either longer
// than 9 characters or not an integer; bare otherwise.
RIX_API void Store(xIo::xSdl::eWriter& writer, const string& value, const eValueInfo& info);
// An identifier, a string or an integer; anything else is an error.
RIX_API void Load(xIo::xSdl::eReader& reader, string* value, const eValueInfo& info);
// The text itself; null gives the empty text.
RIX_API void Export(const char* value, string* text, const eValueInfo& info);

}  // namespace xRix
