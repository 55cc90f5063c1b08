#pragma once
// The requests with which an editor changes and inspects generic vectors
// (rix/generic_vector.h). Each is addressed by path: to the vector itself,
// or to one of its items by the element one deeper.
//
//     xRix::xRequest::eVectorRename rename("units/guard", "captain");
//     owner->RIX_Handle();
//     bool renamed = rename.Done();
#include <cstdint>
#include <memory>
#include <vector>

#include "base/string.h"
#include "io/stream.h"
#include "rix/request.h"
#include "rix/rix_api.h"
#include "rix/vector_info.h"

namespace xRix::xRequest {

constexpr uint32_t eKindVectorDelete = 0x2103;
constexpr uint32_t eKindVectorAdd = 0x2104;
constexpr uint32_t eKindVectorRename = 0x2105;
constexpr uint32_t eKindVectorCopyPaste = 0x2106;
constexpr uint32_t eKindVectorMove = 0x2108;
constexpr uint32_t eKindVectorTurn = 0x2109;
constexpr uint32_t eKindVectorMinimize = 0x210A;
constexpr uint32_t eKindVectorGetSingleInfo = 0x2112;
constexpr uint32_t eKindVectorMinimizeAll = 0x240A;
constexpr uint32_t eKindVectorItemPaths = 0x2411;
constexpr uint32_t eKindVectorTurnedOff = 0x2419;
constexpr uint32_t eKindVectorMinimized = 0x241A;
constexpr uint32_t eKindVectorOfferedNames = 0x241B;

using ePaths = std::vector<eName>;

// Removes the addressed item.
class RIX_API eVectorDelete : public eRequestSingle {
public:
    explicit eVectorDelete(const eName& target) : eRequestSingle(eKindVectorDelete, target) {}
};

// Adds an item named by the target's last element; the element then carries
// the new item's index. A type of 0 or more adds an item of that kind, the
// type indexing the names the vector offers (eVectorOfferedNames), and the
// element takes the new item's name.
class RIX_API eVectorAdd : public eRequestSingle {
public:
    explicit eVectorAdd(const eName& target, int32_t type = -1) : eRequestSingle(eKindVectorAdd, target), type(type)
    {
    }
    int32_t type;  // -1: the vector's default kind
};

// Renames the addressed item; the target's last element takes the new name.
class RIX_API eVectorRename : public eRequestSingle {
public:
    eVectorRename(const eName& target, const string& newName)
        : eRequestSingle(eKindVectorRename, target), newName(newName)
    {
    }
    string newName;
};

// Without a stream: copies the addressed item, leaving its clipboard text in
// a new stream. With one: pastes the clipboard text the stream holds.
class RIX_API eVectorCopyPaste : public eRequestSingle {
public:
    eVectorCopyPaste(const eName& target, std::unique_ptr<xIo::eStream> stream)
        : eRequestSingle(eKindVectorCopyPaste, target), stream(std::move(stream))
    {
    }
    std::unique_ptr<xIo::eStream> stream;
};

// Swaps the addressed item with its neighbour; the target's index follows it.
class RIX_API eVectorMove : public eRequestSingle {
public:
    eVectorMove(const eName& target, bool towardsEnd) : eRequestSingle(eKindVectorMove, target), towardsEnd(towardsEnd)
    {
    }
    bool towardsEnd;
};

// Turns the addressed item on or off (eKindVectorTurn), or minimizes it
// (eKindVectorMinimize, eKindVectorMinimizeAll: every item below).
class RIX_API eVectorSwitch : public eRequestSingle {
public:
    eVectorSwitch(uint32_t kind, const eName& target, bool on) : eRequestSingle(kind, target), on(on) {}
    bool on;
};

// What the editor may do with the addressed vector or item.
class RIX_API eVectorGetSingleInfo : public eRequestSingle {
public:
    eVectorGetSingleInfo(const eName& target, const string& clipboard)
        : eRequestSingle(eKindVectorGetSingleInfo, target), clipboard(clipboard)
    {
    }
    eVectorInfo info;
    string browser;
    const char* signature = nullptr;
    // The clipboard text; emptied when it cannot be pasted here.
    string clipboard;
};

// The paths of the items (eKindVectorItemPaths), of the items turned off or
// minimized (eKindVectorTurnedOff, eKindVectorMinimized) below the target.
class RIX_API eVectorPaths : public eRequestSingle {
public:
    eVectorPaths(uint32_t kind, const eName& target, ePaths& paths) : eRequestSingle(kind, target), paths(&paths) {}
    ePaths* paths;
};

// The names a new item may be given, less those in use.
class RIX_API eVectorOfferedNames : public eRequestSingle {
public:
    eVectorOfferedNames(const eName& target, strings& names)
        : eRequestSingle(eKindVectorOfferedNames, target), names(&names)
    {
    }
    strings* names;
};

}  // namespace xRix::xRequest
