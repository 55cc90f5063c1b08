#pragma once
// The computer-run kingdom's builder: told of a place by the building spawn
// place finder, it orders the building there as a player would, when the
// kingdom still exists and can pay the price.
//
//     Game::AISpawnExecutor executor;
//     executor.Set(xEntity::xRaw::eId("farm"), &north, 120.0f, brain, true);
//     finder->RequestPlace(raw, centre, 6.0f, &executor, north, false, 0.0f);
#include "game/diplomacy/diplomacy_kingdom_descriptor.h"
#include "game/game_api.h"
#include "game/spawn/spawn_building_place_finder.h"
#include "scene/entity/entity_raw_id.h"

namespace Game {

class GAME_API AISpawnExecutor : public BuildingSpawnPlaceFinderCallbackInterface {
public:
    void Set(const xEntity::xRaw::eId& raw, const KingdomDescriptor* kingdom, float price, void* data, bool flag);
    // With a kingdom that exists and has the price in gold: the place shown
    // when the flag (the camera-move setting) is set (ShowPoint), the
    // console line, and the building order through the multiplayer library.
    void OnPlaceFound(const xEntity::xRaw::eId& raw, const Vec3& position) override;

    xEntity::xRaw::eId raw;
    const KingdomDescriptor* kingdom = nullptr;
    float price = 0.0f;
    void* data = nullptr;
    bool flag = false;
};

}  // namespace Game
