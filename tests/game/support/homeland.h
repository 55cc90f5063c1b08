#pragma once
// Makes an entity one of a kingdom: its nationality names the kingdom,
// which is also its fatherland, as for every unit and building of a map.
// As a map gives it, the kingdom is written in place: nobody is told of a
// change (a unit told would drop its task, party and owner building).
//
//     Homeland(guild, "north");
#include "game/diplomacy/diplomacy_entity_nationality.h"
#include "game/extenders/extenders_extender.h"
#include "loombase/tag.h"

inline void Homeland(xEntity::eEntity* entity, const char* kingdom)
{
    auto* nation = Game::Extender<Game::EntityNationality>(entity);
    nation->SetKingdomInPlace(Game::KingdomDescriptor(eTag(kingdom)));
    nation->SetFatherLand(nation->FatherLand());
}
