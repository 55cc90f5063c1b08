// The site spawned where a trading post or a temple was removed.
#include "game/sceneextenders/internal/sceneextenders_building_site.h"

#include "base/console.h"
#include "base/format.h"
#include "game/extenders/extenders_smart_spawn.h"
#include "scene/entity/entity.h"
#include "scene/entity/entity_spawn.h"
#include "scene/scene/scene_state.h"

namespace Game::Internal {

// Puts a building site where a removed building stood, then hands its spawn time and delay to
// SmartSpawn. The removed entity is read for its position, so it must not be null and must still
// exist during the call. A failed spawn ends the work before placement.
void SpawnBuildingSite(const BuildingSite& site, const xEntity::eEntity* removed, float time, float delay)
{
    xEntity::eEntity* spawned =
        xEntity::eSpawn(site.raw).Manager(xScene::MT_GAME).Position(removed->Position()).DoSpawn();
    if (!spawned) {
        xDebug::Warning(0, site.noSpawnWhere, (format("Can't spawn entity \"%1%\".\n") % site.raw.Text()).str());
        return;
    }
    spawned->SetPlacement(nullptr, nullptr);
    // A refusal here is only reported; the spawned site stays in the scene.
    if (!SmartSpawn::SetSpawnTime(spawned, time, delay))
        xConsole::eWriter(3) << (format("Can't set spawn time entity \"%1%\".") % site.raw.Text()).str()
                             << xConsole::endl;
}

}  // namespace Game::Internal
