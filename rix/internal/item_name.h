#pragma once
// Item names as file names inside a vector's folder.
#include "base/string.h"
#include "rix/rix_api.h"

namespace xRix::xInternal {

// Whether the name, with "\" read as "/", names a file inside a folder: one
// leading "/" at most, then pieces between single slashes, none of them
// empty or "..", each valid for a file name.
RIX_LOCAL bool IsFolderItemName(const string& name);
// Reports a name that is not one as an error from the given location.
RIX_LOCAL void CheckFolderItemName(const char* source, int line, const string& name);

}  // namespace xRix::xInternal
