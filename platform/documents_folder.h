#pragma once
// The user's documents folder.
#include <string>

#include "platform/platform_api.h"

namespace xPlatform {

// $XDG_DOCUMENTS_DIR, else $HOME/Documents, else "Documents" under the
// working directory; never the file-system root. Created when missing.
PLATFORM_API std::string DocumentsFolder();

}  // namespace xPlatform
