#pragma once
// Halo views: glow sprites around a light source that show only while their
// centre can be seen from the camera, fading in and out. Each time the
// sprite is placed the halo asks whether its centre is visible (an
// occlusion query where the device has them, else a ray traced 15 times a
// second of quant time), eases its intensity towards the answer and scales
// the sprite by it; "use_direction" fades it as it turns away, and
// "constant_size" keeps its size on the screen and fades it past the
// screen's edges.
//
//     {view "halo" {sprite ...} {screen_occlusion_radius 2}}
#include <cstdint>

#include "scene/view/view_sprite.h"

namespace xRender::xOcclusion {
class eDetector;
}

class SCENE_API eHaloView : public eSpriteView {
public:
    static const eFlagId F_CONSTANT_SIZE;
    static const int static_type;

    // Hidden, with a detector of its own where culling is available.
    eHaloView();
    // Its own detector, intensity and timer: an instance shares nothing.
    eHaloView(const eHaloView& other);
    eHaloView& operator=(const eHaloView&) = delete;
    ~eHaloView() override;

    // The sprite view's copy, then billboard, the layer "halo" and the
    // source's occlusion radius.
    void MakeInstance(const eResource* source, unsigned long key) override;
    // "screen_occlusion_radius" (pixels), then the sprite view's keys; a
    // halo always faces the camera in the layer "halo".
    void LoadIt(xIo::xSdl::eReaderIterator& item) override;
    eResource* NewObject(unsigned long key) const override;
    const eViewRegInfo* IR_Info() const override;
    const char* IR_Id() const override;
    // The sprite view's type, as decals.

    // The sprite's matrix with its rotation replaced by the halo's factor;
    // false while the factor is below 1e-5.
    bool GetMatrix(Matrix34* m, Matrix34*& extra) const override;

    float Intensity() const { return intensity_; }
    float ScreenOcclusionRadius() const { return screenOcclusionRadius_; }
    // How many times the centre was traced (without occlusion queries).
    uint32_t Traces() const { return traces_; }
    // The visibility of a world point by a ray to the camera: 1 unless
    // something visible that stops bullets lies more than 0.002 along it.
    static float TracedVisibility(const Vec3& point);

private:
    // The answer for the centre, as the device or the trace gives it.
    float Target(const Vec3& position, const Vec3& centre) const;

    mutable float intensity_ = 0;
    mutable float target_ = 0;
    float screenOcclusionRadius_ = 1;
    // The quant time (milliseconds) of the next trace; traces start at the
    // first evaluation.
    mutable double nextTrace_ = 0;
    mutable bool tracing_ = false;
    mutable uint32_t traces_ = 0;
    xRender::xOcclusion::eDetector* detector_ = nullptr;
};
