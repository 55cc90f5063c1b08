#pragma once
// The tests' profile folder as the disk spells it: the engine lower-cases
// its names and finds them on the disk whatever their case.
#include <cstdlib>

#include "base/string.h"

namespace xTest {

inline string ProfileOnDisk()
{
    const char* documents = std::getenv("XDG_DOCUMENTS_DIR");
    return string(documents ? documents : "") + "/profile/";
}

}  // namespace xTest
