#pragma once
// The disk form of a stream's file name.
#include <string>

namespace StdLib::Internal {

// Backslashes become slashes.
std::string DiskName(const char* name);
// The path as the disk spells it: backslashes become slashes, a leading
// drive "X:" is dropped (its root stays) and every existing component is
// matched without regard to case.
std::string DiskPath(const char* name);

} // namespace StdLib::Internal
