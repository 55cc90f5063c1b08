#pragma once
// A saved placement of the perspective camera: its look-at point,
// distance, view angle and yaw, which a scene state stores and brings back.
//
//     xRender::eCameraState saved;
//     saved.LoadFromCamera();
//     ...                       // the camera moves
//     saved.StoreToCamera(false);   // back where it was, rebuilt
#include "rix/server.h"
#include "render/render_api.h"

namespace xRender {

class RENDER_API eCameraState : public xRix::eServer {
public:
    eCameraState() = default;
    // Copies the placement and the "set" flag (the server part copies
    // nothing).
    eCameraState(const eCameraState& other) = default;
    eCameraState& operator=(const eCameraState& other) = default;

    // Takes the perspective camera's placement; the state is set.
    void LoadFromCamera();
    // A set state moves the perspective camera back (one rebuild at the
    // end unless noUpdate) and is no longer set; an unset one does nothing.
    void StoreToCamera(bool noUpdate);
    bool IsSet() const { return set_; }

    const char* RIX_Name() const override { return "eCameraState"; }
    // "position" (x, y), "altitude", "distance", "viewAngle", "yawAngle";
    // any walk leaves the state set.
    void RIX_Handle() override;

private:
    float x_ = 0, y_ = 0, altitude_ = 0;
    float distance_ = 0, viewAngle_ = 0, yawAngle_ = 0;
    bool set_ = false;
};

}  // namespace xRender
