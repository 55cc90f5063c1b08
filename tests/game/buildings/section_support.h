#pragma once
// Buildings made of pieces for the pieces' tests: a building whose
// structure's placer holds piece entities in named places, and the pieces
// themselves, named so that their names carry their levels.
//
//     SectionWorld world;
//     xEntity::eEntity* house = world.House(100.0f, 1);     // whole, level 1
//     xEntity::eEntity* roof = world.Place(house, "roof_l2");
//     world.Of(house)->InitPieces();
#include <string>

#include "building_support.h"
#include "game/buildings/buildings_building_section.h"
#include "scene/entity/entity_placer.h"

struct SectionWorld : BuildingWorld {
    // A structure building at the health (of 100) and the level.
    xEntity::eEntity* House(float health, int level = 0)
    {
        xEntity::eEntity* house = scene.Entity({"building", "health", "structure", "placer"}, false);
        BuildingWorld::Health(house, health, 100.0f);
        BuildingWorld::Level(house, level);
        house->Spawn();
        return house;
    }
    // A spawned piece of the raw name (its level suffix gives its level).
    xEntity::eEntity* Piece(const std::string& name)
    {
        xEntity::eEntity* piece = scene.Entity({}, false);
        piece->RawId(xEntity::xRaw::eId(name.c_str()));
        piece->ExtenderCreate("buildingpiece");
        piece->Spawn();
        return piece;
    }
    // A piece of the name in a place of the same name of the house.
    xEntity::eEntity* Place(xEntity::eEntity* house, const std::string& name)
    {
        xEntity::eEntity* piece = Piece(name);
        xEntity::xLinkage::ePlace place(eTag(name.c_str()));
        place.occupantId = piece->Id().Get();
        xEntity::Placer(house)->Add(place);
        return piece;
    }
    static Game::BuildingPiece* PieceOf(const xEntity::eEntity* entity) { return Game::Extender<Game::BuildingPiece>(entity); }
};
