#pragma once
// Registries of named entries that libraries fill from their static
// initializers: the type names and the browse functions.
//
//     static const xRix::eTypeNameEntry tagName("eTag", &typeid(eTag));
//     static const xRix::eBrowseEntry players("gih_player", &ListPlayers);
//
// An entry appends itself at the tail of its list; the list's head lives in
// this library and registers its type with the static checker on first use.
#include <typeinfo>

#include "base/intrusive_registrator.h"
#include "rix/rix_api.h"
#include "rix/value_info.h"

namespace xRix {

// Tells the registries apart.
struct RIX_TYPE_REG {};
struct RIX_BROWSE_REG {};

template <class Value, class Tag>
class eEntry : public eIntrusiveRegistrator<eEntry<Value, Tag>> {
public:
    eEntry(const char* name, Value value) : name(name), value(value) {}

    const char* name;
    Value value;
};

using eTypeNameEntry = eEntry<const std::type_info*, RIX_TYPE_REG>;
using eBrowseEntry = eEntry<eChoiceCallback, RIX_BROWSE_REG>;

// The browse function registered under the name (case-insensitive), or null.
RIX_API eChoiceCallback FindBrowseFunction(const char* name);

}  // namespace xRix

INTRUSIVE_REGISTRY_DECLARE(RIX_API, xRix::eTypeNameEntry, xRix::eTypeNameEntry);
INTRUSIVE_REGISTRY_DECLARE(RIX_API, xRix::eBrowseEntry, xRix::eBrowseEntry);
