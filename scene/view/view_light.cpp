// The light view: its copy, its animation bits, its place in the scene's
// active lights and the update that each quant makes of it.
#include "scene/view/view_light.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "loombase/quant.h"
#include "loombase/randomizer.h"
#include "render/context/camera.h"
#include "geometry/construct.h"
#include "geometry/frustum.h"
#include "render/sprite/sprite_animator.h"
#include "scene/bone/bone.h"
#include "scene/bone/bone_skeleton.h"
#include "scene/entity/internal/entity_physics_vec.h"
#include "scene/env/env_parameter_light.h"
#include "scene/scene/scene_fog.h"
#include "scene/view/internal/view_light_cone.h"
#include "scene/view/view_active_lights.h"

namespace {

using xRender::xSprite::eAnimation;

// A channel value's low byte, as an integer conversion gives it; values
// no integer holds (and NaN) give 0.
uint8_t LowByte(float value)
{
    // Written as a negated test because NaN fails every comparison and so ends up here too.
    if (!(std::fabs(value) < 2147483648.0f))
        return 0;
    // Going through a wide integer makes the wrap well defined: 300 gives 44 and -1 gives 255.
    return static_cast<uint8_t>(static_cast<int64_t>(value));
}

uint8_t ToByte(float x) { return static_cast<uint8_t>(std::clamp(x * 255.0f, 0.0f, 255.0f)); }

// Milliseconds of an interval in seconds, truncated; kept within a day
// either way, so that the sum with the quant clock stays defined.
int64_t Milliseconds(float seconds)
{
    const float ms = seconds * 1000.0f;
    constexpr float kDay = 86400000.0f;
    // The self-comparison is false only for NaN, which counts as no interval; 1.5 seconds gives
    // 1500.
    return ms == ms ? static_cast<int64_t>(std::clamp(ms, -kDay, kDay)) : 0;
}

}  // namespace

eLightView::eLightView() = default;

eLightView::~eLightView()
{
    // The active list holds a pointer to light_, so the light must leave it before its memory
    // goes.
    Activate(false);
    ReleaseReference(animator_);
}

eResource* eLightView::NewObject(unsigned long) const { return new eLightView; }

void eLightView::MakeInstance(const eResource* source, unsigned long key)
{
    eView::MakeInstanceLocal(static_cast<const eView*>(source), key);
    MakeInstanceLocal(static_cast<const eLightView*>(source), key);
}

// Copies the settings only. The pulse time, the bound and the place in the active list stay this
// view's own.
void eLightView::MakeInstanceLocal(const eLightView* source, unsigned long)
{
    type_ = source->type_;
    priority_ = source->priority_;
    effectOnGround_ = source->effectOnGround_;
    pulsePeriod_ = source->pulsePeriod_;
    intensity_ = source->intensity_;
    radius0_ = source->radius0_;
    radius_ = source->radius_;
    angle0_ = source->angle0_;
    angle_ = source->angle_;
    animation_ = source->animation_;
    offset_ = source->offset_;
    // The new reference is taken before the old one is dropped, so an animator shared by both
    // views cannot reach zero in between.
    if (source->animator_)
        source->animator_->AddReference();
    ReleaseReference(animator_);
    animator_ = source->animator_;
    // Has to follow the animator's assignment, as no phase is drawn without one.
    DrawPhase();
    light_.ground = effectOnGround_;
    light_.priority = priority_;
}

void eLightView::DrawPhase()
{
    if (!animator_)
        return;
    // Installs the standard generator for the length of this scope. The number drawn seeds the
    // animator's random channels in every Update until the next draw.
    const xRnd::eInstalled standard(xRnd::std);
    phase_ = xRnd::randomizer->Next();
}

// Bit 4 resets, bit 1 starts and bit 2 stops, handled in that order, so 5 restarts from the
// beginning.
void eLightView::Animation(int bits)
{
    eView::Animation(bits);
    const bool animated = animation_.Enabled();
    if ((bits & 4) && animated)
        animation_.Apply(eAnimation::RESET, false);
    if ((bits & 1) && Animating()) {
        Activate(true);
        if (animated)
            animation_.Apply(eAnimation::START, false);
    }
    if (bits & 2) {
        Activate(false);
        if (animated)
            animation_.Apply(eAnimation::STOP, false);
    }
}

void eLightView::Activate(bool on)
{
    if (on == light_.Active())
        return;
    if (on) {
        if (xView::eActiveLights* lights = xView::eActiveLights::Get())
            lights->Enter(this);
        return;
    }
    xView::eActiveLights* lights = xView::eActiveLights::SE_Find();
    // An index of -1 turns into a huge size and fails the range test. The pointer comparison then
    // makes sure that the record is this light's and not another's.
    if (lights && size_t(light_.index) < lights->Size() && (*lights)[uint32_t(light_.index)].light == &light_)
        lights->Leave(&(*lights)[uint32_t(light_.index)]);
    // Cleared even when no list was found, so the light never keeps a stale place.
    light_.index = -1;
}

void eLightView::Pulse(uint32_t now)
{
    // A zero centre turns pulsing off, while a zero nextPulse_ means that the first pulse is due
    // at once.
    if (pulsePeriod_.centre == 0 || (nextPulse_ != 0 && now < nextPulse_))
        return;
    nextPulse_ = 0;
    DrawPhase();
    Animation(5);
    const float interval = pulsePeriod_.Value(*xRnd::randomizer);
    // At time 10000 a drawn interval of 1.5 seconds sets the next pulse to 11500.
    nextPulse_ = uint32_t(int64_t(now) + Milliseconds(interval));
}

float eLightView::Colour(float tau)
{
    using namespace xRender::xSprite;
    // Every channel an animator may have, so that none is written outside.
    float values[FX_CHANNEL_COUNT] = {};
    // These defaults stand for any channel the animator does not write; without an animator the
    // light is white at full visibility and scale 1.
    const eRGBAColor own = animator_ ? animator_->Highlight() : xColors::WHITE;
    values[FX_REDLIGHT] = own.r;
    values[FX_GREENLIGHT] = own.g;
    values[FX_BLUELIGHT] = own.b;
    values[FX_VISIBILITY] = 255;
    values[FX_SCALE] = 1;
    if (animator_)
        animator_->GetChannelValues(tau, values);
    // The factor is 1/512, so full visibility gives about 0.498: white 255 becomes 127 and a
    // diffuse of 0.498. BlindTest works from these reduced values.
    const float k = values[FX_VISIBILITY] * 0.001953125f;
    float* diffuse = light_.desc.diffuse;
    for (int c = 0; c < 3; ++c)
        diffuse[c] = LowByte(LowByte(values[FX_REDLIGHT + c]) * k) / 255.0f;
    diffuse[3] = 1;
    std::fill(std::begin(light_.desc.ambient), std::end(light_.desc.ambient), 0.0f);
    std::fill(std::begin(light_.desc.specular), std::end(light_.desc.specular), 0.0f);
    return values[FX_SCALE];
}

// Returns whether the light counts for this quant: it needs a bone, a running animation, a place
// in view and an owner the user can see.
bool eLightView::Update()
{
    xBone::eBone* bone = Bone();
    if (!bone)
        return false;
    // Must come before the seeding below, as a pulse may draw a new phase_, and its interval comes
    // from the generator installed outside.
    Pulse(eQuantImpl::current);
    // The animator's random channels draw from the light's own sequence.
    const xRnd::eSeeded own(phase_);
    xRender::xSprite::eTimer::currentTime = xRender::xSprite::CurrentTime(false);
    float tau = 1;
    if (animator_ && animator_->Timer().HasLength() && !animator_->Timer().Tau(animation_.start, tau)) {
        // A finished light without a pulse is stopped and leaves the active list; a pulsing one
        // stays in it, dark, to be updated until its next pulse.
        if (pulsePeriod_.centre == 0)
            Animation(2);
        return false;
    }
    const float scale = Colour(tau);

    const Matrix34& world = bone->MatrixWorld();
    xRender::xLight::eDesc& desc = light_.desc;
    // The offset is added in world axes, so turning the bone does not swing it round.
    desc.position = world.Position() + offset_;
    desc.direction = world.AxisX();
    desc.type = type_ == LT_SPOT ? xRender::xLight::LT_SPOT : xRender::xLight::LT_POINT;
    desc.radius0 = radius0_ * scale;
    desc.radius = radius_ * scale;
    desc.intensity = xScene::xEnvironment::LocalLightIntensity() * intensity_;
    if (type_ == LT_SPOT) {
        desc.angle0 = angle0_;
        desc.angle = angle_;
    }
    light_.radiusSquared = desc.radius * desc.radius;
    // Called before the visibility test, so the bound and the camera distance are refreshed even
    // for a light whose owner is hidden.
    const bool inView = Cull();
    return inView && xScene::VisibleByUser(xBone::Owner(bone));
}

bool eLightView::Cull()
{
    using xGeometry::eBoundingTemplate;
    const xRender::eCamera* camera = xRender::cameraPerspective;
    const Vec3& p = light_.desc.position;
    const float r = light_.desc.radius;
    xGeometry::eSphere3 around;
    bool inView;
    if (type_ == LT_SPOT) {
        // Made once, of the kind that type_ asks for. The unchecked casts here rely on type_
        // staying the same from then on.
        if (!bound_)
            bound_ = std::make_unique<eBoundingTemplate<xGeometry::eBox3>>();
        auto& box = static_cast<eBoundingTemplate<xGeometry::eBox3>&>(*bound_);
        // angle_ is the full opening, so a cone of 90 degrees passes 45.
        static_cast<xGeometry::eBox3&>(box) = xView::xInternal::ConeBox(p, light_.desc.direction, r, angle_ * 0.5f);
        xGeometry::Construct(&around, static_cast<const xGeometry::eBox3&>(box));
        inView = camera && xGeometry::Intersecting(camera->Frustum(), static_cast<const xGeometry::eBox3&>(box));
    } else {
        if (!bound_)
            bound_ = std::make_unique<eBoundingTemplate<xGeometry::eSphere3>>();
        auto& sphere = static_cast<eBoundingTemplate<xGeometry::eSphere3>&>(*bound_);
        sphere.center = p;
        sphere.radius = r;
        around = sphere;
        inView = camera && xGeometry::Intersecting(camera->Frustum(), static_cast<const xGeometry::eSphere3&>(sphere));
    }
    // With no camera the distance keeps its former value and the light counts as out of view.
    if (camera)
        light_.cameraDistanceSquared = (camera->Position() - around.center).Norm2();
    return inView;
}

void eLightView::BlindTest(const Matrix34& boneWorld) const
{
    const xRender::eCamera* camera = xRender::cameraPerspective;
    if (type_ != LT_SPOT || !camera || !xView::blindHook)
        return;
    const Vec3 bone = boneWorld.Position();
    if (!xRender::PointInCamera(bone))
        return;
    const Vec3 d = bone - camera->Origin();
    // A bone at the eye has no direction, so straight up and distance 0 stand in and nothing is
    // divided by zero.
    Vec3 u = Vec3::K;
    float n = 0;
    if (d.Norm2() > 1e-10f) {
        n = d.Norm();
        u = d / n;
    }
    if (!(n < light_.desc.radius))
        return;
    const float c = Physics::xInternal::Dot(u, boneWorld.AxisX());
    // Only a beam pointing almost straight at the eye passes: the cosine must be within 0.01 of
    // -1, about 8 degrees.
    if (std::fabs(c + 1) > 0.01f)
        return;
    // Rises from 0 at a cosine of -0.99 to 4 at -1. Head-on, a diffuse of 0.498 gives 1.99, which
    // ToByte clamps to 255.
    const float f = (c + 0.99f) * -400.0f;
    const float* diffuse = light_.desc.diffuse;
    xView::blindHook(eRGBAColor(ToByte(diffuse[0] * f), ToByte(diffuse[1] * f), ToByte(diffuse[2] * f), 255));
}
