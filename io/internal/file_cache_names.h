#pragma once
// Which disk files and archive members the file cache may hold in memory.
#include "base/string.h"

namespace xIo::xFileCache {

// The editions of the product; each gives the profile folder names a form
// with its suffix ("profile-<edition>", "varnholt-<edition>").
extern const char* const editions[2];

// A name is cacheable when it holds no profile folder name (anywhere, without
// regard to case) and its extension is a definition or a media extension.
// Files of the profile folder change while the game runs, so they are never
// held in memory.
bool IsCacheable(const string& name);
// Whether the extension (after the last '.', without regard to case) is a
// media extension: such files are large and read once at a time.
bool IsMedia(const string& name);

}  // namespace xIo::xFileCache
