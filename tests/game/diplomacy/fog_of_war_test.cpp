// The game's fog of war as the scene's fog: what the current player cannot
// see, the entities' fades into and out of it, its switch and the event
// that tells of it.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "base/event_value.h"
#include "game/buildings/buildings_building_section.h"
#include "game/diplomacy/diplomacy_fog_flags.h"
#include "game/diplomacy/diplomacy_fog_manager.h"
#include "game/diplomacy/diplomacy_fog_of_war.h"
#include "game/diplomacy/diplomacy_kingdoms.h"
#include "game/extenders/extenders_extender.h"
#include "game/units/units_entity_classes.h"
#include "game/world/world_player.h"
#include "game/world/world_player_manager.h"
#include "game/world/world_vh_fogmap.h"
#include "io/sdl_writer.h"
#include "loombase/quant.h"
#include "scene/entity/entity.h"
#include "scene/entity/entity_opacity.h"
#include "scene/scene/scene_clippers.h"
#include "tests/game/support/current_player.h"
#include "tests/game/support/event_recorder.h"
#include "tests/game/support/extender_scene.h"
#include "tests/support/sdl_text.h"

namespace {

using Game::FogFlags::FogNeedRender;
using Game::FogFlags::InFog;
using Game::KingdomDescriptor;

class FogOfWarTest : public ::testing::Test {
protected:
    FogOfWarTest()
    {
        // A map of 512 x 512, a cell a metre.
        auto* clippers = xScene::eClipperManager::Get();
        static_cast<xScene::eClipperItem*>(clippers->Item(0))->clipper.Rect(xScene::eClipper::BOUND_WORLD) =
            Vec4(0, 0, 512, 512);
        clippers->Update();
        north = kingdoms.AddKingdom(KingdomDescriptor(eTag("north"), KingdomDescriptor::kHumanPlayer));
        wild = kingdoms.AddKingdom(KingdomDescriptor(eTag("wild")));
        MakeCurrentPlayer(north->Descriptor());
        fog = dynamic_cast<Game::FogOfWar*>(xScene::xFog::eFog::Get());
        if (fog)
            fog->Enabled(true);
    }
    ~FogOfWarTest() override { Game::FogOfWar::prohibit = false; }

    xEntity::eEntity* At(std::initializer_list<const char*> extenders, float x, float y)
    {
        xEntity::eEntity* entity = scene.Entity(extenders, false);
        entity->InitPlacement(Vec3(x, y, 0), Vec3(1, 0, 0), xEntity::eEntity::eIP_Position);
        entity->Spawn();
        return entity;
    }
    xEntity::eEntity* Unit(float x, float y)
    {
        xEntity::eEntity* unit = At({"entityclasses"}, x, y);
        Game::Extender<Game::EntityClasses>(unit)->Add(eTag("unit"));
        return unit;
    }
    // Quants of 100 ms, the fog manager's among them.
    void Seconds(float seconds)
    {
        for (int i = 0; i < int(seconds * 10.0f + 0.5f); ++i) {
            eQuantImpl::delta = 0.1f;
            Game::FogManager::Get()->Quant();
        }
    }

    ExtenderScene scene;
    Game::Kingdoms& kingdoms = *Game::Kingdoms::Get();
    Game::Kingdom* north = nullptr;
    Game::Kingdom* wild = nullptr;
    Game::FogOfWar* fog = nullptr;
};

TEST_F(FogOfWarTest, TheScenesFogIsTheGamesAndAComputerKingdomIsNeverFogged)
{
    ASSERT_NE(fog, nullptr);
    xEntity::eEntity* unit = Unit(10, 10);
    // The wild has explored nothing, and its fog hides nothing all the same.
    EXPECT_FALSE(Game::FogOfWar::IsFogged(unit, wild->Descriptor()));
    EXPECT_TRUE(Game::FogOfWar::IsFogged(unit, north->Descriptor()));
    EXPECT_TRUE(xScene::Fogged(unit->Position()));
    north->Fogmap().RevealDisc(10, 10, 3);
    EXPECT_FALSE(Game::FogOfWar::IsFogged(unit, north->Descriptor()));
    EXPECT_FALSE(xScene::Fogged(unit->Position()));
    // The current player of a computer kingdom sees everything.
    MakeCurrentPlayer(wild->Descriptor());
    EXPECT_FALSE(xScene::Fogged(Vec3(50, 50, 0)));
    // Off, the fog hides nothing.
    MakeCurrentPlayer(north->Descriptor());
    EXPECT_TRUE(xScene::Fogged(Vec3(50, 50, 0)));
    fog->Enabled(false);
    EXPECT_FALSE(xScene::Fogged(Vec3(50, 50, 0)));
    EXPECT_FALSE(Game::FogOfWar::IsFogged(unit, north->Descriptor()));
    // A removed current kingdom leaves nothing behind to ask.
    fog->Enabled(true);
    const KingdomDescriptor gone = north->Descriptor();
    kingdoms.RemoveKingdom(gone);
    EXPECT_FALSE(xScene::Fogged(Vec3(50, 50, 0)));
}

// The fog keeps the current kingdom between its questions: whatever may
// replace it is followed at the next one, and a kingdom gone and made again
// is asked through its new map.
TEST_F(FogOfWarTest, TheKeptCurrentKingdomFollowsEveryChange)
{
    Game::Kingdom* south = kingdoms.AddKingdom(KingdomDescriptor(eTag("south"), KingdomDescriptor::kHumanPlayer));
    south->Fogmap().RevealDisc(50, 50, 5);
    xEntity::eEntity* unit = Unit(50, 50);
    EXPECT_TRUE(xScene::UsingFog(unit));
    // Another current player.
    MakeCurrentPlayer(south->Descriptor());
    EXPECT_FALSE(xScene::UsingFog(unit));
    EXPECT_FALSE(unit->Flag(InFog()));
    // The current player's fatherland changed.
    Game::PlayerManager::Get()->GetCurrentPlayer()->SetFatherLand(north->Descriptor());
    EXPECT_TRUE(xScene::UsingFog(unit));
    Game::PlayerManager::Get()->GetCurrentPlayer()->SetFatherLand(wild->Descriptor());
    EXPECT_FALSE(xScene::UsingFog(unit));
    // The current kingdom removed, then made again under its name: its new
    // map, which has explored nothing, is asked.
    Game::PlayerManager::Get()->GetCurrentPlayer()->SetFatherLand(south->Descriptor());
    EXPECT_FALSE(xScene::Fogged(unit->Position()));
    const KingdomDescriptor name = south->Descriptor();
    kingdoms.RemoveKingdom(name);
    EXPECT_FALSE(xScene::Fogged(unit->Position()));
    south = kingdoms.AddKingdom(name);
    EXPECT_TRUE(xScene::Fogged(unit->Position()));
    south->Fogmap().RevealDisc(50, 50, 5);
    EXPECT_FALSE(xScene::Fogged(unit->Position()));
    // A map that opens where the entity stands is heard of at once.
    north->Fogmap().RevealDisc(50, 50, 5);
    MakeCurrentPlayer(north->Descriptor());
    EXPECT_FALSE(xScene::UsingFog(unit));
    north->Fogmap().Reset();
    EXPECT_TRUE(xScene::UsingFog(unit));
    EXPECT_TRUE(unit->Flag(InFog()));
}

// Judged in the fog the first time, a unit vanishes at once and 7000366
// tells of it; seen before, it fades over a second; a building piece seen
// before keeps its look.
TEST_F(FogOfWarTest, WhatGoesIntoTheFogVanishesAtOnceFadesOrStays)
{
    EventRecorder<xEntity::eEntityEventData> told(Game::FogOfWar::kUnitInFog);
    xEntity::eEntity* first = Unit(40, 40);
    EXPECT_TRUE(xScene::UsingFog(first));
    EXPECT_TRUE(first->Flag(InFog()));
    EXPECT_FALSE(first->Flag(FogNeedRender()));
    EXPECT_EQ(xEntity::xOpacity::Get(first), 0.0f);
    EXPECT_FALSE(xScene::VisibleByUser(first));
    ASSERT_EQ(told.records.size(), 1u);
    EXPECT_EQ(told.records[0].entity, first);

    north->Fogmap().RevealDisc(10, 10, 3);
    xEntity::eEntity* seen = Unit(10, 10);
    xEntity::eEntity* wall = At({"test_building_piece"}, 10, 10);
    EXPECT_FALSE(xScene::UsingFog(seen));
    EXPECT_FALSE(xScene::UsingFog(wall));
    north->Fogmap().Reset();
    EXPECT_TRUE(xScene::UsingFog(seen));
    EXPECT_TRUE(xScene::UsingFog(wall));
    EXPECT_EQ(told.records.size(), 2u);  // the wall is no unit
    EXPECT_TRUE(xScene::VisibleByUser(seen));  // drawn while it fades
    EXPECT_TRUE(seen->Flag(FogNeedRender()));
    EXPECT_EQ(Game::FogManager::Get()->Active(), 1u);  // the wall is not fading
    Seconds(0.5f);
    EXPECT_NEAR(xEntity::xOpacity::Get(seen), 0.5f, 1e-4f);
    Seconds(0.5f);
    EXPECT_EQ(xEntity::xOpacity::Get(seen), 0.0f);
    EXPECT_FALSE(seen->Flag(FogNeedRender()));
    EXPECT_EQ(Game::FogManager::Get()->Active(), 0u);
    EXPECT_EQ(xEntity::xOpacity::Get(wall), 1.0f);

    // Out again: it grows opaque from nothing over a second, in the slot
    // the last fade freed.
    north->Fogmap().RevealDisc(10, 10, 3);
    EXPECT_FALSE(xScene::UsingFog(seen));
    EXPECT_FALSE(seen->Flag(InFog()));
    EXPECT_EQ(Game::FogManager::Get()->Fades().size(), 1u);
    Seconds(1.0f);
    EXPECT_EQ(xEntity::xOpacity::Get(seen), 1.0f);
    EXPECT_TRUE(xScene::VisibleByUser(seen));
}

TEST_F(FogOfWarTest, ADeletedEntityEndsItsFadeDrawn)
{
    north->Fogmap().RevealDisc(10, 10, 3);
    xEntity::eEntity* unit = Unit(10, 10);
    EXPECT_FALSE(xScene::UsingFog(unit));
    north->Fogmap().Reset();
    EXPECT_TRUE(xScene::UsingFog(unit));
    ASSERT_EQ(Game::FogManager::Get()->Active(), 1u);
    xEntity::Delete(unit, xEntity::DM_PLAIN);
    EXPECT_EQ(Game::FogManager::Get()->Active(), 0u);
    Seconds(1.0f);  // nothing left to move
}

// The switch is stored with the mission and the state; prohibited, a
// loaded fog stays off and nobody is told.
TEST_F(FogOfWarTest, TheSwitchIsStoredAndAProhibitedFogStaysOffUntold)
{
    EventRecorder<eEventValue<uint8_t>> told(Game::FogOfWar::kFogSwitched);
    const std::string mission = xTest::Written([&](auto& w) { fog->StoreTo(w, xScene::ESP_Mission); });
    EXPECT_EQ(mission, "1\r\n");
    EXPECT_EQ(xTest::Written([&](auto& w) { fog->StoreTo(w, xScene::ESP_Map); }), "");
    fog->Enabled(false);
    ASSERT_EQ(told.records.size(), 1u);
    xTest::eTextReader on(mission);
    fog->LoadFrom(on.reader, xScene::ESP_Mission);
    EXPECT_TRUE(fog->Enabled());
    EXPECT_EQ(told.records.size(), 2u);
    // Loaded as it is: told all the same.
    xTest::eTextReader again(mission);
    fog->LoadFrom(again.reader, xScene::ESP_Mission);
    EXPECT_EQ(told.records.size(), 3u);

    fog->Enabled(false);
    told.records.clear();
    Game::FogOfWar::prohibit = true;
    xTest::eTextReader prohibited(mission);
    fog->LoadFrom(prohibited.reader, xScene::ESP_Mission);
    EXPECT_FALSE(fog->Enabled());
    EXPECT_TRUE(told.records.empty());
}

}  // namespace
