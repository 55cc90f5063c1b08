#pragma once
// The compile with its two folders given: the source folder (ending in '/')
// and the destination, which holds "texts/". CompileLocalization passes
// "resource.src/localization/" and the program's folder + "/localization".
#include "base/string.h"

namespace Localization::Internal {

void CompileLocalization(const string& sourceFolder, const string& destination);

}  // namespace Localization::Internal
