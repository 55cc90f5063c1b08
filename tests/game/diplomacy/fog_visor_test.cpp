// The fog visor: the maps it opens for its kingdom and its allies, its
// circle in the scene's fog, its radius and multi, and its stored form.
#include <gtest/gtest.h>

#include <string>

#include "game/diplomacy/diplomacy_fog_visor.h"
#include "game/extenders/extenders_extender.h"
#include "scene/entity/entity.h"
#include "scene/entity/entity_zones.h"
#include "scene/scene/scene_fog.h"
#include "scene/scene/scene_fog_area.h"
#include "tests/game/support/fog_world.h"
#include "tests/game/support/homeland.h"
#include "tests/support/sdl_text.h"

namespace {

using Game::KingdomDescriptor;

class FogVisorTest : public FogWorld {
protected:
    Game::FogVisor* Visor(const char* kingdom, float x, float y, bool building = false)
    {
        xEntity::eEntity* entity = building ? scene.Entity({"test_building", "test_nationality"}, false)
                                            : scene.Entity({"test_nationality"}, false);
        entity->InitPlacement(Vec3(x, y, 0), Vec3(1, 0, 0), xEntity::eEntity::eIP_Position);
        if (building) {
            auto* zones = static_cast<xEntity::eZones*>(entity->ExtenderCreate("zones"));
            xTest::eTextReader r("{area \"build_area\" {static} {obb2 {center 0 0} {axis 1 0} {extent 3 4}}}");
            for (auto it = r.reader.begin(); it != r.reader.end(); ++it)
                zones->LoadLocal(it);
        }
        auto* visor = static_cast<Game::FogVisor*>(entity->ExtenderCreate("test_fog_visor"));
        entity->Spawn();
        Homeland(entity, kingdom);
        return visor;
    }
};

TEST_F(FogVisorTest, AnAllysVisorOpensBothMapsANeutralsOnlyItsOwn)
{
    Game::FogVisor* ally = Visor("south", 100, 100);
    Game::FogVisor* neutral = Visor("wild", 300, 300);
    ally->Update();
    neutral->Update();
    EXPECT_TRUE(Explored("south", 100, 100));
    EXPECT_TRUE(Explored("north", 100, 114));  // within 15
    EXPECT_FALSE(Explored("north", 100, 116));
    EXPECT_FALSE(Explored("wild", 100, 100));
    EXPECT_TRUE(Explored("wild", 300, 300));
    EXPECT_FALSE(Explored("north", 300, 300));
    EXPECT_FALSE(Explored("south", 300, 300));
    // Only the current player's side shows a circle in the scene's fog.
    ASSERT_NE(ally->Area(), nullptr);
    EXPECT_EQ(neutral->Area(), nullptr);
    EXPECT_EQ(xScene::xFog::eFog::Get()->Areas().size(), 1u);
    EXPECT_EQ(ally->Area()->Radius(), 15.0f);
}

TEST_F(FogVisorTest, TheDefaultRadiusAndMultiOnlyChangeBeyondTheirEpsilon)
{
    const float saved = Game::FogVisor::GetDefaultRadius();
    Game::FogVisor::SetDefaultRadius(30.0f);
    Game::FogVisor* wide = Visor("north", 100, 100);
    Game::FogVisor::SetDefaultRadius(saved);
    EXPECT_EQ(wide->Radius(), 30.0f);
    wide->Update();
    EXPECT_TRUE(Explored("north", 100, 129));
    wide->MultiplyRadius(1.000001f);  // too small a change
    EXPECT_EQ(wide->Multi(), 1.0f);
    wide->MultiplyRadius(1.5f);
    EXPECT_EQ(wide->Multi(), 1.5f);
    ASSERT_NE(wide->Area(), nullptr);
    EXPECT_EQ(wide->Area()->Radius(), 45.0f);  // the circle renewed
    wide->MultiplyRadius(1.0f / 1.5f);
    EXPECT_NEAR(wide->Multi(), 1.0f, 1e-6f);
    EXPECT_EQ(xScene::xFog::eFog::Get()->Areas().size(), 1u);
}

// A building's radius is its build area's diagonal, 2 sqrt(3² + 4²), until
// its kingdom is known as the current player's: later updates only open.
TEST_F(FogVisorTest, AVisorOfTheCurrentKingdomKeepsItsRadius)
{
    Game::FogVisor* tower = Visor("north", 200, 200, true);
    tower->Update();
    EXPECT_EQ(tower->Radius(), 10.0f);
    EXPECT_EQ(tower->KnownKingdom(), K("north"));
    Game::FogVisor* allied = Visor("south", 400, 400, true);
    allied->Update();
    EXPECT_EQ(allied->Radius(), 10.0f);
    // Off, then on again: a new update; the circle of the current kingdom's
    // visor stays as it was made, the ally's is made again.
    const xScene::xFog::eAreaCircle* towerArea = tower->Area();
    xScene::FogEnable(false);
    xScene::FogEnable(true);
    EXPECT_EQ(tower->Area(), towerArea);
    EXPECT_EQ(xScene::xFog::eFog::Get()->Areas().size(), 2u);
}

TEST_F(FogVisorTest, StoredAsADeltaAgainstThePrototype)
{
    Game::FogVisor prototype;
    Game::FogVisor visor;
    visor.MakeInstance(&prototype, 0);
    EXPECT_EQ(xTest::Written([&](auto& w) { visor.Store(w, &prototype); }), "");
    EXPECT_EQ(xTest::Written([&](auto& w) { visor.Store(w, nullptr); }), "{multi 1}\r\n");
    xTest::eTextReader source("{radius 22} {disabled} {multi 2}");
    for (auto it = source.reader.begin(); it != source.reader.end(); ++it)
        visor.LoadIt(it);
    EXPECT_EQ(visor.Radius(), 22.0f);
    EXPECT_TRUE(visor.RadiusGiven());
    EXPECT_FALSE(visor.enabled);
    EXPECT_EQ(xTest::Written([&](auto& w) { visor.Store(w, &prototype); }), "{radius 22}\r\n{disabled}\r\n{multi 2}\r\n");
    Game::FogVisor copy;
    copy.MakeInstance(&visor, 0);
    EXPECT_EQ(copy.Radius(), 22.0f);
    EXPECT_TRUE(copy.RadiusGiven());
}

}  // namespace
