#pragma once
// Defines the list head of a registry; see base/intrusive_registrator.h.
// Used once, in one .cpp of the library that owns the registry:
//
//     INTRUSIVE_REGISTRY(BASE_API, xSet::eAbstract, xSet::eAbstract);
//
// The head is created on first use, which registers the registry's type with
// StaticChecker: a registry whose head is defined in two libraries is
// reported when the second one loads.
#include <typeinfo>

#include "base/debug.h"
#include "base/intrusive_registrator.h"

#define INTRUSIVE_REGISTRY(API, ...)                                                                        \
    template <>                                                                                             \
    API eIntrusiveRegistrator<__VA_ARGS__>::eHead& eIntrusiveRegistrator<__VA_ARGS__>::Instances()          \
    {                                                                                                       \
        static eHead head;                                                                                  \
        static const bool checked = (StaticChecker(&typeid(eIntrusiveRegistrator<__VA_ARGS__>)), true);    \
        (void)checked;                                                                                      \
        return head;                                                                                        \
    }
