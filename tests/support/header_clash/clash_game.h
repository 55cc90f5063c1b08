#pragma once
// The header check's fixture: an upper library's look-up of the same name,
// called unqualified. Alone it compiles; after clash_entity_extender.h the
// call is ambiguous.
#include "clash_entity.h"

namespace xClashGame {
template <class T>
T* Extender(const xClash::eEntity*)
{
    return nullptr;
}

inline bool IsActive(const xClash::eEntity* entity) { return Extender<int>(entity) != nullptr; }
} // namespace xClashGame
