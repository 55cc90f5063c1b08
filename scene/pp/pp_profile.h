#pragma once
// A movement profile: what a mover pays to cross the land and obstacles.
// Slope and terrain penalties are 16-entry tables, one entry per slope
// class and per path-planning class of the land; obstacle costs are one
// entry per obstacle class.
//
//     xPather::eProfile foot("foot");
//     foot.TerrainPenalty(3) = 0.5f;
//     foot.TerrainPenalty(cell);                    // entry cell.PPClass()
//     foot.ObstacleCost(xPather::ObstacleId("wall"));
#include <array>
#include <cstdint>
#include <vector>

#include "base/string.h"
#include "scene/land/land_cell.h"
#include "scene/pp/pp_obstacles.h"
#include "scene/scene_api.h"

namespace xPather {

class SCENE_API eProfile {
public:
    // The table size of the slope and terrain penalties.
    static constexpr int ClassCount = 16;
    // The cost of an obstacle class the profile cannot cross.
    static constexpr float Impassable = 100000.0f;

    using ePenalties = std::array<float, ClassCount>;

    // Slope penalties 0, terrain penalties -1 (impassable), no obstacle costs.
    explicit eProfile(string name = string());

    const string& Name() const { return name_; }

    // The entry of the cell's slope class.
    float SlopePenalty(const xScene::xLand::eCell& cell) const { return slope_[cell.SlopeClass()]; }
    // The entry of a class, 0 to 15; another index throws std::out_of_range.
    float SlopePenalty(int index) const { return slope_.at(Index(index)); }
    float& SlopePenalty(int index) { return slope_.at(Index(index)); }

    // The entry of the cell's path-planning class.
    float TerrainPenalty(const xScene::xLand::eCell& cell) const { return terrain_[cell.PPClass()]; }
    float TerrainPenalty(int index) const { return terrain_.at(Index(index)); }
    float& TerrainPenalty(int index) { return terrain_.at(Index(index)); }

    // The cost of crossing the class; Impassable for none and for a class
    // beyond the table.
    float ObstacleCost(const eObstacleId& id) const;
    // The costs by obstacle class id.
    const std::vector<float>& ObstacleCosts() const { return obstacles_; }
    std::vector<float>& ObstacleCosts() { return obstacles_; }

    // The profile's slot in its path network; -1 while it uses none. The
    // network that takes the profile in gives it its slot.
    int8_t NetworkSlot() const { return networkSlot_; }
    void NetworkSlot(int8_t slot) { networkSlot_ = slot; }

private:
    // A negative index must not wrap into a valid one.
    static size_t Index(int index) { return index < 0 ? size_t(ClassCount) : size_t(index); }

    string name_;
    ePenalties slope_;
    ePenalties terrain_;
    std::vector<float> obstacles_;
    int8_t networkSlot_ = -1;
};

}  // namespace xPather
