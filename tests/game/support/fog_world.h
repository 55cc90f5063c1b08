#pragma once
// A scene for the fog's tests: a 512 x 512 map (a cell a metre), the human
// kingdoms north (the current player's), south (its ally) and wild (at
// peace with both), and the fog on.
//
//     class FogTest : public FogWorld {};
//     EXPECT_TRUE(Explored("south", 100, 100));
#include <gtest/gtest.h>

#include "game/diplomacy/diplomacy_diplomacy.h"
#include "game/diplomacy/diplomacy_kingdoms.h"
#include "game/world/world_vh_fogmap.h"
#include "scene/scene/scene_clippers.h"
#include "scene/scene/scene_fog.h"
#include "tests/game/support/current_player.h"
#include "tests/game/support/extender_scene.h"

class FogWorld : public ::testing::Test {
protected:
    FogWorld()
    {
        auto* clippers = xScene::eClipperManager::Get();
        static_cast<xScene::eClipperItem*>(clippers->Item(0))->clipper.Rect(xScene::eClipper::BOUND_WORLD) =
            Vec4(0, 0, 512, 512);
        clippers->Update();
        for (const char* name : {"north", "south", "wild"})
            kingdoms.AddKingdom(Game::KingdomDescriptor(eTag(name), Game::KingdomDescriptor::kHumanPlayer));
        Game::Diplomacy::Get()->SetRelation(K("north"), K("south"), Game::Diplomacy::ally);
        MakeCurrentPlayer(K("north"));
        xScene::FogEnable(true);
    }
    static Game::KingdomDescriptor K(const char* name) { return Game::KingdomDescriptor(eTag(name)); }
    bool Explored(const char* kingdom, float x, float y) const
    {
        return kingdoms.FindByName(kingdom)->Fogmap().IsExplored(x, y);
    }
    static size_t Circles() { return xScene::xFog::eFog::Get()->Areas().size(); }

    ExtenderScene scene;
    Game::Kingdoms& kingdoms = *Game::Kingdoms::Get();
};
