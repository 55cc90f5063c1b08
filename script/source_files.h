#pragma once
// The table of the files atoms were read from; an atom's position holds the
// index of its file. Names are normalised (lower case, '/' for '\') before
// they are stored or compared; the table only grows.
#include <cstdint>

#include "base/string.h"
#include "script/script_api.h"

namespace xScript {

// The index of the file, entered when new; -1 once the 16-bit range is full.
SCRIPT_API int16_t SourceFileIndex(const string& name);
// The normalised name of an index, or null.
SCRIPT_API const string* SourceFileName(int16_t index);

}  // namespace xScript
