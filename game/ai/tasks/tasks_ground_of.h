#pragma once
// Where an entity stands on the ground plane, for the tasks that walk to
// it or measure a zone around it.
//
//     walk.target = GroundOf(*building);
//     if ((GroundOf(*enemy) - centre).Norm() > radius) ...
#include "geometry/vec2.h"
#include "scene/entity/entity.h"

namespace Game::AI {

// The ground point of the entity.
inline Vec2 GroundOf(const xEntity::eEntity& entity) { return Vec2(entity.Position().x, entity.Position().y); }

}  // namespace Game::AI
