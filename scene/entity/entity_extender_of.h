#pragma once
// The extender of a class on an entity, through the class's fast id. A class
// found this way gives a static FastId() (entity/entity_extender.h) and a
// static Default(): the object answered for an entity without one, so
// callers never test for null.
//
//     class eHealth : public xEntity::eExtender {
//     public:
//         static int FastId();
//         static eHealth* Default();      // a default object kept by the class
//         int GetFastId() const override { return FastId(); }
//     };
//     int hp = xEntity::Extender<eHealth>(unit)->hp;
#include "scene/entity/entity.h"
#include "scene/entity/entity_extenders.h"

namespace xEntity {

// The entity must not be null.
template <class T>
T* Extender(const eEntity* entity)
{
    const eExtenders* table = entity->Extenders();
    eExtender* found = table ? table->FindFast(T::FastId()) : nullptr;
    return found ? static_cast<T*>(found) : T::Default();
}

}  // namespace xEntity
