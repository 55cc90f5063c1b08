#pragma once
// Tags as reflected values of the type "eTag": the box holds the tag's name.
//
//     xRix::Param("squad", squad);          // an eTag field of a server
//     eTag tag;
//     xRix::Unpack(&tag, value);           // from an eTag or a string box
#include "loombase/loombase_api.h"
#include "loombase/tag.h"
#include "io/sdl_fwd.h"
#include "rix/value.h"

namespace xRix {

LOOMBASE_API void Pack(const eTag& tag, eValue* value);
// A box of type eTag or string gives the tag of its text; any other box is
// reported as a type mismatch and leaves the tag as it was.
LOOMBASE_API void Unpack(eTag* tag, const eValue& value);
// A bare identifier when the name is one, otherwise a string.
LOOMBASE_API void Store(xIo::xSdl::eWriter& writer, const eTag& tag, const eValueInfo& info);
// An identifier or a double-quoted string; anything else is the error
// "string or ident expected" and leaves the tag as it was.
LOOMBASE_API void Load(xIo::xSdl::eReader& reader, eTag* tag, const eValueInfo& info);
// The name.
LOOMBASE_API void Export(const eTag& tag, string* text, const eValueInfo& info);

}  // namespace xRix
