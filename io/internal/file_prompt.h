#pragma once
// The question put to the user when a file cannot be opened or renamed.
#include "base/string.h"

namespace xIo {

// Shows "Error writing filestream" with the file name; true for Retry.
bool AskRetryFile(const string& name);

}  // namespace xIo
