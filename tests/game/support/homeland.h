#pragma once
// Makes an entity one of a kingdom: its nationality names the kingdom,
// which is also its fatherland, as for every unit and building of a map.
//
//     Homeland(guild, "north");
#include "game/diplomacy/diplomacy_entity_nationality.h"
#include "game/extenders/extenders_extender.h"
#include "loombase/tag.h"

inline void Homeland(xEntity::eEntity* entity, const char* kingdom)
{
    auto* nation = Game::Extender<Game::EntityNationality>(entity);
    nation->descriptor = Game::KingdomDescriptor(eTag(kingdom));
    nation->SetFatherLand(nation->descriptor);
}
