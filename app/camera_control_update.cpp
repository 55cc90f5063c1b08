// The camera control's per-frame step: scrolling, the move, following,
// the bounds, the shake, the lifting; and the sound listener.
#include <algorithm>
#include <cassert>

#include "app/camera_control.h"
#include "app/internal/app_settings.h"
#include "audio/sound_manager.h"
#include "base/hr_time.h"
#include "loombase/quant.h"
#include "render/context/camera.h"
#include "scene/entity/entity.h"
#include "scene/scene/scene_clippers.h"
#include "scene/scene/scene_sound.h"
#include "scene/scene/scene_state.h"

namespace xSceneControl {
namespace {

// The bounds while clipping is off.
constexpr float kFreeBound = 30000;

float Clamp(float v, float low, float high) { return v < low ? low : (v > high ? high : v); }

}  // namespace

// Scroll, running move and followed entity add up in d, the offset from the current look-at point
// c. The sum is clamped and written once, so the bounds hold for the whole step. Look-at mode
// returns before the position and the lifting.
void eCameraControl::Update(bool, float dt)
{
    // The camera moves between quants, never inside one: its motion must
    // not reach what the peers compute.
    assert(!eQuantImpl::inside);
    xRender::eCamera& camera = *xRender::cameraPerspective;
    const Vec2 c(camera.Position().x, camera.Position().y);
    Vec2 d(0, 0);
    if (mapMotion_.x != 0 || mapMotion_.y != 0)
        d = CalculateScroll(mapMotion_, dt);
    if (move_.Active()) {
        const Vec2 p = move_.Integrate(dt * 0.001f);
        d.x += p.x - c.x;
        d.y += p.y - c.y;
    }
    xEntity::eEntity* entity = follow_.Get();
    if (entity) {
        // Taken before this frame's d goes into the offset, or the scroll would count twice.
        // Entity at x 100, offset 5, camera at 103, scroll 2: t is 105, the offset becomes 7, d is
        // 2 + 2 = 4, and the camera lands on 107.
        const Vec2 t(entity->Position().x + followOffset_.x, entity->Position().y + followOffset_.y);
        followOffset_.x += d.x;
        followOffset_.y += d.y;
        d.x += t.x - c.x;
        d.y += t.y - c.y;
    }
    const bool clip = ClipMotion();
    // With clipping off, && skips Integrate and altitude_ stands still.
    bool moved = clip && altitude_.Integrate(dt);
    if (cameraShaker.Active())
        moved = true;
    Vec4 bounds(-kFreeBound, -kFreeBound, kFreeBound, kFreeBound);
    if (clip)
        bounds = xScene::ClipperUser().Rect(xScene::eClipper::BOUND_CAMERA);
    const Vec2 n(Clamp(c.x + d.x, bounds.x, bounds.z), Clamp(c.y + d.y, bounds.y, bounds.w));
    if (entity) {
        if (followMode_ == FM_LOOK_AT) {
            const Vec3 eye = camera.Origin();
            camera.SetView(eye, entity->Position(), 0, false);
            return;
        }
        // The offset keeps what the bounds cut off the step.
        followOffset_.x -= d.x - (n.x - c.x);
        // A step of 4 cut to 3 takes 1 off the offset; otherwise scrolling against a bound would
        // pile up and have to be undone first.
        followOffset_.y -= d.y - (n.y - c.y);
    }
    // A camera outside the bounds is pulled in even without input, since n then differs from c.
    if (moved || n.x != c.x || n.y != c.y)
        SetCameraPosition(n);
    ApplyAutolifting();
}

void eCameraControl::SetCameraPosition(const Vec2& p)
{
    // Over land the point goes to height 0, and ApplyAutolifting, which Update runs afterwards,
    // sets the altitude when it is enabled.
    const float h = xScene::state.HasLand() ? 0 : Position().z;
    const Vec3 lookAt(p.x, p.y, h);
    if (cameraShaker.Active())
        cameraShaker.Apply(lookAt);
    else
        Position(lookAt);
}

Vec2 eCameraControl::CalculateScroll(const ePoint2Generic<int>& motion, float dt) const
{
    const xRender::eCamera& camera = *xRender::cameraPerspective;
    // Measured on a copy, so the real camera keeps its angle and distance. The fixed angle makes
    // the scroll speed independent of the pitch.
    xRender::eCamera upright(camera);
    upright.ViewAngle(0.7853982f);  // 45 degrees
    upright.Distance(std::max(upright.Distance(), 10.f));
    Vec3 corner = xRender::cameraParallel->XFormMatrix().Xform(Vec3(1, 0, 0));
    corner.x += 1;
    corner.y -= 1;
    const Vec3& lookAt = camera.Position();
    upright.UnXform(corner, lookAt.z);
    const float reach = Vec2(corner.x - lookAt.x, corner.y - lookAt.y).Norm();
    const float k = std::max(reach, 0.0025f) * scroll_speed * dt;
    Vec2 f(lookAt.x - camera.Origin().x, lookAt.y - camera.Origin().y);
    // Looking straight down leaves almost no horizontal direction, and dividing by its length
    // would fail.
    if (f.Norm2() > 0.00001f)
        f /= f.Norm();
    else
        f = Vec2(1, 0);
    const float mx = float(motion.x);
    const float my = float(motion.y);
    // The x motion runs along f turned a quarter, the y motion against f: with f = (1, 0), motion
    // (1, 0) gives (0, k) and (0, 1) gives (-k, 0).
    return Vec2(k * (-mx * f.y - my * f.x), k * (mx * f.x - my * f.y));
}

void eCameraControl::ApplyAutolifting()
{
    if (!ClipMotion() || xApp::xInternal::cameraLiftAuto.Value() == 0)
        return;
    const float r = xApp::xInternal::cameraLiftRadius.Value();
    const Vec3 eye = xRender::cameraPerspective->Origin();
    // The half radius gives a hard floor, the full one the target that later Integrate calls work
    // with. With r = 10 and both depths 20, the floor is 25 and the target 30: an eye at 22 sets
    // the altitude to 25 at once, one at 27 leaves it alone.
    const float under = liftingVolume_.Depth(eye, r / 2) + r / 2;
    if (under > eye.z) {
        // Ground above the eye: lifted at once.
        altitude_.current = under;
        altitude_.velocity = 0;
    }
    altitude_.target = liftingVolume_.Depth(eye, r) + r;
    const Vec3& lookAt = Position();
    Position(Vec3(lookAt.x, lookAt.y, altitude_.current));
}

void eCameraControl::UpdateListener()
{
    const uint64_t now = eHRTimeImpl::Current();
    // A zero stamp lets the first call through; after that the listener is sent at most once per
    // 0.05 seconds.
    if (listenerStamp_ != 0 && int64_t(now - listenerStamp_) <= eHRTimeImpl::FromSecond(0.05f))
        return;
    listenerStamp_ = now;
    const xRender::eCamera& camera = *xRender::cameraPerspective;
    const float pitch = camera.ViewAngle();
    // The slope is 0.8 over a quarter turn, so at 45 degrees t is 0.1 + 0.4 = 0.5.
    float t = 0.1f + pitch * 0.5092958f;  // 0.1 level to 0.9 straight down
    if (pitch <= 0)
        t = 0.1f;
    else if (pitch >= 1.5707964f)
        t = 0.9f;
    const xRender::eCamera::eParameters& view = camera.Parameters();
    xAudio::xSound::eListener listener;
    listener.position = Vec3(view.Origin).DisplaceU(view.Target - view.Origin, t);
    listener.face = view.Direction;
    listener.up = view.Up;
    xScene::xSound::Listener(listener);
}

}  // namespace xSceneControl
