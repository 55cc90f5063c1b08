#pragma once
// The disk form of a stream's file name.
#include <string>

namespace StdLib::Internal {

// Backslashes become slashes.
std::string DiskName(const char* name);

} // namespace StdLib::Internal
