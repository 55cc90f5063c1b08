#pragma once
// Entity utilities shared by the game's extenders: deleting at once,
// effects spawned at a bone, linked children, extender copies and a
// pointer-vector helper.
//
//     Utility::DeleteEntityNow(ghost);          // gone before this returns
//     Utility::SpawnAttachedEntity(unit, eTag("head_fx_point"), xEntity::xRaw::eId("hero_levelup"), true, false);
#include <algorithm>
#include <vector>

#include "game/game_api.h"
#include "loombase/tag.h"
#include "scene/entity/entity_linker.h"
#include "scene/entity/entity_raw_id.h"

namespace Utility {

// Deletes and destroys the entity now, without drawing from the game's
// synced generator; the scene forgets it first, so its purge never meets it.
GAME_API void DeleteEntityNow(xEntity::eEntity* entity);

// A new entity of the raw id at the owner's bone, linked to it there with
// the uplink type, never stored; in the neutral manager or the owner's.
// Quant off: made without the quant and spawned at once. Null for a missing
// owner, skeleton, bone or prototype.
GAME_API xEntity::eEntity* SpawnLinkedEntity(xEntity::eEntity* owner, const eTag& bone, const xEntity::xRaw::eId& raw,
                                            int uplinkType, bool neutralManager, bool quantOff);
// The same, attached (uplink type 4).
GAME_API xEntity::eEntity* SpawnAttachedEntity(xEntity::eEntity* owner, const eTag& bone,
                                              const xEntity::xRaw::eId& raw, bool neutralManager, bool quantOff);

// Unlinks the entity from its parent, when it is linked.
GAME_API void UnlinkEntity(xEntity::eEntity* entity);
// Whether one of the owner's children of the uplink type has the raw id.
GAME_API bool HasLinkedEntity(const xEntity::eEntity* owner, int uplinkType, const xEntity::xRaw::eId& raw);
// Appends the linkers of the owner's children of the uplink type.
GAME_API void CollectLinks(const xEntity::eEntity* owner, int uplinkType, std::vector<xEntity::eLinker*>& links);
// Unlinks the owner's children of the uplink type; with remove each is
// deleted too, with destroy also destroyed.
GAME_API void UnlinkChildren(xEntity::eEntity* owner, int uplinkType, bool remove, bool destroy);
// The same for the children of that name, moved to (0, 0, 500) before
// they are deleted.
GAME_API void UnlinkChildrenByName(xEntity::eEntity* owner, int uplinkType, const char* name, bool remove,
                                   bool destroy);
// The same for the children of that raw id.
GAME_API void UnlinkChildrenByRawId(xEntity::eEntity* owner, int uplinkType, const xEntity::xRaw::eId& raw,
                                    bool remove, bool destroy);

// The target's extender of the name is replaced by an instance of the
// source's, told that its owner is set. Nothing unless the source has one.
GAME_API void CopyExtender(xEntity::eEntity* target, const xEntity::eEntity* source, const char* name);

// An empty raw id matches every entity.
GAME_API bool MatchesRawId(const xEntity::xRaw::eId& raw, const xEntity::eEntity* entity);

// Removes the first element equal to value; false when there is none.
template <class T>
bool RemoveValue(std::vector<T*>& values, const T* value)
{
    const auto found = std::find(values.begin(), values.end(), value);
    if (found == values.end())
        return false;
    values.erase(found);
    return true;
}

}  // namespace Utility
