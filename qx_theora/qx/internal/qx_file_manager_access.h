#pragma once
// What the drives need of the file manager without its whole interface.
#include "qx_theora/qx/qx_list.h"

namespace qx {

class Drive;

namespace internal {

// The started manager's drive list, or null before start-up and after shut-down.
List<Drive>* startedDriveList();

} // namespace internal
} // namespace qx
