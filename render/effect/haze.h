#pragma once
// Haze: the distance fog between a start and an end distance that grow
// with the camera's distance from its look-at point, and the boundary haze
// that fades the edges of the playable world rectangle.
//
//     xRender::haze.MinStart(300);
//     xRender::haze.MinEnd(900);
//     xRender::haze.Enable(true);
//     xRender::haze.Update();   // once a frame, from the scene's paint
//     xRender::haze.On(primitive);   // before a primitive is drawn
#include "base/color.h"
#include "geometry/vec4.h"
#include "render/render_api.h"

namespace xRender {

class ePrimitive;
namespace xInternal {
class eRunTapes;
}

class RENDER_API eHaze {
public:
    eHaze();
    eHaze(const eHaze&) = default;
    eHaze& operator=(const eHaze&) = default;
    virtual ~eHaze() = default;

    float Start() const { return start_; }
    float End() const { return end_; }
    float ZEnd() const { return zEnd_; }
    float MinStart() const { return minStart_; }
    float MinEnd() const { return minEnd_; }
    // Store a changed value (exact comparison) and recompute through
    // OnMinStart / OnMinEnd.
    void MinStart(float distance);
    void MinEnd(float distance);
    eRGBAColor Color() const { return color_; }
    void Color(eRGBAColor color) { color_ = color; }
    bool Enable() const { return enabled_; }
    void Enable(bool enable) { enabled_ = enable; }
    // The world rectangle {min x, min y, max x, max y} of the boundary haze.
    const Vec4& Boundary() const { return boundary_; }
    void Boundary(const Vec4& rectangle) { boundary_ = rectangle; }
    float BoundaryWidth() const { return boundaryWidth_; }
    void BoundaryWidth(float width) { boundaryWidth_ = width; }
    // Enabled and switched on for the drawing under way.
    bool On() const { return enabled_ && on_; }
    bool EnableBoundary() const { return boundaryEnabled_; }
    // Wanted and allowed ("r_hazeBoundary").
    void EnableBoundary(bool enable);
    // The distances for the perspective camera's distance now: both grow
    // by what that distance exceeds 100.
    void Update();

    // Switches the fog for the primitive about to be drawn: on while
    // enabled with end > start >= 0, loading the parameters (vertex c4) and
    // the colour, black for additive blends (ADD, MOD2X) so that they fade
    // to nothing. Below shader model 3.0 the device's own fog follows.
    void On(const ePrimitive& primitive);
    // The fog off for what is drawn next.
    void Off();
    // (1 / (end − start), end, boundary width, 0).
    Vec4 GetParameters(const ePrimitive& primitive) const;
    // The fog colour: pixel c11 as four floats of 0..1, or the device's
    // fog colour below shader model 3.0.
    void ApplyColor(eRGBAColor color) const;

protected:
    // Keep min end above min start, then start := min start.
    virtual void OnMinStart();
    // Keep min start below min end, then end := min end.
    virtual void OnMinEnd();

private:
    // A run change made from a tape sets the switch On or Off left.
    friend class xInternal::eRunTapes;

    float start_ = 2000;
    float end_ = 4200;
    float minStart_ = 0;
    float minEnd_ = 0;
    float zEnd_ = 0;
    eRGBAColor color_{180, 190, 210, 255};
    Vec4 boundary_{0, 0, 0, 0};
    float boundaryWidth_ = 500;
    bool enabled_ = false;
    bool on_ = false;
    bool boundaryEnabled_ = true;
};

// The scene's haze.
RENDER_API extern eHaze haze;

}  // namespace xRender
