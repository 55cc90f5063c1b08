#pragma once
// The light view: a local point or spot light on a bone (a torch, a
// window, a lantern). It draws nothing; while it is animated it sits in the
// scene's active lights, which update its render light every quant: colour
// and radius scale from its animator, place from the bone, pulses that
// restart it now and then. A spot that shines straight into the camera
// blinds the viewer.
//
//     {light {type spot} {radius 40} {angle 30} {pulseperiod 2 0.5}
//            {animator {timer {duration 1}} {visibility {peak {min 0} {max 255}}}}}
//     view->Animation(5);   // restarted and in the scene's active lights
//     view->Animation(2);   // out again
//     xView::blindHook = [](const eRGBAColor& c) { ... };   // the blind effect
#include <cstdint>
#include <memory>

#include "base/color.h"
#include "geometry/bounding_object.h"
#include "geometry/vec3.h"
#include "loombase/random_parameter.h"
#include "render/light/light_local.h"
#include "render/sprite/sprite_timer.h"
#include "scene/view/view.h"

namespace xRender::xSprite {
class eFXAnimator;
}

namespace xView {

// Receives the colour of a blinding light: the environment's blind effect
// takes it once the scene has one; null drops it.
using eBlindHook = void (*)(const eRGBAColor& color);
SCENE_API extern eBlindHook blindHook;

}  // namespace xView

class SCENE_API eLightView : public eView {
public:
    enum eLightType : int32_t { LT_POINT = 0, LT_SPOT = 1 };

    static const int static_type;

    eLightView();
    eLightView(const eLightView&) = delete;
    eLightView& operator=(const eLightView&) = delete;
    // Out of the active lights first.
    ~eLightView() override;

    // One item of the block (the key table), then the base's; the opening
    // mark makes a new empty animator, the closing one checks a spot's
    // angles and radii.
    void LoadIt(xIo::xSdl::eReaderIterator& item) override;
    // The base's copy, then the light's parameters and the template's
    // animator; the random phase drawn from the standard generator.
    void MakeInstance(const eResource* source, unsigned long key) override;
    eResource* NewObject(unsigned long key) const override;
    const eViewRegInfo* IR_Info() const override;
    const char* IR_Id() const override;
    int Type() const override { return static_type; }
    // The base's bits, then: 4 restarts an animator's animation; 1 enters
    // the active lights (and starts it), 2 leaves them (and stops it).
    void Animation(int bits) override;

    // Enters (true) or leaves (false) the scene's active lights; a request
    // that matches the state changes nothing.
    void Activate(bool on);

    // One quant's update (pulse, colour, place, culling); whether the light
    // is visible now. A light without a bone is not.
    bool Update();
    // With the bone's world matrix: a spot whose bone lies inside the
    // perspective camera's frustum, nearer to the eye than the light's
    // radius, and whose X axis points back at the eye within 0.01 in dot
    // product hands its diffuse colour scaled by (dot + 0.99) × -400 to the
    // blind hook.
    void BlindTest(const Matrix34& boneWorld) const;

    int32_t LightType() const { return type_; }
    void LightType(int32_t type) { type_ = type; }
    int32_t Priority() const { return priority_; }
    bool EffectOnGround() const { return effectOnGround_; }
    const eRandomParameter& PulsePeriod() const { return pulsePeriod_; }
    float Intensity() const { return intensity_; }
    float Radius0() const { return radius0_; }
    float Radius() const { return radius_; }
    void Radius(float radius) { radius_ = radius; }
    // Full cone angles in radians.
    float Angle0() const { return angle0_; }
    float Angle() const { return angle_; }
    const Vec3& Offset() const { return offset_; }
    uint32_t Phase() const { return phase_; }
    uint32_t NextPulse() const { return nextPulse_; }
    const xRender::xSprite::eAnimation& AnimationClock() const { return animation_; }
    const xRender::xSprite::eFXAnimator* Animator() const { return animator_; }
    // The render light; its index is the slot in the active lights, -1
    // outside them.
    xRender::xLight::eLight& Light() { return light_; }
    const xRender::xLight::eLight& Light() const { return light_; }
    xRender::xLight::eDesc& Desc() { return light_.desc; }
    const xRender::xLight::eDesc& Desc() const { return light_.desc; }

protected:
    void LoadLocal(xIo::xSdl::eReaderIterator& item);
    void MakeInstanceLocal(const eLightView* source, unsigned long key);

private:
    // The block's end: a spot's angle above angle0, radius above radius0.
    void CheckSpot() const;
    // Pulses when the time has come: a new phase, restart, next time.
    void Pulse(uint32_t now);
    // A new random phase from the standard generator, with an animator.
    void DrawPhase();
    // Colour and radius scale from the animator at the phase tau.
    float Colour(float tau);
    // The bounding sphere or cone box at the light; whether it meets the
    // perspective camera's frustum.
    bool Cull();

    int32_t type_ = LT_POINT;
    int32_t priority_ = 0;
    bool effectOnGround_ = false;
    eRandomParameter pulsePeriod_;
    float intensity_ = 1.0f;
    float radius0_ = 0;
    float radius_ = 1.0f;
    float angle0_ = 0;
    float angle_ = 0;
    xRender::xSprite::eAnimation animation_;
    xRender::xSprite::eFXAnimator* animator_ = nullptr;
    uint32_t phase_ = 0;
    Vec3 offset_{0, 0, 0};
    uint32_t nextPulse_ = 0;
    std::unique_ptr<xGeometry::eBoundingObject> bound_;
    xRender::xLight::eLight light_;
};
