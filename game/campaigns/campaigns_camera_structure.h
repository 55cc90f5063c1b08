#pragma once
// A camera's description as cut scenes and saves keep it: the point looked
// at, the field of view, the height limits, the distance, the pitch and the
// yaw; its text form, and a camera put there.
//
//     Game::CameraStructure view;
//     Game::GetCameraStructure(xRender::cameraPerspective, view);
//     view.Store(writer);   // "pos" x y z, "fov", ... "yaw"
//     Game::ApplyCameraStructure(xRender::cameraPerspective, view);
#include "game/game_api.h"
#include "game/utility/utility_sdl_serialized.h"
#include "geometry/vec3.h"

namespace xRender {
class eCamera;
}

namespace Game {

struct LookAtData;

struct GAME_API CameraStructure : Utility::ISDLSerialized {
    // The seven keys in any order ("pos" with three numbers); a missing key
    // leaves its field, another item is passed over.
    void Load(xIo::xSdl::eReader& reader) override;
    // "pos", "fov", "max_height", "min_height", "distance", "view", "yaw".
    void Store(xIo::xSdl::eWriter& writer) const override;

    Vec3 position{0, 0, 0};
    float fov = 0;
    float maxHeight = 0;
    float minHeight = 0;
    float distance = 0;
    float viewAngle = 0;
    float yawAngle = 0;
};

// Nothing for a null camera. Otherwise the camera control stops following
// (7000297 without an entity), the camera takes position, field of view,
// heights, distance and pitch with its updates held, then the yaw, and
// 7000299 tells the camera control that its view was set (data: the
// structure).
GAME_API void ApplyCameraStructure(xRender::eCamera* camera, const CameraStructure& structure);

// Sends the camera-follow event 7000297 with the record (the entity to
// follow, null for none, and whether to lock onto it).
GAME_API void SendCameraFollowEvent(LookAtData& follow);

}  // namespace Game
