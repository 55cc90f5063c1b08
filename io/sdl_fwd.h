#pragma once
// The structured-data reader and writer, declared for headers that only
// pass them on.

namespace xIo::xSdl {
class eReader;
class eWriter;
}  // namespace xIo::xSdl
