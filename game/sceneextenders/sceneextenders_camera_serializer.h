#pragma once
// The camera stored with a level (scene extender "camera_serializer"), or
// none; the level puts the player's camera there when it starts.
//
//     if (Game::CameraSerializer* stored = Game::CameraSerializer::Get()) stored->Apply();
#include <optional>

#include "game/campaigns/campaigns_camera_structure.h"
#include "game/game_api.h"
#include "scene/scene/scene_extender.h"

namespace Game {

class GAME_API CameraSerializer : public xScene::eExtender {
public:
    // Event 7000297 before the camera is set from outside, 7000299 after.
    static constexpr uint32_t EVENT_CAMERA_SETTING = 7000297;
    static constexpr uint32_t EVENT_CAMERA_SET = 7000299;

    // The stored camera, or none.
    const std::optional<CameraStructure>& Stored() const { return camera_; }
    // Keeps the camera as the stored one.
    void SetStored(const CameraStructure& camera) { camera_ = camera; }
    // With a stored camera: 7000297, the perspective camera takes it, then
    // 7000299 (data the structure); without one nothing.
    void Apply() const;

    SCENE_EXTENDER_KIND(CameraSerializer);

private:
    std::optional<CameraStructure> camera_;
};

}  // namespace Game
