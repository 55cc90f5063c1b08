#pragma once
// The raw id: the name of a prototype ("raw" entity), the base name of its
// description file without folder or extension. Compared byte by byte.
//
//     xEntity::xRaw::eId id("peasant");
//     if (xEntity::eEntity* prototype = id.Entity()) ...
#include "base/string.h"
#include "scene/scene_api.h"

namespace xEntity {

class eEntity;

namespace xRaw {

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

    // The prototype of this id; null for an empty id or one that names no
    // loaded prototype.
    eEntity* Entity() const;

    friend bool operator==(const eId& a, const eId& b) { return a.text_ == b.text_; }
    friend bool operator!=(const eId& a, const eId& b) { return a.text_ != b.text_; }
    friend bool operator<(const eId& a, const eId& b) { return a.text_ < b.text_; }

private:
    string text_;
};

}  // namespace xRaw
}  // namespace xEntity
