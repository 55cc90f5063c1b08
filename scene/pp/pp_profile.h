#pragma once
// A movement profile: how wide a mover is, what it pays to cross the land
// and obstacles, which obstacles block it and which path network it takes.
// Slope and terrain penalties are 16-entry tables, one entry per slope
// class and per path-planning class of the land; obstacle costs are one
// entry per obstacle class.
//
//     xPather::eProfile foot("foot");
//     foot.TerrainPenalty(3) = 0.5f;
//     foot.TerrainPenalty(cell);                    // entry cell.PPClass()
//     foot.ObstacleCost(xPather::ObstacleId("wall"));
//
// A definition, as "/set/pp_profiles.set" holds them one block each:
//
//     {"horse" from "foot" {radius 2} {terrains 0 "water" -1}
//      {slope {0 0} {45 1}} {obstacles 100000 "hedge" 5} {blockers clear "damage"}}
#include <array>
#include <cstdint>
#include <vector>

#include "base/string.h"
#include "io/sdl_fwd.h"
#include "scene/land/land_cell.h"
#include "scene/pp/pp_obstacles.h"
#include "scene/scene_api.h"

namespace xPather {

namespace xNetwork {
class eNetwork;
}

class SCENE_API eProfile {
public:
    // The table size of the slope and terrain penalties.
    static constexpr int ClassCount = 16;
    // The cost of an obstacle class the profile cannot cross.
    static constexpr float Impassable = 100000.0f;
    // The degrees of one slope class.
    static constexpr float SlopeStep = 5.625f;

    using ePenalties = std::array<float, ClassCount>;

    // Slope penalties 0, terrain penalties -1 (impassable), no obstacle
    // costs, radius 1.5, no network.
    explicit eProfile(string name = string());

    // Reads one definition, the reader standing inside its block: the name,
    // an optional base ("from" and its name, whose fields are copied), then
    // the keys in any order; keys it does not know are skipped.
    void Load(xIo::xSdl::eReader& reader);

    const string& Name() const { return name_; }
    void Name(const string& name) { name_ = name; }

    // The entry of the cell's slope class.
    float SlopePenalty(const xScene::xLand::eCell& cell) const { return slope_[cell.SlopeClass()]; }
    // The entry of a class, 0 to 15; another index throws std::out_of_range.
    float SlopePenalty(int index) const { return slope_.at(Index(index)); }
    float& SlopePenalty(int index) { return slope_.at(Index(index)); }
    const ePenalties& SlopePenalties() const { return slope_; }

    // The entry of the cell's path-planning class.
    float TerrainPenalty(const xScene::xLand::eCell& cell) const { return terrain_[cell.PPClass()]; }
    float TerrainPenalty(int index) const { return terrain_.at(Index(index)); }
    float& TerrainPenalty(int index) { return terrain_.at(Index(index)); }
    const ePenalties& TerrainPenalties() const { return terrain_; }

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

    // The path tasks answer with the straight path ("linearpath").
    bool linearPath = false;
    // Points are never clipped to the scene's bounds ("ignoreworldbound").
    bool ignoreWorldBound = false;
    // The mover's radius in world units ("radius").
    float radius = 1.5f;
    // Kept for the profile's users ("priority").
    int32_t priority = 0;
    // Classes carrying one of these flags block a handle that asks so
    // ("blockers").
    eObstacleFlags blockers;
    // The network the profile travels on ("network" and its name).
    string networkName;
    bool usesNetwork = false;
    // Set when the network is built.
    xNetwork::eNetwork* network = nullptr;

private:
    // A negative index must not wrap into a valid one.
    static size_t Index(int index) { return index < 0 ? size_t(ClassCount) : size_t(index); }

    void LoadObstacles(xIo::xSdl::eReader& reader);
    void LoadTerrains(xIo::xSdl::eReader& reader);
    void LoadSlope(xIo::xSdl::eReader& reader);

    string name_;
    ePenalties slope_;
    ePenalties terrain_;
    std::vector<float> obstacles_;
    int8_t networkSlot_ = -1;
};

// The slope penalties sampled at i × 5.625 degrees from (angle, cost) pairs:
// the first cost up to the first angle, linear between listed angles, -1
// beyond the last; one pair gives its cost everywhere, none -1 everywhere.
SCENE_API eProfile::ePenalties SampleSlope(std::vector<std::pair<float, float>> pairs);

}  // namespace xPather
