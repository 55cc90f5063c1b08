// The camera shaker: effects, the per-quant offset and roll, and their
// application to the perspective camera.
#include "app/camera_shaker.h"

#include <algorithm>

#include "app/internal/app_settings.h"
#include "loombase/quant.h"
#include "loombase/randomizer.h"
#include "render/context/camera.h"
#include "scene/scene/scene_quant_control.h"

namespace xSceneControl {
namespace {

// π/3600: at most 0.05 degrees of roll per unit of amplitude.
constexpr float kRollPerAmplitude = 0.00087266f;
constexpr float kMaxIntensity = 1.5f;

// One draw in [0, 1).
float UnitDraw() { return float(xRnd::randomizer->Next()) * (1.f / 16777216.f); }
// One draw in (−1, 1).
float SignedDraw() { return (float(xRnd::randomizer->Next()) - 8388608.f + 0.5f) * (1.f / 8388608.f); }

// A copy of the generator in force stands in for it while this object
// lives, so draws made meanwhile leave the shared sequence where it was.
class ePrivateDraws {
public:
    ePrivateDraws() : shared_(xRnd::randomizer), own_(*xRnd::randomizer) { xRnd::randomizer = &own_; }
    ~ePrivateDraws() { xRnd::randomizer = shared_; }
    ePrivateDraws(const ePrivateDraws&) = delete;
    ePrivateDraws& operator=(const ePrivateDraws&) = delete;

private:
    xRnd::eRandomizer* shared_;
    xRnd::eRandomizer own_;
};

bool Paused()
{
    const xScene::eQuantControl* control = xScene::eQuantControl::Get();
    return control && control->Paused();
}

}  // namespace

eCameraShaker::eCameraShaker()
{
    SetHandler(EVENT_SCENE_CREATED);
    SetHandler(EVENT_SCENE_DESTROYED);
    SetHandler(EVENT_SCENE_QUANT);
}

eCameraShaker::eCameraShaker(const eCameraShaker& other) : eCameraShaker() { *this = other; }

eCameraShaker& eCameraShaker::operator=(const eCameraShaker& other)
{
    offset_ = other.offset_;
    intensity_ = other.intensity_;
    endTime_ = other.endTime_;
    duration_ = other.duration_;
    roll_ = other.roll_;
    return *this;
}

eCameraShaker::~eCameraShaker() = default;

void eCameraShaker::HandleEvent(eEvent& event)
{
    switch (uint32_t(event)) {
    case EVENT_SCENE_CREATED:
    case EVENT_SCENE_DESTROYED:
        Clear();
        break;
    case EVENT_SCENE_QUANT:
        Calculate();
        break;
    default:
        break;
    }
}

void eCameraShaker::Effect(const Vec3& source, float strength)
{
    // Taken before any test, so that every participant draws alike whatever
    // its camera sees and whatever its "cam_shake".
    const float r = UnitDraw();
    if (xApp::xInternal::cameraShake.Value() == 0)
        return;
    const xRender::eCamera& camera = *xRender::cameraPerspective;
    const Vec3 screen = camera.XFormMatrix().Xform(source);
    if (!(screen.x >= -1 && screen.x <= 1 && screen.y >= -1 && screen.y <= 1 && screen.z >= 0 && screen.z <= 1))
        return;
    const float distance = (source - camera.Origin()).Norm();
    if (distance > 100 || (strength < 3 && distance > 15))
        return;
    duration_ = 0.7f + 0.3f * r;
    // 0 reads as idle: a shake whose end wraps to 0 ends a millisecond later.
    endTime_ = eQuantImpl::current + uint32_t(int32_t(duration_ * 1000));
    if (endTime_ == 0)
        endTime_ = 1;
    intensity_ = std::min(intensity_ + 3 * strength, kMaxIntensity);
}

void eCameraShaker::Calculate()
{
    if (endTime_ == 0)
        return;
    // The quant clock wraps: the end is reached once the signed distance to
    // it is no longer positive.
    const int32_t remainingMs = int32_t(endTime_ - eQuantImpl::current);
    if (remainingMs <= 0) {
        Clear();
        return;
    }
    const ePrivateDraws privateDraws;
    const float s1 = SignedDraw();
    const float s2 = SignedDraw();
    const float s3 = SignedDraw();
    offset_.Set(s3, s2, s1);
    const float remaining = float(remainingMs) * 0.001f;
    const float fraction = (duration_ - remaining) / duration_;
    const float amplitude = intensity_ * (1 - fraction);
    offset_.Unify(amplitude * UnitDraw());
    roll_ = amplitude * SignedDraw() * kRollPerAmplitude;
}

void eCameraShaker::Apply(const Vec3& lookAt) const
{
    xRender::eCamera& camera = *xRender::cameraPerspective;
    if (Paused()) {
        camera.Position(lookAt);
        return;
    }
    camera.Position(lookAt + offset_);
    // A copy: SetView rebuilds the camera whose eye it reads.
    const Vec3 eye = camera.Origin();
    const Vec3 target = camera.Position();
    camera.SetView(eye, target, roll_, true);
}

void eCameraShaker::Clear()
{
    offset_.Set(0, 0, 0);
    intensity_ = 0;
    endTime_ = 0;
    duration_ = 0;
    roll_ = 0;
}

}  // namespace xSceneControl
