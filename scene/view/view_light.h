#pragma once
// The light view: a local point or spot light on a bone (a torch, a
// window). It draws nothing; a spot that shines straight into the camera
// blinds the viewer.
//
//     {light {type spot} {radius 40} {angle 30}}
//     xView::blindHook = [](const eRGBAColor& c) { ... };   // the blind effect
#include <cstdint>

#include "base/color.h"
#include "geometry/vec3.h"
#include "render/light/light.h"
#include "scene/view/view.h"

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
    eLightView(const eLightView&) = default;
    eLightView& operator=(const eLightView&) = default;
    ~eLightView() override;

    // Reads "type", "offset", "intensity", "radius", "priority" and
    // "effectonground", then the base's items.
    void LoadIt(xIo::xSdl::eReaderIterator& item) override;
    // The base's copy, then the light's parameters.
    void MakeInstance(const eResource* source, unsigned long key) override;
    eResource* NewObject(unsigned long key) const override;
    const eViewRegInfo* IR_Info() const override;
    const char* IR_Id() const override;
    int Type() const override { return static_type; }

    int32_t LightType() const { return type_; }
    void LightType(int32_t type) { type_ = type; }
    float Radius() const { return radius_; }
    void Radius(float radius) { radius_ = radius; }
    const Vec3& Offset() const { return offset_; }
    // The render light's description (colour, position, direction).
    xRender::xLight::eDesc& Desc() { return desc_; }
    const xRender::xLight::eDesc& Desc() const { return desc_; }

    // With the bone's world matrix: a spot whose bone lies inside the
    // perspective camera's frustum, nearer to the eye than the radius, and
    // whose X axis points back at the eye within 0.01 in dot product hands
    // its diffuse colour scaled by (dot + 0.99) × -400 to the blind hook.
    void BlindTest(const Matrix34& boneWorld) const;

protected:
    void LoadLocal(xIo::xSdl::eReaderIterator& item);
    void MakeInstanceLocal(const eLightView* source, unsigned long key);

private:
    int32_t type_ = LT_POINT;
    int32_t priority_ = 0;
    bool effectOnGround_ = false;
    float intensity_ = 1.0f;
    float radius0_ = 0;
    float radius_ = 1.0f;
    float angle0_ = 0;
    float angle_ = 0;
    Vec3 offset_{0, 0, 0};
    xRender::xLight::eDesc desc_;
};
