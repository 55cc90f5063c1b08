#pragma once
// A link to an entity that a stored block names by its id. A block read
// while a map or a mission is read may name an entity stored after it: the
// link waits with the id until the whole load is read and is then given its
// entity (Utility::LoadEntityLink); otherwise it is an ordinary soft link.
//
//     Utility::EntityLink target;
//     Utility::LoadEntityLink(item, target, kLoadWhere, kTargetNotFound);   // {target 1a}
//     target.Waiting();        // true while the mission is read
//     target.Get();            // after the load: the entity 0x1a, or null after the warning
#include <cstdint>

#include "game/game_api.h"
#include "loombase/soft_link.h"

namespace xEntity {
class eEntity;
}

namespace Utility {
namespace Internal {
class PendingLinks;
}

class GAME_API EntityLink : public eSoftLink<xEntity::eEntity> {
public:
    EntityLink() = default;
    // Points at the entity (null for none).
    EntityLink(xEntity::eEntity* entity);
    // The copy of a waiting link waits for the same id.
    EntityLink(const EntityLink& other);
    EntityLink& operator=(const EntityLink& other);
    // An entity given ends the wait: it stands, whatever the load names.
    EntityLink& operator=(xEntity::eEntity* entity);
    // A waiting link leaves the list of the load.
    ~EntityLink();

    // Whether the link waits for the end of the load.
    bool Waiting() const { return slot_ != kNoSlot; }
    // The stored id it waits for; 0xFFFF when it does not wait.
    uint16_t WaitingId() const;

private:
    friend class Internal::PendingLinks;
    static constexpr uint32_t kNoSlot = 0xFFFFFFFFu;

    void CopyWait(const EntityLink& other);

    // The link's entry in the load's list of waiting links.
    uint32_t slot_ = kNoSlot;
};

}  // namespace Utility
