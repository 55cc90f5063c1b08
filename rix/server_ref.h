#pragma once
// Servers as field values: their text, their stored form and their box.
// The header templates of rix/serve_param.h serve a server pointer through
// these: gets give the pointer (and its text), stores and loads go to the
// pointed server's properties, sets take a new pointer.
//
//     xRix::eServer* target = &child;
//     xRix::Param("child", target);   // listed as the pointer, stored as
//                                     // the child's properties
#include "base/string.h"
#include "rix/rix_api.h"
#include "io/sdl_fwd.h"
#include "rix/value.h"
#include "rix/value_info.h"

namespace xRix {

class eServer;

RIX_API void Export(eServer& server, string* text, const eValueInfo& info);
// Leaves the text alone for null.
RIX_API void Export(eServer* const server, string* text, const eValueInfo& info);
// A store-all of the server with this writer.
RIX_API void Store(xIo::xSdl::eWriter& writer, const eServer& server, const eValueInfo& info);
RIX_API void Store(xIo::xSdl::eWriter& writer, eServer* const server, const eValueInfo& info);
RIX_API void Load(xIo::xSdl::eReader& reader, eServer* server, const eValueInfo& info);
// Loads the pointed server; nothing for null.
RIX_API void Load(xIo::xSdl::eReader& reader, eServer** server, const eValueInfo& info);

RIX_API void Pack(eServer* const& server, eValue* value);
RIX_API void Unpack(eServer** server, const eValue& value);

}  // namespace xRix
