#pragma once
// How a foot path handle searches its waypoint paths over the scene's
// pather: the game's own point tasks (the grid for handles that ask for it,
// else the path network), a free point near a spot for units that are stuck
// or stand in a blocked place, and the one search call that picks the task
// from the exact flag and the attack distance.
//
//     xPather::ePath path;
//     if (Game::AI::SearchWaypointPath(handle, start, goal, exact, -1.0f, path)) ... path.IsValid()
//     Vec2 spot = start;
//     if (Game::AI::FindFreePointNear(2, 5, handle, spot)) ... spot is free
#include <memory>

#include "game/game_api.h"
#include "geometry/vec2.h"
#include "scene/pp/pp_task.h"

namespace xPather {
class eHandle;
class ePath;
}  // namespace xPather

namespace Game::AI::PathFinder {

// The handle flag bit that sends the point tasks over the grid.
constexpr uint8_t kGridSearch = 0x80;

// Reaches the point or the nearest free one to it.
class GAME_API ePointSmart : public xPather::xTask::ePointTask {
public:
    explicit ePointSmart(const Vec2& target) : ePointTask(target) {}
    std::unique_ptr<xPather::xTask::eGeneric> Duplicate() const override;
    bool GetFullPath(const xPather::eHandle& handle, xPather::ePath& path, const Vec2& start,
                     const Vec2& target) const override;
};

// Reaches the point itself, or finds nothing.
class GAME_API ePointExactSmart : public xPather::xTask::ePointTask {
public:
    explicit ePointExactSmart(const Vec2& target) : ePointTask(target) {}
    std::unique_ptr<xPather::xTask::eGeneric> Duplicate() const override;
    bool GetFullPath(const xPather::eHandle& handle, xPather::ePath& path, const Vec2& start,
                     const Vec2& target) const override;
};

}  // namespace Game::AI::PathFinder

namespace Game::AI {

// Up to count random spots within 0.5 to 1 times 1.7^tries the profile's
// radius around the point (two draws of the game randomizer each); the
// first free one replaces the point. Whether one was found.
GAME_API bool FindFreePointNear(int tries, int count, const xPather::eHandle& handle, Vec2& point);

// A destination within 1e-5 of the start: an empty path, true. Otherwise
// the exact or the nearest-point search; with an attack distance above 0
// and the exact flag, first any point inside that circle around the
// destination. Whether the out path is valid.
GAME_API bool SearchWaypointPath(const xPather::eHandle& handle, const Vec2& start, const Vec2& destination,
                                 bool exact, float attackDistance, xPather::ePath& path);

}  // namespace Game::AI
