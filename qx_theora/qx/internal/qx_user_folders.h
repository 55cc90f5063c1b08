#pragma once
// The folders the standard drives stand for, as absolute paths.
#include "qx_theora/qx/qx_path.h"

namespace qx::internal {

// The user's documents folder (made when missing).
Path documentsFolder();
// The user's local data folder: $XDG_DATA_HOME, else $HOME/.local/share.
Path localDataFolder();
// The system's temporary folder: $TMPDIR, else "/tmp".
Path temporaryFolder();
// The folder of the file this library is linked into.
Path moduleFolder();

} // namespace qx::internal
