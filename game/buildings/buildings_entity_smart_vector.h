#pragma once
// A vector of entities that hears of their deletion (event 13031): the
// entry of a deleted entity is passed to OnEntityRemoved, then nulled;
// RemoveNulls drops the null entries. A copy subscribes on its own.
//
//     Utility::EntitySmartVector heroes;
//     Utility::AddUnique(heroes.entities, hero);   // each entity once
//     heroes.RemoveNulls();                        // when it suits the owner
#include <algorithm>
#include <cstddef>
#include <vector>

#include "base/event.h"
#include "game/game_api.h"

namespace xEntity {
class eEntity;
class eExtender;
}

namespace Utility {

class GAME_API EntitySmartVector : public eEventable {
public:
    EntitySmartVector();
    EntitySmartVector(const EntitySmartVector& other);
    EntitySmartVector& operator=(const EntitySmartVector& other);
    ~EntitySmartVector() override;

    // 13031: the first entry of the deleted entity goes to OnEntityRemoved
    // and is nulled; entries the owner appended twice are nulled as well,
    // without a second call, so that no entry outlives its entity.
    void HandleEvent(eEvent& event) override;
    // Removes the null entries, keeping the order of the rest.
    void RemoveNulls();
    // The same, unless nothing changed since the last such removal: no
    // deletion nulled an entry, the vector took no other's entries and
    // holds the same array and size. A null that its owner writes over an
    // entry in between, without MarkChanged, waits for the next change.
    void RemoveNewNulls()
    {
        if (!clean_ || cleanArray_ != entities.data() || cleanSize_ != entities.size())
            RemoveNullsAndKeep();
    }

    // The extender put back on the quant when a deletion nulls an entry, so
    // that it may remove the nulls; it is not copied.
    void WakeOnNull(xEntity::eExtender* extender) { wake_ = extender; }
    // The owner changed entries in place: the next RemoveNewNulls looks.
    void MarkChanged() { clean_ = false; }

    std::vector<xEntity::eEntity*> entities;

protected:
    // The entity of an entry is being deleted; nothing here.
    virtual void OnEntityRemoved(xEntity::eEntity* entity);

private:
    void RemoveNullsAndKeep();

    // What RemoveNewNulls left without nulls, kept beside the entries.
    const xEntity::eEntity* const* cleanArray_ = nullptr;
    size_t cleanSize_ = 0;
    bool clean_ = false;
    xEntity::eExtender* wake_ = nullptr;
};

// Appends the pointer unless the array holds it already; true when appended.
template <class T>
bool AddUnique(std::vector<T*>& array, T* pointer)
{
    if (std::find(array.begin(), array.end(), pointer) != array.end())
        return false;
    array.push_back(pointer);
    return true;
}

}  // namespace Utility
