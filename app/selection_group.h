#pragma once
// The group an entity belongs to, as the selection sees it: the extender
// found on an entity under this class's fast id names the entity that owns
// the group, which a pick with flag 0x400 takes in the member's place.
//
//     class eSquadMember : public xSceneControl::eGroupMember {
//         xEntity::eEntity* GroupOwner() const override { return leader; }
//     };
//     xSceneControl::GroupOwner(soldier);   // leader, or null
#include "app/app_api.h"
#include "scene/entity/entity_extender.h"

namespace xSceneControl {

class APP_API eGroupMember : public xEntity::eExtender {
public:
    // Taken from the shared extender numbering on first use.
    static int FastId();
    int GetFastId() const override { return FastId(); }
    // The entity that owns the group, or null.
    virtual xEntity::eEntity* GroupOwner() const = 0;
};

// The owner recorded by the entity's group member extender; null for null,
// for an entity without one, and for a group without owner.
APP_API xEntity::eEntity* GroupOwner(const xEntity::eEntity* entity);

}  // namespace xSceneControl
