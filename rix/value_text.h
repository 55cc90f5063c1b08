#pragma once
// A boxed value through its registered type: text, structured text, and a
// byte stream over its bytes.
//
//     const char* text = xRix::ValueToString(value);
//     xRix::Store(writer, value, info);
#include <typeinfo>

#include "base/string.h"
#include "rix/rix_api.h"
#include "io/sdl_fwd.h"
#include "rix/value.h"

namespace xIo {
class eBufferStream;
}

namespace xRix {

// Checks the type, then lets the stream read the value's bytes.
RIX_API void ValueToStream(const eValue& value, xIo::eBufferStream* stream, const std::type_info* type);
// Packs the whole stream with the type. Bytes that are no value of it (a
// bool other than one byte 0 or 1, a text without its terminating zero) are
// reported through xCheckType and leave the value as it was.
RIX_API void ValueFromStream(eValue* value, xIo::eBufferStream& stream, const std::type_info* type);
// The registered to-text converter's result; the type's readable name
// (Typename) when it has none; an unregistered type is reported and gives
// null.
RIX_API const char* ValueToString(const eValue& value);
// The registered from-text converter; an unregistered type is reported and
// the value becomes void.
RIX_API void ValueFromString(eValue* value, const char* text);
// The registered to-text converter's result into text; nothing for an
// unregistered type or one without converter.
RIX_API void Export(const eValue& value, string* text, const eValueInfo& info);
// The registered store and load converters; the value's type must be set
// before Load.
RIX_API void Store(xIo::xSdl::eWriter& writer, const eValue& value, const eValueInfo& info);
RIX_API void Load(xIo::xSdl::eReader& reader, eValue* value, const eValueInfo& info);

}  // namespace xRix
