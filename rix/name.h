#pragma once
// A property path: (name, index) elements written with "/" between the
// names, and flags.
//
//     xRix::eName path("move/speed");   // two elements, closed
//     xRix::eName level("move/");       // one element, open: a level
#include <cstdint>
#include <vector>

#include "base/string.h"
#include "rix/rix_api.h"

namespace xRix {

class RIX_API eName {
public:
    struct eElement {
        string name;
        int32_t index = -1;  // -1: no index, matches any
    };
    enum : uint32_t {
        eOpen = 1,      // the path ends with a separator: a level
        eItemMark = 2,  // leads to items that can be turned on and off
    };

    // Empty and open.
    eName() = default;
    // The pieces between "/" characters, each without index; open when the
    // text is empty or ends with "/".
    eName(const char* text);
    eName(const string& text) : eName(text.c_str()) {}

    // The names joined by "/", with a trailing "/" only when open.
    string Text() const;

    size_t Size() const { return elements.size(); }
    bool Empty() const { return elements.empty(); }
    const eElement& operator[](size_t i) const { return elements[i]; }
    eElement& operator[](size_t i) { return elements[i]; }
    const eElement& Back() const { return elements.back(); }
    void Push(const string& name, int32_t index = -1) { elements.push_back({name, index}); }
    void Pop() { elements.pop_back(); }

    bool IsOpen() const { return (flags & eOpen) != 0; }
    void SetOpen(bool open) { flags = open ? (flags | eOpen) : (flags & ~uint32_t(eOpen)); }

    // Element by element, the shorter path first when one begins the other;
    // an index of -1 matches any index.
    friend RIX_API bool operator<(const eName& a, const eName& b);
    friend RIX_API bool operator==(const eName& a, const eName& b);

    std::vector<eElement> elements;
    uint32_t flags = eOpen;
};

// -1, 0 or 1: names by byte order, then indices when both are 0 or more.
RIX_API int Compare(const eName::eElement& a, const eName::eElement& b);

// A copy of parent with (name, -1) appended when force is set or the name is
// not empty; the result is closed.
RIX_API eName MakeName(const eName& parent, const char* name, bool force);

}  // namespace xRix
