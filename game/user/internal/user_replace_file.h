#pragma once
// A structured-text file written beside its old self and put in its place
// once whole, so that a write that fails leaves the old file as it was.
#include <functional>

#include "base/string.h"
#include "io/sdl_fwd.h"

namespace Game::xInternal {

// Writes the profile-space or resource file through write; whether the
// new file is in place.
bool ReplaceFile(const string& file, const std::function<void(xIo::xSdl::eWriter&)>& write);

}  // namespace Game::xInternal
