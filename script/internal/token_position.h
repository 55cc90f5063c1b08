#pragma once
// Where the token just read stands: its source file and line when a file is
// being read, unknown otherwise. Loaders give it to the atoms they make.
#include "io/sdl_fwd.h"
#include "script/atom.h"
#include "script/script_api.h"

namespace xScript::xInternal {

SCRIPT_LOCAL ePosition TokenPosition(xIo::xSdl::eReader& reader);

}  // namespace xScript::xInternal
