#pragma once
// The raw id: the name of a prototype ("raw" entity), the base name of its
// description file without folder or extension. Compared byte by byte, so
// ids are lower-cased where they are read from files.
//
//     xEntity::xRaw::eId id("peasant");
//     if (xEntity::eEntity* prototype = id.Entity()) ...   // loaded once, cached
//     reader >> id;                                         // "Units\Peasant" -> "units/peasant"
#include "base/string.h"
#include "io/sdl_fwd.h"
#include "scene/scene_api.h"

namespace xEntity {

class eEntity;

namespace xRaw {

struct eDesc;

class SCENE_API eId {
public:
    eId() = default;
    explicit eId(const char* text) : text_(text ? text : "") {}
    explicit eId(const string& text) : text_(text) {}

    // Whether it names a prototype at all.
    bool Valid() const { return !text_.empty(); }
    void clear() { text_.clear(); }
    const char* c_str() const { return text_.c_str(); }
    const string& Text() const { return text_; }

    // The descriptor registered under this id, or null.
    const eDesc* Desc() const;
    // The prototype of this id, read from its description on first use and
    // cached; null for an empty or unregistered id, and for one whose
    // description failed to read until Destroy or Purge forgets the failure.
    eEntity* Entity() const;
    // Destroys the cached prototype (the next Entity reads it again); nothing
    // for an empty, unregistered or unloaded id.
    void Destroy() const;

    friend bool operator==(const eId& a, const eId& b) { return a.text_ == b.text_; }
    friend bool operator!=(const eId& a, const eId& b) { return a.text_ != b.text_; }
    friend bool operator<(const eId& a, const eId& b) { return a.text_ < b.text_; }

private:
    string text_;
};

// Reads a quoted string, lower-cased, with every "\" turned into "/".
SCENE_API xIo::xSdl::eReader& operator>>(xIo::xSdl::eReader& reader, eId& id);
// Writes the text as it is, as a quoted string.
SCENE_API xIo::xSdl::eWriter& operator<<(xIo::xSdl::eWriter& writer, const eId& id);

}  // namespace xRaw
}  // namespace xEntity
