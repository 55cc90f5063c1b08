#pragma once
// Any registered value as structured-data text: how variables, data stacks
// and frame data of running scripts are saved.
//
//     xScript::ValueStore(value, writer);    // int 5 is written "int 5"
//     xScript::ValueLoad(&value, reader);    // "int 5" or a bare 5 give int 5
#include "io/sdl_fwd.h"
#include "rix/value.h"
#include "script/script_api.h"

namespace xScript {

// Nothing for a value without type; the type's registered name as a bare
// identifier, then what its store converter writes. A type that cannot be
// stored warns "%1%: Value not stored" and gives false.
SCRIPT_API bool ValueStore(const xRix::eValue& value, xIo::xSdl::eWriter& writer);
// By the next token: a type name and what its load converter reads (an
// unknown name warns "%1%: unknown type" and leaves the value); a string,
// float or int literal; false, nothing read, for anything else.
SCRIPT_API bool ValueLoad(xRix::eValue* value, xIo::xSdl::eReader& reader);

}  // namespace xScript
