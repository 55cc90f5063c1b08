// Openings of the fog at a point or around an entity: the maps of the
// kingdom and its allies opened, the current side's circle for two quants,
// the lines they write.
#include <gtest/gtest.h>

#include <string>

#include "game/diplomacy/diplomacy_fog_of_war.h"
#include "game/diplomacy/diplomacy_fog_visor.h"
#include "game/extenders/extenders_extender.h"
#include "scene/entity/entity.h"
#include "scene/scene/scene_events.h"
#include "tests/game/support/fog_world.h"
#include "tests/support/console_capture.h"

namespace {

using Game::FogOfWar;

class FogOpenerTest : public FogWorld {
protected:
    static void Quant() { eEvent(xScene::EVENT_QUANT).Send(); }

    xTest::eConsoleCapture console;
};

TEST_F(FogOpenerTest, TwoOpeningsAtOnePointLeaveTwoOpenersEachGoneAfterTwoQuants)
{
    FogOfWar::OpenFogOfWarForKingdom(Vec3(100, 100, 0), 10.0f, K("south"));
    FogOfWar::OpenFogOfWarForKingdom(Vec3(100, 100, 0), 10.0f, K("south"));
    EXPECT_TRUE(Explored("south", 100, 109));
    EXPECT_TRUE(Explored("north", 100, 109));
    EXPECT_FALSE(Explored("wild", 100, 100));
    EXPECT_EQ(Circles(), 2u);
    Quant();
    EXPECT_EQ(Circles(), 2u);
    Quant();
    EXPECT_EQ(Circles(), 0u);
    EXPECT_NE(console.Text().find("OpenFogOfWarForKingdom center = {100, 100, 0} radius = 10 kingdom = south"),
              std::string::npos)
        << console.Text();
    // A neutral's opening opens its own map and shows nothing here; the
    // scene's end takes its opener along.
    FogOfWar::OpenFogOfWarForKingdom(Vec3(300, 300, 0), 10.0f, K("wild"));
    EXPECT_TRUE(Explored("wild", 300, 300));
    EXPECT_FALSE(Explored("north", 300, 300));
    EXPECT_EQ(Circles(), 0u);
    FogOfWar::OpenFogOfWarForKingdom(Vec3(200, 200, 0), 10.0f, K("north"));
    EXPECT_EQ(Circles(), 1u);
}

TEST_F(FogOpenerTest, AMissingKingdomOnlyWritesItsLineAndAnEntityOpensWithItsVisorsRadius)
{
    FogOfWar::OpenFogOfWarForKingdom(Vec3(100, 100, 0), 10.0f, K("nobody"));
    EXPECT_NE(console.Text().find(FogOfWar::kNoKingdomLine), std::string::npos) << console.Text();
    EXPECT_EQ(Circles(), 0u);
    FogOfWar::OpenFogOfWarForKingdom(nullptr, K("north"));
    xEntity::eEntity* plain = scene.Entity({});
    FogOfWar::OpenFogOfWarForKingdom(plain, K("north"));
    EXPECT_EQ(Circles(), 0u);

    xEntity::eEntity* scout = scene.Entity({"test_fog_visor"}, false);
    scout->InitPlacement(Vec3(50, 50, 0), Vec3(1, 0, 0), xEntity::eEntity::eIP_Position);
    scout->Spawn();
    auto* visor = Game::Extender<Game::FogVisor>(scout);
    ASSERT_NE(visor, nullptr);
    visor->MultiplyRadius(2.0f);
    FogOfWar::OpenFogOfWarForKingdom(scout, K("north"));
    EXPECT_TRUE(Explored("north", 50, 64));
    EXPECT_FALSE(Explored("north", 50, 66));  // 15, not 30
    EXPECT_NE(console.Text().find("OpenFogOfWarForKingdom entity{"), std::string::npos) << console.Text();
}

}  // namespace
