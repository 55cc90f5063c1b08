#pragma once
// File names: "/" and "\" are both separators everywhere.
//
//     qx::combinePath("c:\\x\\y", "..\\z");      // "c:\x\z"
//     qx::removeFilename("a/b/c.txt");           // "a/b"
//     qx::getFilename("a/b/c.txt");              // "c.txt"
#include "qx_theora/qx/qx_string.h"

namespace qx {

using Path = String<260>;

// Whether c is "/" or "\".
bool isPathSeparator(char c);
// The first separator character in path, 0 when it has none.
char findPathSeparator(const char* path);
// The part after the last separator; the whole path when it has none.
Path getFilename(const char* path);
// The folder part, "." and ".." resolved; an empty path is reported.
Path removeFilename(const char* path);
// base and relative joined, leading "./" and "../" of relative resolved.
Path combinePath(const char* base, const char* relative);

} // namespace qx
