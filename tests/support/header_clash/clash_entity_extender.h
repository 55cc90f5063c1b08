#pragma once
// The header check's fixture: the lower library's look-up by type, in the
// entity's own namespace, so that argument-dependent lookup finds it.
#include "clash_entity.h"

namespace xClash {
template <class T>
T* Extender(const eEntity*)
{
    return nullptr;
}
} // namespace xClash
