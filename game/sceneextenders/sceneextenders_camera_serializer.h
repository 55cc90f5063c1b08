#pragma once
// The camera stored with a saved game (scene extender "camera_serializer",
// block "camera"), or none; the level puts the player's camera there when
// it starts.
//
//     if (Game::CameraSerializer* stored = Game::CameraSerializer::Get()) stored->ApplyCamera();
#include <optional>

#include "game/campaigns/campaigns_camera_structure.h"
#include "game/game_api.h"
#include "scene/scene/scene_extender.h"

namespace Game {

class GAME_API CameraSerializer : public xScene::eExtender {
public:
    xScene::eExtenderStorePlace StorePlace() const override { return xScene::ESP_Mission; }
    // A block "camera" describing the perspective camera as it is now.
    void Store(xIo::xSdl::eWriter& writer, const eResource* prototype) const override;
    // A block "camera" becomes the stored camera.
    void LoadIt(xIo::xSdl::eReaderIterator& item) override;

    // The stored camera, or none.
    const std::optional<CameraStructure>& Stored() const { return camera_; }
    // Keeps the camera as the stored one.
    void SetStored(const CameraStructure& camera) { camera_ = camera; }
    // With a stored camera: the perspective camera takes it
    // (ApplyCameraStructure) and true; false without one.
    bool ApplyCamera() const;

    SCENE_EXTENDER_KIND(CameraSerializer);

private:
    std::optional<CameraStructure> camera_;
};

}  // namespace Game
