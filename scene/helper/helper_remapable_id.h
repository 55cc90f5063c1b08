#pragma once
// The names of mission helpers (triggers, waypoints, zones, events): an
// interned lower-case tag compared by identity. A merged map keeps its
// helpers apart by loading their names under a prefix:
//
//     xHelper::eRemapableId gate("Gate");        // the same id as "gate"
//     xHelper::SetRemapPrefix("north");
//     Load(reader, &id);                           // "gate" reads as "north/gate"
//     writer << id;                                // one string: "north/gate"
#include "base/string.h"
#include "io/sdl_fwd.h"
#include "loombase/tag.h"
#include "scene/scene_api.h"

namespace xHelper {

class SCENE_API eRemapableId {
public:
    // The empty id.
    eRemapableId() = default;
    // The empty text gives the empty id; any other is lower-cased and
    // interned.
    eRemapableId(const string& name) : tag_(name) {}
    // Null gives the empty id.
    eRemapableId(const char* name) : tag_(name) {}

    const string& Name() const { return tag_.str(); }
    const char* c_str() const { return tag_.c_str(); }
    bool empty() const { return tag_.empty(); }
    const eTag& Tag() const { return tag_; }

    // The same interned name.
    bool operator==(const eRemapableId& other) const { return tag_ == other.tag_; }
    bool operator!=(const eRemapableId& other) const { return tag_ != other.tag_; }

private:
    eTag tag_;
};

// The name of a helper event: a remapable id of its own type.
class SCENE_API eEventId : public eRemapableId {
public:
    using eRemapableId::eRemapableId;
    eEventId() = default;
    eEventId(const eRemapableId& id) : eRemapableId(id) {}
    // Byte order of the names.
    bool operator<(const eEventId& other) const { return Name() < other.Name(); }
};

// Writes the name as one string.
SCENE_API xIo::xSdl::eWriter& operator<<(xIo::xSdl::eWriter& writer, const eRemapableId& id);
// Reads the next word or string; under a non-empty remapping prefix the id
// is the prefix, "/" and the text read.
SCENE_API void Load(xIo::xSdl::eReader& reader, eRemapableId* id);

// The prefix that Load puts before every name it reads; empty at start.
SCENE_API void SetRemapPrefix(const string& prefix);
SCENE_API const string& RemapPrefix();

}  // namespace xHelper
