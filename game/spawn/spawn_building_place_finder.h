#pragma once
// The building spawn place finder (scene extender
// "building_spawn_place_finder"): places for new buildings around a point,
// found over several quants. A request walks a spiral of grid offsets out
// from its centre (its own shuffled copy of the table), testing at most 25
// points a quant by the construction rules and a clearance from other
// buildings and sewers, and tells its callback of the first place that
// fits. Game requests and debug requests queue apart (16 each); one
// request advances per quant, the game's first; debug requests draw from
// the free generator so that the game's sequence stays as it was.
//
//     struct Mason : Game::BuildingSpawnPlaceFinderCallbackInterface {
//         void OnPlaceFound(const xEntity::xRaw::eId& raw, const Vec3& at) override { ... }
//     } mason;                              // going, it cancels its requests
//     finder->RequestPlace(raw, centre, 6.0f, &mason, north, false, 0.0f);
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "base/debug.h"
#include "game/diplomacy/diplomacy_kingdom_descriptor.h"
#include "game/game_api.h"
#include "geometry/vec3.h"
#include "scene/entity/entity_raw_id.h"
#include "scene/scene/scene_extender.h"

namespace xScript {
class eAtom;
}

namespace Game {

class GAME_API BuildingSpawnPlaceFinderCallbackInterface {
public:
    BuildingSpawnPlaceFinderCallbackInterface() = default;
    BuildingSpawnPlaceFinderCallbackInterface(const BuildingSpawnPlaceFinderCallbackInterface&) = delete;
    BuildingSpawnPlaceFinderCallbackInterface& operator=(const BuildingSpawnPlaceFinderCallbackInterface&) = delete;
    // Cancels the requests still queued for it.
    virtual ~BuildingSpawnPlaceFinderCallbackInterface();
    virtual void OnPlaceFound(const xEntity::xRaw::eId& raw, const Vec3& position) = 0;

private:
    friend class BuildingSpawnPlaceFinder;
    int pending_ = 0;
};

class GAME_API BuildingSpawnPlaceFinder : public xScene::eExtender {
public:
    static constexpr size_t kTableRoom = 1936;
    static constexpr size_t kQueueRoom = 16;
    static constexpr int kTestsPerQuant = 25;
    static constexpr xDebug::eWhere kWhere{"Spawn/Building/BuildingSpawnPlaceFinder", 0};

    using Offset = std::pair<int, int>;
    using Table = std::vector<Offset>;

    // The settings, read at each use.
    struct GAME_API Settings {
        static bool showDebug;      // "vhShowDebugBSPF"
        static float cellSize;      // "vhBSPFCellSize"
        static float randomParts;   // "vhBSPFRandomParts"
        static float repitionCount; // "vhBSPFRepitionCount" (read by nothing)
    };

    class Request;

    BuildingSpawnPlaceFinder();
    ~BuildingSpawnPlaceFinder() override;
    void Quant() override;
    eQuantInfo QuantInfo() const override { return {xScene::ESQO_AfterEntities, 0}; }
    // Destroys every queued request.
    void Destroy() override;

    // False when the queue (debug or game) already holds 16 requests.
    bool RequestPlace(const xEntity::xRaw::eId& raw, const Vec3& centre, float remoteness,
                      BuildingSpawnPlaceFinderCallbackInterface* callback, const KingdomDescriptor& kingdom, bool debug,
                      float turnDegrees);
    // Drops every request told to the callback.
    void Cancel(const BuildingSpawnPlaceFinderCallbackInterface* callback);
    size_t Queued(bool debug) const { return (debug ? debug_ : game_).size(); }

    // The spiral of grid cells, from the centre out: filled on first use.
    static const Table& Spiral();

    // "vhTestBSPF".
    static xScript::eAtom* MakeTestCommand();

    SCENE_EXTENDER_KIND(BuildingSpawnPlaceFinder);

private:
    static void Advance(std::vector<std::unique_ptr<Request>>& queue);

    std::vector<std::unique_ptr<Request>> game_;
    std::vector<std::unique_ptr<Request>> debug_;
};

}  // namespace Game
