#pragma once
// Render targets: sprites whose surface other sprites are drawn into, with
// an optional depth surface. A target keeps its creation flags and builds
// its surfaces again after the device has been reset; one shared 512 x 512
// target serves temporary drawing.
//
//     auto* target = new xRender::eTarget;
//     target->Create({256, 128}, xRender::eTarget::T_COLOR |
//     xRender::eTarget::T_DEPTH); target->Clear(xColors::BLACK, 1.0f, 0);
//     icon->DrawTo(target, {0, 0});         // drawn around the target's axis
//     target->Draw(xRender::L_DIALOG, Vec3(40, 40, 0));
//     ReleaseReference(target);
#include <cstdint>

#include "base/color.h"
#include "base/event.h"
#include "base/point2.h"
#include "render/render_api.h"
#include "render/sprite/sprite.h"

namespace xRender {

class eSurface;

class RENDER_API eTarget : public xSprite::eSprite, public eEventable {
public:
    // Bits of the creation flags.
    enum : uint32_t {
        T_COLOR = 0x01,           // a colour surface
        T_DEPTH = 0x02,           // a depth surface
        T_STENCIL = 0x04,         // the depth surface has a stencil
        T_RENDER_SURFACE = 0x08,  // colour surface of type 8 instead of 4
        T_FLOAT = 0x10,           // single-channel float colour texture
        T_FILTERING = 0x20,       // texture filtering on
        T_BLENDED = 0x40,         // blended sprite
        T_DEPTH_SCREEN = 0x80,    // depth surface format flag 0x20
    };

    // An empty sprite listening for the device's reset (11016 before,
    // 11017 after).
    eTarget();
    // The sprite, the flags, the extra field and the depth surface (one
    // more reference for the copy); the copy listens too.
    eTarget(const eTarget& other);
    eTarget& operator=(const eTarget& other);
    ~eTarget() override;

    // The surfaces the flags ask for at the size; a float texture that the
    // device refuses falls back to a plain colour surface.
    void Create(ePoint2Generic<int> size, uint32_t flags);
    uint32_t CreationFlags() const { return flags_; }
    eSurface* DepthBuffer() const { return depth_; }
    // The target and its depth surface bound, then the frame cleared:
    // colour, depth with a depth surface, stencil when it has one.
    void Clear(const eRGBAColor& color, float z, uint32_t stencil);
    // Binds the target for drawing: the visible part of the frame as the
    // viewport, depth test and culling off, and into c9-c12 the transform
    // from pixels around the axis moved by point onto the viewport.
    void SetRenderTarget(const ePoint2Generic<int>& point);
    // 11016 lets go of the surfaces, 11017 makes the missing ones again at
    // the frame's size with the sprite flags kept.
    void HandleEvent(eEvent& event) override;

    // The shared 512 x 512 target (colour, depth, surface type 8,
    // filtering, blended), made on first use and kept until the library
    // shuts down. Not a reference for the caller.
    static eTarget* Common();

    uint32_t extra = 0;  // copied with the target; the library reads nothing of it

private:
    void Listen();
    void CopyTarget(const eTarget& other);
    void ReleaseDepth();

    uint32_t flags_ = 0;
    eSurface* depth_ = nullptr;
};

}  // namespace xRender
