// The game's camera manager and its marker.
#include "game/css/css_camera_manager.h"

#include "base/event_value.h"
#include "scene/entity/entity.h"
#include "scene/entity/entity_spawn.h"
#include "scene/land/land_queries.h"
#include "scene/scene/scene_local_entities.h"
#include "scene/scene/scene_manager.h"

namespace xSceneControl {

// Keeps one marker entity at the origin while the manager is active. Activation and the mission
// store's events both work through PlaceMarker and DeleteMarker, so marker_ is the only state to
// follow. The store's beginning removes the marker and its end brings it back.
VhCameraManager::VhCameraManager()
{
    SetHandler(xScene::EVENT_MISSION_STORE_BEGIN);
    SetHandler(xScene::EVENT_MISSION_STORE_END);
}

VhCameraManager::~VhCameraManager() { DeleteMarker(); }

void VhCameraManager::Activate(bool on)
{
    eCameraManager::Activate(on);
    if (on)
        PlaceMarker();
    else
        DeleteMarker();
}

void VhCameraManager::HandleEvent(eEvent& event)
{
    eCameraManager::HandleEvent(event);
    // The marker goes whether or not the manager is active, but only an active one gets it back.
    if (event == xScene::EVENT_MISSION_STORE_BEGIN)
        DeleteMarker();
    else if (event == xScene::EVENT_MISSION_STORE_END && Active())
        PlaceMarker();
}

void VhCameraManager::DeleteMarker()
{
    xEntity::Delete(marker_.Get(), xEntity::DM_PLAIN);
    marker_ = nullptr;
}

void VhCameraManager::PlaceMarker()
{
    // Removing the old marker first keeps repeated activation from leaving two.
    DeleteMarker();
    Vec3 where(0, 0, xScene::LandAltitude(Vec2(0, 0)));
    // A marker of this machine only: the shared ids, draws and mission stay
    // as they are.
    marker_ = xScene::SpawnLocal(xEntity::eSpawn(xEntity::xRaw::eId(kMarker)).Position(where).Manager(xScene::MT_GAME));
    const eEventValue<Vec3> data(&where);
    eEvent(EVENT_MARKER_PLACED, &data).Send();
}

}  // namespace xSceneControl
