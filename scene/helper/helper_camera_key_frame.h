#pragma once
// A camera key frame: where the eye is, what it looks at and the field of
// view at a time of a flight, with the tangents and ease shares of the
// curve through it. Between two key frames the camera follows a cubic
// Hermite curve over an eased parameter:
//
//     xHelper::xCamera::eKeyFrame from, to, now;
//     to.time = 2;  to.position = Vec3(10, 0, 0);
//     now.Calculate(from, to, 0.5f);        // half way along the segment
//     xHelper::xCamera::PutOnCamera(now);   // the perspective camera shows it
#include "base/string.h"
#include "geometry/vec3.h"
#include "rix/server.h"
#include "scene/scene_api.h"

namespace xHelper::xCamera {

class SCENE_API eKeyFrame : public xRix::eServer {
public:
    ~eKeyFrame() override;

    // Position, look-at point and field of view from the perspective camera.
    void FromCamera();
    // The eased segment parameter: uniform acceleration over the share a,
    // constant speed, deceleration over the last share b; t itself when
    // both shares are 0.
    float Ease(float t, float a, float b) const;
    // Position, look-at point and field of view on the curve from k0 to k1
    // at the segment parameter t.
    void Calculate(const eKeyFrame& k0, const eKeyFrame& k1, float t);

    // "time", "position", "look_at", "fov" (in degrees), "ease_from",
    // "ease_to", "tension". Values that are not finite numbers are
    // reported and the fields keep theirs.
    void RIX_Handle() override;
    // "( <time>s )".
    void RIX_Export(string* text, const xRix::eValueInfo& info) override;

    Vec3 position{0, 0, 0};
    Vec3 look_at{0, 0, 0};
    float fov = 1.0f;
    float time = 0;
    Vec3 position_tangent{0, 0, 0};
    Vec3 look_at_tangent{0, 0, 0};
    float fov_tangent = 1.0f;
    float ease_from = 0;
    float ease_to = 0;
    float tension = 1.0f;
};

// Puts the frame on the perspective camera: the look-at point, the field of
// view, and the distance and angles that place the eye at the position.
SCENE_API void PutOnCamera(const eKeyFrame& frame);

}  // namespace xHelper::xCamera
