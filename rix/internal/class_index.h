#pragma once
// The index of a class whose handler declares a fixed set (rix/server.h):
// from a property's path to what its declaration gave (type, description,
// the field's place in the object and the template that serves it), built
// once per class by one walk of the first object's handler. A get, set or
// type query by path finds its property here in one hash look-up.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <typeinfo>
#include <vector>

#include "base/string.h"
#include "rix/name.h"
#include "rix/param.h"
#include "rix/request.h"
#include "rix/rix_api.h"
#include "rix/value_info.h"

namespace xRix {
class eServer;
}

namespace xRix::xInternal {

// The walk that builds an index: every level is entered, every declaration
// answered with nothing.
constexpr uint32_t eKindIndex = 0x0602;

// A declaration as the index keeps it.
struct eIndexedProperty {
    const std::type_info* type = nullptr;
    eValueInfo info;
    ptrdiff_t offset = 0;        // of the field from the server
    eServeField serve = nullptr;  // null: served by the handler's own code
};

class RIX_LOCAL eClassIndex {
public:
    enum eFound { eNotFound, eFoundField, eWalk };

    // The index of the server's class, built on first use; null when the
    // class declares by state (or while its index is being built).
    static const eClassIndex* Of(eServer* server);
    // The same, with the class's type given.
    static const eClassIndex* Of(eServer* server, const std::type_info* type);

    // What a single request for the target would meet first in the walk:
    // nothing, a field the index serves (in *property), or a declaration
    // only the walk serves.
    eFound Find(const eName& target, const eIndexedProperty** property) const;

    // Called by Param during the building walk.
    void Add(const eName& path, const char* name, const std::type_info* type, const eValueInfo& info,
             ptrdiff_t offset, eServeField serve);

    // The class asked for last and its index (null: by state), most look-ups
    // asking for the same one; part of the registry of indexes.
    struct eLastClass {
        const std::type_info* type = nullptr;
        const eClassIndex* index = nullptr;
    };
    static eLastClass last;

private:
    // A path: its names (see Matches) and their count.
    struct eSlot {
        uint64_t hash = 0;
        int32_t named = -1;  // the first declaration of that name at that path
        int32_t empty = -1;  // the first empty-named declaration in that level
        size_t steps = 0;
        string key;
        bool Used() const { return named >= 0 || empty >= 0; }
    };

    friend eFound ServeByIndex(eServer* server, const eName& target, uint32_t kind, eValue* value,
                               const std::type_info* type, string* text);

    [[gnu::noinline]] static const eClassIndex* Lookup(eServer* server, const std::type_info* type);
    eFound FindInline(const eName& target, const eIndexedProperty** property) const;
    static bool Matches(const eSlot& slot, const eName& target);
    const eSlot* Slot(const eName& target, uint64_t hash) const;
    eSlot& SlotFor(string&& key, size_t steps, uint64_t hash);
    void Grow();

    std::vector<eIndexedProperty> properties_;  // in the order declared
    std::vector<eSlot> slots_;                  // open addressing, a power of two
    size_t mask_ = 0;                           // their count less one
    unsigned shift_ = 64;                       // 64 less the bits of the count
    size_t used_ = 0;
};

// The request of the building walk.
class RIX_LOCAL eIndexRequest : public xRequest::eRequest {
public:
    eIndexRequest(eClassIndex& index, const eServer* server)
        : eRequest(eKindIndex), index(index), base(reinterpret_cast<const char*>(server))
    {
    }
    eClassIndex& index;
    const char* base;
};

inline const eClassIndex* eClassIndex::Of(eServer* server, const std::type_info* type)
{
    return type == last.type ? last.index : Lookup(server, type);
}

// What the index of the server's class finds for the target; eWalk for a
// class without index too.
inline eClassIndex::eFound FindIndexed(eServer* server, const eName& target, const eIndexedProperty** property)
{
    const eClassIndex* index = eClassIndex::Of(server);
    return index ? index->Find(target, property) : eClassIndex::eWalk;
}

// Serves a get or set (the request's kind word) of the target through the
// index of the server's class, as the declaration in the walk would: the
// type check against `type` (null: none), the get or set on the value, the
// export into `text` (when given and the kind word asks). What the index
// found: eFoundField when served, eWalk also for a class without index.
RIX_LOCAL eClassIndex::eFound ServeByIndex(eServer* server, const eName& target, uint32_t kind, eValue* value,
                                           const std::type_info* type, string* text);

// Serves the get or set of a property the index found, as ServeByIndex
// does.
RIX_LOCAL void ServeFound(eServer* server, const eIndexedProperty& property, uint32_t kind, const eName& target,
                          eValue* value, const std::type_info* type, string* text);

}  // namespace xRix::xInternal
