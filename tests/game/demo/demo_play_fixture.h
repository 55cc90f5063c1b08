#pragma once
// The demo level played headless from a fresh load, the same way every
// time: the map loaded again through the scene manager, both generators
// seeded, the game mode entered and the player made as the level state
// does; then quants of a fixed length run through the application's quant
// while a manual clock moves by as much.
//
//     class MyTest : public DemoPlay {};
//     ASSERT_TRUE(ReachLevel());
//     Restart();
//     Play(60.0f);
//     const uint32_t sum = Checksum();
#include <cstdint>
#include <vector>

#include "demo_road_fixture.h"

namespace xEntity {
class eEntity;
}

class DemoPlay : public DemoRoad {
protected:
    static constexpr int kQuantMs = 40;
    static constexpr uint32_t kSeed = 0x5eed1e5u;

    explicit DemoPlay(const char* deviceKind = "headless") : DemoRoad(deviceKind) {}

    // The level's scene loaded anew and made ready to play (see above).
    void Restart();
    // Game time of the seconds in quants of kQuantMs.
    void Play(float seconds);
    // The scene's synchronisation checksum now.
    static uint32_t Checksum();
    // The living units of the kingdom ("player", "monsters") in the scene.
    static std::vector<xEntity::eEntity*> UnitsOf(const char* kingdom);
};
