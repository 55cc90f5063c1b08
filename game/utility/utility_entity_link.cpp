// Links to entities named by stored ids, waiting for the end of a load.
#include "game/utility/utility_entity_link.h"

#include "game/utility/internal/utility_pending_links.h"
#include "scene/entity/entity.h"

namespace Utility {

using Internal::PendingLinks;

EntityLink::EntityLink(xEntity::eEntity* entity) : eSoftLink<xEntity::eEntity>(entity) {}

// The base copies the entity; the wait is registered separately, as the new link needs its own
// entry in the list.
EntityLink::EntityLink(const EntityLink& other) : eSoftLink<xEntity::eEntity>(other) { CopyWait(other); }

EntityLink& EntityLink::operator=(const EntityLink& other)
{
    // Without this a waiting link assigned to itself would forget its entry and then find nothing
    // left to copy, losing its wait.
    if (this == &other)
        return *this;
    eSoftLink<xEntity::eEntity>::operator=(other);
    // The old entry must go while the slot still names it, since CopyWait resets the slot.
    if (Waiting())
        if (PendingLinks* list = PendingLinks::SE_Find())
            list->Forget(*this);
    CopyWait(other);
    return *this;
}

EntityLink& EntityLink::operator=(xEntity::eEntity* entity)
{
    if (Waiting())
        if (PendingLinks* list = PendingLinks::SE_Find())
            list->Forget(*this);
    eSoftLink<xEntity::eEntity>::operator=(entity);
    return *this;
}

EntityLink::~EntityLink()
{
    // The list would otherwise keep an entry for a link that no longer exists.
    if (Waiting())
        if (PendingLinks* list = PendingLinks::SE_Find())
            list->Forget(*this);
}

uint16_t EntityLink::WaitingId() const
{
    const PendingLinks* list = Waiting() ? PendingLinks::SE_Find() : nullptr;
    // 0xFFFF also comes back when the list itself is gone.
    return list ? list->IdOf(*this) : uint16_t(0xFFFF);
}

void EntityLink::CopyWait(const EntityLink& other)
{
    // Cleared first because a slot belongs to one link; Add registers this one anew with the same
    // id and the other link's miss data.
    slot_ = kNoSlot;
    if (!other.Waiting())
        return;
    // Moved with its vector, a waiting link keeps waiting where it is now.
    if (PendingLinks* list = PendingLinks::SE_Find())
        list->Add(*this, list->IdOf(other), list->MissOf(other));
}

}  // namespace Utility
