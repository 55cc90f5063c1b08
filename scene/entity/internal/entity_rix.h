#pragma once
// The levels of an entity's reflection walk, each declared and served in
// its turn by eEntity::RIX_Handle (entity/entity_rix.cpp).
#include <cstdint>
#include <initializer_list>

#include "rix/value_info.h"
#include "scene/entity/entity_ids.h"
#include "scene/scene_api.h"

namespace xRix {
class eServer;
}

namespace xEntity {

class eEntity;

struct SCENE_LOCAL eEntityRix {
    // "actor_id" with its clash check, and the level "player" with "mask".
    static void Actor(eEntity& entity);
    // "constrain".
    static void Constrain(eEntity& entity);
    // The level "position": the whole vector, then "x", "y" and "z".
    static void Position(eEntity& entity);
    // The level "xform": its text, then "zL", "y", "zW" and "scale".
    static void Xform(eEntity& entity);
    // The level "flags": one check box per listed entity flag.
    static void Flags(eEntity& entity);
    // The functions "ExtenderCreate", "Extender" and "Delete".
    static void Functions(eEntity& entity);
};

// A description with each of the flag numbers set.
SCENE_LOCAL xRix::eValueInfo RixInfo(std::initializer_list<int> flags);

// Hands the server back as the result when the current request is a call
// (listings and other requests get none).
SCENE_LOCAL void RixAnswer(xRix::eServer* result);

// A player as reflection shows it: the number plus 1, 0 for none.
SCENE_LOCAL uint8_t RixPlayer(ePlayerId player);
SCENE_LOCAL ePlayerId RixPlayer(uint8_t shown);

}  // namespace xEntity
