#pragma once
// Entities of a prototype and a kingdom as the observers list them: a unit
// told spawned to the units observer, a building added to the building
// observer, each placed on the x axis.
//
//     xEntity::eEntity* unit = scene.Entity({"test_unit", "test_nationality"});
//     ListedUnit(unit, "north", "knight", 50);
#include "base/event.h"
#include "game/buildings/buildings_observer.h"
#include "game/extenders/extenders_codes.h"
#include "game/units/units_units_observer.h"
#include "geometry/matrix34.h"
#include "scene/entity/entity.h"
#include "scene/entity/entity_raw_id.h"
#include "tests/game/support/homeland.h"

// The prototype's raw id and a place at x.
inline void PlacedAs(xEntity::eEntity* entity, const char* raw, float x)
{
    entity->RawId(xEntity::xRaw::eId(raw));
    entity->SetPlacementMatrix(Matrix34(Matrix34::ID.Rotation(), Vec3(x, 0, 0)), nullptr);
}

inline void ListedUnit(xEntity::eEntity* unit, const char* kingdom, const char* raw, float x)
{
    PlacedAs(unit, raw, x);
    Homeland(unit, kingdom);
    const Game::eEntityNumber data(unit, 0);
    eEvent(Game::UnitsObserver::kUnitSpawned, &data).Send();
}

inline void ListedBuilding(xEntity::eEntity* building, const char* kingdom, const char* raw, float x)
{
    PlacedAs(building, raw, x);
    Homeland(building, kingdom);
    Game::BuildingObserver::Get()->Add(building);
}
