/*
 * Brings the demo scene to a repeatable start, advances it and reads its state back. Restart comes
 * first, so that Play steps from the same scene and generator states on each run. Checksum and
 * UnitsOf then look at the current scene and also accept that none is loaded.
 */
#include "demo_play_fixture.h"

#include "game/death/death_death.h"
#include "game/diplomacy/diplomacy_entity_nationality.h"
#include "game/extenders/extenders_extender.h"
#include "game/gamestates/gamestates_application.h"
#include "game/gamestates/gamestates_current_player.h"
#include "game/units/units_unit.h"
#include "loombase/randomizer.h"
#include "scene/entity/entity.h"
#include "scene/scene/scene.h"
#include "scene/scene/scene_fog.h"
#include "scene/scene/scene_manager.h"
#include "scene/scene/scene_syncer.h"
#include "support/manual_clock.h"

void DemoPlay::Restart()
{
    // The single game switched the fog of war on; the scene loaded anew has
    // it as the game left it.
    const bool fog = xScene::FogEnabled();
    xScene::eManager(xScene::eManager::M_LOAD | xScene::eManager::M_CLOSE_FIRST)
        .Prepare(xScene::eLocation("demo:demo"))
        .Process();
    // Seeded after the load, so numbers drawn while loading cannot shift the ones play begins
    // with.
    xRnd::synced.state = kSeed;
    xRnd::synced.count = 0;
    xRnd::std.state = kSeed;
    xRnd::std.count = 0;
    if (xScene::eScene* scene = xScene::eScene::the; scene != nullptr && !scene->GameMode())
        scene->GameMode(true);
    xScene::FogEnable(fog);
    SetCurrentPlayerForGame();
}

void DemoPlay::Play(float seconds)
{
    xTest::eManualClock clock;
    // Whole quants only: 60 s gives 60000 / 40 = 1500, while 0.1 s gives 2 and the last 20 ms are
    // dropped.
    const int quants = int(seconds * 1000.0f) / kQuantMs;
    for (int i = 0; i < quants; ++i) {
        clock.AdvanceMs(kQuantMs);
        Game::Application::Instance().Quant(kQuantMs);
    }
}

uint32_t DemoPlay::Checksum()
{
    eSyncer syncer;
    if (xScene::eScene::the != nullptr)
        xScene::eScene::the->Sync(syncer);
    return syncer.CRC().Value();
}

std::vector<xEntity::eEntity*> DemoPlay::UnitsOf(const char* kingdom)
{
    // Borrowed from the scene: collect them again after Restart, which closes it before loading.
    std::vector<xEntity::eEntity*> units;
    if (xScene::eScene::the == nullptr)
        return units;
    const eTag tag(kingdom);
    for (xEntity::eEntity* entity : xScene::eScene::the->Entities())
        if (entity != nullptr && Game::Extender<Game::Unit>(entity) != nullptr && !Game::IsDead(entity) &&
            Game::EntityKingdomDescriptor(entity).tag == tag)
            units.push_back(entity);
    return units;
}
