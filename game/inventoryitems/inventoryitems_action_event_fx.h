#pragma once
// The visual effects of an action's events: for each place of its
// description (Self, Weapon, Target, Arrow) whose event comes, a request to
// spawn the effect at a bone of the place's entities, then the spawning.
// A ranged action's onApply requests are handed to its missiles, which
// attach them when their hits land.
//
//     Game::UnitActions::FireEvent(ActionEvent::OnStart, actor, target, data, {});
//     FxAttachRequests onApply;
//     CollectEventFx(ActionEvent::OnApply, actor, target, data, missiles, onApply);
//     ...
//     AttachEventFx(onApply);                      // entities gone since are skipped
#include <vector>

#include "base/string.h"
#include "game/game_api.h"
#include "game/inventoryitems/inventoryitems_action_static_data.h"
#include "game/utility/utility_entity_link.h"

namespace xEntity {
class eEntity;
}

namespace Game::UnitActions {

struct GAME_API FxAttachRequest {
    // The effect entity's name.
    string effect;
    Utility::EntityLink entity;
    // "root" or empty: the entity's root bone.
    string bone;
};

using FxAttachRequests = std::vector<FxAttachRequest>;

// Empties the list and appends, for each place whose record has the event,
// one request per entity of the place: Self the actor, Weapon the actor (at
// "p_weapon" when the record says "root"), Target the target, Arrow each
// missile in order. Null entities are left out.
GAME_API void CollectEventFx(ActionEvent event, xEntity::eEntity* actor, xEntity::eEntity* target,
                             const ActionStaticData& data, const std::vector<xEntity::eEntity*>& missiles,
                             FxAttachRequests& requests);
// Spawns each request's effect attached at its bone; a request whose entity
// is gone, whose effect is empty or whose bone the entity lacks spawns
// nothing.
GAME_API void AttachEventFx(const FxAttachRequests& requests);
// Collects and attaches the event's effects at once.
GAME_API void FireEvent(ActionEvent event, xEntity::eEntity* actor, xEntity::eEntity* target,
                        const ActionStaticData& data, const std::vector<xEntity::eEntity*>& missiles);

}  // namespace Game::UnitActions
