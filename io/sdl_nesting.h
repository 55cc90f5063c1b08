#pragma once
// The deepest nesting of blocks a structured-data text may have: the setting
// "g_sdlMaxNesting", which the reader enforces on every block it opens.
//
//     if (depth > xIo::xSdl::MaxNesting()) ...   // deeper than any file may nest
//
// A loader whose structures grow deeper than the blocks that describe them
// (an item that adds below what earlier items made) bounds them by the same
// number, so that one limit holds for whatever a file builds.
#include <cstdint>

#include "io/io_api.h"

namespace xIo::xSdl {

IO_API int32_t MaxNesting();

}  // namespace xIo::xSdl
