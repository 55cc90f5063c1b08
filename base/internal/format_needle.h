#pragma once
// Internal to the base library: the search for a numbered placeholder of the
// message builder.
#include <cstddef>

#include "base/string.h"

// The first place at or after from where the needle ("%1%", "%2%", ...)
// stands in text, or npos. needleLength is at least 2 and the needle's first
// character is '%'.
size_t FindNeedle(const string& text, size_t from, const char* needle, size_t needleLength);
