#pragma once
// The game's camera manager (scene control "vh_camera_manager"): the
// editor's camera manager with a marker. While it is active it keeps a
// "[flag]" entity at the origin on the land, spawned as a local entity (no
// shared id, no shared draw, never stored), and tells the camera control to
// go there (7000295). A mission store takes the marker away first and, the
// manager still active, puts it back afterwards (13073, 13074).
//
//     xSceneControl::Current("vh_camera_manager");   // the marker spawned, 7000295
//     manager->Marker();                             // the "[flag]" entity
//     xSceneControl::Current(nullptr);               // the marker gone
#include <cstdint>

#include "editor/camera_manager.h"
#include "game/game_api.h"
#include "loombase/soft_link.h"
#include "scene/entity/entity.h"

namespace xSceneControl {

class GAME_API VhCameraManager : public eCameraManager {
public:
    // Sent with the marker's position (an eEventValue<Vec3>).
    static constexpr uint32_t EVENT_MARKER_PLACED = 7000295;
    // The marker's prototype.
    static constexpr const char* kMarker = "[flag]";

    // Follows the mission store's beginning and end.
    VhCameraManager();
    // The marker goes with the manager.
    ~VhCameraManager() override;

    const eSceneControlKind* IR_Info() const override { return &ir_info; }
    const char* IR_Id() const override { return ir_info.key; }

    // The editor's activation; on: the marker spawned anew and 7000295
    // sent; off: the marker deleted.
    void Activate(bool on) override;
    // The scene control's handling first; 13073: the marker deleted;
    // 13074: while active, spawned anew and 7000295 sent.
    void HandleEvent(eEvent& event) override;

    // The marker; null when there is none.
    xEntity::eEntity* Marker() const { return marker_.Get(); }

    static eSceneControlKind ir_info;

private:
    GAME_LOCAL void DeleteMarker();
    GAME_LOCAL void PlaceMarker();

    eSoftLink<xEntity::eEntity> marker_;
};

}  // namespace xSceneControl
