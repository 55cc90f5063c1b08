#pragma once
// Flexible flags: named yes/no flags over a fixed storage word.
//
// A flag set type is eFlexibleFlags<Tag, Storage>; Tag tells sets over the
// same storage apart. Each set type has one definition, the list of its flag
// names: a flag's id is the index of its name there, and that index is its
// bit. Any library registers the names it needs while it loads.
//
// The definition is process-wide, so it exists in exactly one library: the
// owner's header declares it with FLEXIBLE_FLAGS_DECLARE and one .cpp of the
// owner defines it with FLEXIBLE_FLAGS:
//
//     // view.h
//     using eViewFlags = xFlexibleFlags::eFlexibleFlags<eView, xFlexibleFlags::eSolidStorage<uint32_t, int>>;
//     FLEXIBLE_FLAGS_DECLARE(SCENE_API, eViewFlags);
//
//     // view.cpp
//     FLEXIBLE_FLAGS(SCENE_API, eViewFlags);
//
//     // any library
//     static const eViewFlags::eId2 visible("visible");
//     flags.Flag(visible, true);
//
// A set type whose flags carry more than a name specialises eDefinition.
#include <cstddef>
#include <typeinfo>

#include "base/base_api.h"
#include "base/flexible_flags_storage.h"
#include "base/string.h"

namespace xFlexibleFlags {

// The names of a flag set in registration order; a name's index is its id.
class BASE_API eNames {
public:
    // The index of the name (null reads as the empty name), appended when
    // absent. A set that already holds capacity names reports "Max id count
    // (capacity) was reached for <set>" and keeps its names.
    int Add(const char* name, int capacity, const std::type_info& set);
    // The index of the name, or -1.
    int Find(const char* name) const;
    const strings& Names() const { return names_; }

private:
    strings names_;
};

// The definition of a flag set type Set: its flag names.
template <class Set>
class eDefinition {
public:
    using eId = typename Set::eId;

    // The flag's id, the name being registered as the next flag when absent.
    eId Add(const char* name) { return static_cast<eId>(names_.Add(name, Set::Capacity, typeid(Set))); }
    // The flag's id, or None when no flag has that name.
    eId Find(const char* name) const
    {
        const int index = names_.Find(name);
        return index < 0 ? Set::None : static_cast<eId>(index);
    }
    // The names, by id.
    const strings& Names() const { return names_.Names(); }
    size_t Size() const { return names_.Names().size(); }

private:
    eNames names_;
};

template <class Tag, class Storage>
class eFlexibleFlags : public Storage {
public:
    using Storage::Storage;
    using eId = typename Storage::eId;
    using eDefinition = xFlexibleFlags::eDefinition<eFlexibleFlags>;

    // The set type's definition; defined once, by the owning library.
    static eDefinition& Definition();
    struct eDef {
        static eDefinition& Get() { return Definition(); }
    };

    // A flag id made from a name: the definition's id of the name, the name
    // being registered when absent.
    class eId2 {
    public:
        eId2(const char* name) : id_(eDef::Get().Add(name)) {}
        operator eId() const { return id_; }

    private:
        eId id_;
    };
};

}  // namespace xFlexibleFlags

// Declares, in the owning library's header, the definition of a flag set
// type: FLEXIBLE_FLAGS_DECLARE(API, set type).
#define FLEXIBLE_FLAGS_DECLARE(API, ...) template <> API __VA_ARGS__::eDefinition& __VA_ARGS__::Definition()

// Defines it, in one .cpp of that library; created empty on first use.
#define FLEXIBLE_FLAGS(API, ...)                                  \
    template <>                                                   \
    API __VA_ARGS__::eDefinition& __VA_ARGS__::Definition()      \
    {                                                             \
        static eDefinition definition;                            \
        return definition;                                        \
    }
