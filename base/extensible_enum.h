#pragma once
// Extensible enumerations: the members of a family T take consecutive values
// from one counter, which starts at n, so that every library can add members
// of its own while it loads. Values depend on the load order and are never
// stored.
//
// The counter is process-wide, so it exists in exactly one library: the
// owner's header declares it with EXTENSIBLE_ENUM_DECLARE and one .cpp of
// the owner defines it with EXTENSIBLE_ENUM:
//
//     // entity_notify.h
//     EXTENSIBLE_ENUM_DECLARE(SCENE_API, NC_EntityChanged, 0);
//     SCENE_API extern const eEnum<NC_EntityChanged, 0> ECC_PROPS;
//
//     // entity_notify.cpp
//     EXTENSIBLE_ENUM(SCENE_API, NC_EntityChanged, 0);
//     const eEnum<NC_EntityChanged, 0> ECC_PROPS;
//
//     // a class that draws its fast id on first use
//     static const int id = eEnum<xEntity::eExtender, 0>::eDef::Get()++;
#include <typeinfo>

#include "base/debug.h"

template <class T, int n = 0>
class eEnum {
public:
    // The family's counter: the value the next member takes. Defined once,
    // by the owning library; its first use registers the family with
    // StaticChecker.
    static int& Counter();
    struct eDef {
        static int& Get() { return Counter(); }
    };

    // A new member: takes the counter's value and raises the counter by one.
    eEnum() : value_(eDef::Get()++) {}

    int Value() const { return value_; }
    friend bool operator==(const eEnum&, const eEnum&) = default;

private:
    int value_;
};

// Declares, in the owning library's header, the counter of eEnum<T, n>.
#define EXTENSIBLE_ENUM_DECLARE(API, T, n) \
    template <>                            \
    API int& eEnum<T, n>::Counter()

// Defines it, in one .cpp of that library.
#define EXTENSIBLE_ENUM(API, T, n)                                                          \
    template <>                                                                             \
    API int& eEnum<T, n>::Counter()                                                         \
    {                                                                                       \
        static int counter = n;                                                             \
        static const bool checked = (StaticChecker(typeid(eEnum<T, n>)), true);             \
        (void)checked;                                                                      \
        return counter;                                                                     \
    }
