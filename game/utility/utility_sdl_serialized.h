#pragma once
// What objects stored in structured-data files give: a load from the block
// the reader stands in and a store to the writer.
//
//     class PathInfo : public Utility::ISDLSerialized { ... };
//     info.Store(writer);   // "index", "point", "distance"
#include "io/sdl_fwd.h"

namespace Utility {

class ISDLSerialized {
public:
    virtual ~ISDLSerialized() = default;
    // Reads the items of the block the reader stands in.
    virtual void Load(xIo::xSdl::eReader& reader) = 0;
    virtual void Store(xIo::xSdl::eWriter& writer) const = 0;
};

}  // namespace Utility
