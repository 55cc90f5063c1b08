#pragma once
// Sprites: textured rectangles of four vertices. A sprite shows one frame
// of its bitmap (or a whole surface) cut by a clip rectangle, placed
// around its axis (a pivot in pixels), coloured, animated through the
// bitmap's frames and through an FX animator, and drawn as a render
// primitive, on screen or in the world. Sprites are shared by reference;
// instances copy them.
//
//     eSprite* icon = new eSprite;
//     icon->Create(xIo::eResourceName("/icons/gate.mtl"), xRender::xSprite::eFormat{{1, 0x141}, 0x14});
//     icon->Draw(xRender::L_DIALOG, Vec3(40, 40, 0));
//     ReleaseReference(icon);
#include <cstdint>

#include "base/color.h"
#include "base/point2.h"
#include "geometry/box.h"
#include "geometry/matrix34.h"
#include "io/name.h"
#include "io/sdl_fwd.h"
#include "loombase/resource.h"
#include "render/context/operation_id.h"
#include "render/render_api.h"
#include "render/sprite/sprite_animator.h"
#include "render/sprite/sprite_timer.h"
#include "render/sprite/sprite_types.h"
#include "render/surface/surface_format.h"

namespace xRender {

class ePrimitive;
class eSurface;
class eTarget;

namespace xMaterial {
class eMaterial;
}

namespace xSprite {

class RENDER_API eSprite : public eResourceShared {
public:
    // Bits of Flags().
    enum : uint16_t {
        F_RENDER_TARGET = 0x0001,  // Create(size) makes a render target; never lit
        F_SURFACE_ALPHA = 0x0002,  // Create(size) makes an alpha surface
        F_REAL_TIME = 0x0004,      // runs on the high-resolution clock
        F_NO_TEXTURES = 0x0008,    // creation loads no textures; never kept
        F_HALF_PIXEL = 0x0010,     // drawn half a pixel up and left
        F_HALF_TEXEL = 0x0020,     // texture coordinates half a texel inwards
        F_WHOLE_SURFACE = 0x0040,  // the whole surface instead of the cut frame
        F_BILLBOARD = 0x0080,      // faces the perspective camera
        F_VERTEX_COLOR = 0x0100,   // material "vertex_color"; Create(size) makes no surface
        F_WORLD = 0x0200,          // 20 pixels per world unit
        F_LIT = 0x0400,            // takes lighting and fog
        F_BLENDED = 0x1000,        // CreateWithFlags blends instead of testing alpha
        F_VERTICES_VALID = 0x8000,
    };

    // Empty: no material, frame index -1.
    eSprite();
    // Copies everything; the copy holds its own references to the
    // material and the animator.
    eSprite(const eSprite& other);
    eSprite& operator=(const eSprite& other);
    ~eSprite() override;

    // A new material of its kind ("vertex_color" or "simple") set up for
    // sprites, alpha-tested or blended.
    void CreateWithFlags(uint16_t flags);
    // A new surface of the size in the format (none for vertex-colour
    // sprites), shown whole.
    void Create(ePoint2Generic<int> size, const eFormat& format);
    // From a material file (".mtl": its first identifier names the
    // material class, the rest is the material's block) or a bitmap name.
    // A missing ".mtl" file, or one that names no class, is an error.
    void Create(const xIo::eResourceName& name, const eFormat& format);
    // Takes the material (the caller's reference) and the animation of its
    // bitmap.
    void CreateWithMaterial(xMaterial::eMaterial* material);

    // An empty sprite; MakeInstance fills an instance from its source.
    eResource* NewObject(unsigned long key) const override;
    void MakeInstance(const eResource* source, unsigned long key) override;

    const eRect& Frame() const { return frame_; }
    // Shows that rectangle of the surface; the vertices are out of date.
    void Frame(const eRect& frame);
    int Width() const { return frame_.Width(); }
    int Height() const { return frame_.Height(); }
    ePoint2Generic<int> Size() const { return {Width(), Height()}; }
    const ePoint2Generic<int>& Axis() const { return axis_; }
    void Axis(const ePoint2Generic<int>& axis);
    // The axis in the middle of the frame.
    void CenterAxis();
    const eRect& ClipRect() const { return clip_; }
    void ClipRect(const eRect& clip);
    int FrameIndex() const { return frameIndex_; }
    void FrameIndex(int index);
    // The frames of texture 0's bitmap; 0 without one.
    int FrameCount() const;
    xMaterial::eMaterial* Material() const { return material_; }
    // Takes the material (the caller's reference) in place of the current one.
    void SetMaterial(xMaterial::eMaterial* material);
    // Texture 0's surface, or null.
    eSurface* Surface() const;
    const eTimer& Timer() const { return frameTimer_; }
    eTimer& Timer() { return frameTimer_; }
    uint16_t Flags() const { return flags_; }
    bool Enabled(uint16_t mask) const { return (flags_ & mask) != 0; }
    bool Disabled(uint16_t mask) const { return (flags_ & mask) == 0; }
    void Enable(uint16_t mask) { flags_ = uint16_t(flags_ | mask); }
    void Disable(uint16_t mask) { flags_ = uint16_t(flags_ & ~mask); }
    bool VerticesValid() const { return Enabled(F_VERTICES_VALID); }
    // The stored vertices, in strip order, for InitVertices to refill.
    eVertex* Vertices() { return vertices_; }
    // The alpha of the stored vertices (first vertex), or of all four.
    uint8_t Visibility() const { return vertices_[0].color.a; }
    void Visibility(uint8_t alpha);
    // The colour of the stored vertices (first vertex), or of all four;
    // the next rebuild starts from white again.
    const eRGBAColor& Highlight() const { return vertices_[0].color; }
    void Highlight(const eRGBAColor& color);
    // Blend mode above TEST.
    bool IsBlended() const;
    void Filtering(bool on);
    eFXAnimator* FXAnimator() const { return animator_; }
    // Holds the animator (or none) and enables the FX animation with it.
    void FXAnimator(eFXAnimator* animator);
    const eAnimation& FXAnimation() const { return fxAnimation_; }
    const eAnimation& FrameAnimation() const { return frameAnimation_; }
    eAnimation& FrameAnimation() { return frameAnimation_; }
    uint32_t Seed() const { return seed_; }
    // Either animation runs.
    bool Animating() const { return fxAnimation_.Running() || frameAnimation_.Running(); }
    // The two times of the sprite's animation in seconds, whose sum is
    // how long its current pass still runs once started: delay is where
    // the pass begins (0 for a fresh one, less by the part already
    // played), length the longest the pass lasts. Of the frame and FX
    // animations the one that ends later counts; false when neither is
    // enabled or its pass has no length.
    bool AnimationTimes(float& delay, float& length) const;
    // Loads the material's textures unless loaded and shows the frame
    // again, keeping the sprite's own axis.
    void LoadTextures();
    void UnloadTextures();
    // The "no origin" name every sprite answers.
    const xIo::eResourceName& Origin() const;

    // Start, stop and reset (eAnimation bits) of the enabled animations; a
    // reset draws a new seed and shows the first frame (the last when
    // reversed).
    void ApplyAnimation(uint32_t bits);
    // The frame for the frame timer at currentTime of a run started at
    // start; false without a bitmap or once the timer expired.
    bool GetFrameIndex(int& index, eTick start) const;
    // Follows the running frame animation; stops it when its timer expires.
    void UpdateFrameIndex();
    // Rebuilds vertices for the FX animation at its start with the seed
    // (timer: the animator's own when null); they become valid.
    void InitVertices(eTick start, uint32_t seed, eVertex* vertices, const eTimer* timer);
    // The four vertices, rebuilt when out of date or animated, moved by
    // extra or (without one, for F_HALF_PIXEL) by half a pixel.
    void UpdateVertices(eVertex* out, const Matrix34* extra);
    // Scales ("scale" 7, "scalex" 8, "scaley" 9) or turns ("turn" 11, in
    // degrees) the stored positions; "BlockParam for required channel not
    // implemented" for another channel.
    void BlockParam(int channel, float value);
    // The box of the four positions (through the camera's unpitch matrix
    // for camera-facing sprites).
    void GetBound(xGeometry::eBox3& box);

    // Fills the primitive for the layer and placement.
    void PrepareOperation(ePrimitive& primitive, eLayerId layer, const Matrix34& world);
    // One primitive in the layer from the sprite mesh pool; nothing when
    // the pool has no room.
    void Draw(eLayerId layer, const Matrix34& world, const Matrix34* extra, uint32_t primitiveFlags);
    void Draw(eLayerId layer, const Vec3& point);
    // Into the target at the point (around the target's axis): rendered
    // when the target is a render target of a drawable surface (type 4 or
    // 8) and this sprite's surface a texture (type 1, 2 or 4), its pixels
    // copied otherwise.
    void DrawTo(eSprite* target, const ePoint2Generic<int>& point);
    // The current frame drawn into the bound target with the material's
    // passes.
    void RenderTo(eTarget* target, const ePoint2Generic<int>& point);
    // The visible part copied so that this axis lands on the target's
    // axis moved by the point, cut to the target's frame.
    void CopyTo(eSprite* target, const ePoint2Generic<int>& point);
    // Clears the frame on texture 0's surface with the colour.
    void Clear(const eRGBAColor& color);

protected:
    // The frame and axis of the frame index; the clip rectangle follows.
    virtual void OnFrameIndex();
    virtual void OnClipRect();
    virtual void OnAxis();

private:
    void Invalidate() { Disable(F_VERTICES_VALID); }
    void Copy(const eSprite& other);
    void NewSeed();

    eRect frame_;
    ePoint2Generic<int> axis_{0, 0};
    eRect clip_;
    xMaterial::eMaterial* material_ = nullptr;
    eVertex vertices_[4];
    eAnimation fxAnimation_;
    eFXAnimator* animator_ = nullptr;
    uint32_t seed_ = 0;
    eAnimation frameAnimation_;
    int16_t frameIndex_ = -1;
    eTimer frameTimer_;
    uint16_t flags_ = 0;
};

// A 1 x 1 vertex-colour sprite that fills with its colour.
RENDER_API eSprite* CreateColorFill();
// A new sprite from a description: an optional bitmap name, then
// "material" blocks and FX animator entries.
RENDER_API eSprite* Load(xIo::xSdl::eReader& reader, uint16_t flags);

}  // namespace xSprite
}  // namespace xRender
