#pragma once
// Bitmaps: the render library's picture resources, found by name. A bitmap
// is an ordered list of frames, each an image file placed in a rectangle
// of one shared surface, with animation timing and a few drawing settings
// read from its description; the surface is made on the first LoadImageA
// (or by a group's atlas), and texture slots and sprites share it by
// reference.
//
//     xRender::xBitmap::eBitmap* fire = xRender::xBitmap::Get("/fx/fire", true);
//     fire->LoadImageA({xRender::ST_MANAGED_TEXTURE, xRender::SF_ALPHA}, true);
//     int frame = fire->GetFrameIndexByTime(0.2f);
//     ReleaseReference(fire);
#include <cstdint>
#include <memory>
#include <vector>

#include "base/point2.h"
#include "io/name.h"
#include "loombase/rect_allocator.h"
#include "loombase/resource.h"
#include "render/render_api.h"
#include "render/surface/surface_format.h"

namespace xRender {

class eSurface;

namespace xBitmap {

class eImage;

// A frame: its duration, its place in the surface and its image file.
struct eFrame {
    float duration = 0;  // seconds
    eRect rect;
    xIo::eResourceName image;
};

class RENDER_API eBitmap : public eResourceShared {
public:
    // Flags: the blend mode in the low 4 bits, then the settings.
    static constexpr uint16_t kBlendMask = 0x000F;
    static constexpr uint16_t kCursor = 0x0010;
    static constexpr uint16_t kNoCompression = 0x0020;
    static constexpr uint16_t kPlay = 0x0040;
    static constexpr uint16_t kReverse = 0x0080;
    static constexpr uint16_t kLoop = 0x0100;
    static constexpr uint16_t kPingPong = 0x0200;
    static constexpr uint16_t kAsyncStart = 0x0400;
    // The cache's checker and every bitmap shown in place of a missing one.
    static constexpr uint16_t kChecker = 0x0800;
    // Part of a group's common texture: its surface is the group's atlas.
    static constexpr uint16_t kCommon = 0x1000;
    // Set by materials that want the bitmap loaded; cleared by LoadImageA.
    static constexpr uint16_t kLoadRequest = 0x2000;

    explicit eBitmap(const xIo::eResourceName& name);
    // A reference bitmap: no name; the flags, axis, duration, frames and
    // surface of the one referred to, whose reference passes to it.
    explicit eBitmap(eBitmap* referenced);
    ~eBitmap() override;
    eBitmap(const eBitmap&) = delete;
    eBitmap& operator=(const eBitmap&) = delete;

    const xIo::eResourceName& Name() const { return name_; }
    // Always "no origin".
    const xIo::eResourceName& Origin() const;
    uint16_t Flags() const { return flags_; }
    void Flags(uint16_t flags) { flags_ = flags; }
    const ePoint2Generic<int>& Axis() const { return axis_; }
    const std::vector<eFrame>& Frames() const { return frames_; }
    std::vector<eFrame>& Frames() { return frames_; }
    float AnimationDuration() const { return duration_; }
    eBitmap* Referenced() const { return referenced_; }
    // The first frame whose running sum of durations reaches the time;
    // past the end the last one; -1 without frames.
    int GetFrameIndexByTime(float time) const;
    int GetFrameIndexByTau(float tau) const { return GetFrameIndexByTime(tau * duration_); }

    // One item of a description: "axis", "cursor", "nocompression",
    // "blend", "animation", "frame"; others are skipped.
    void LoadIt(xIo::xSdl::eReaderIterator& item) override;
    void LoadLocal(xIo::xSdl::eReaderIterator& item);

    // Makes the surface in the format when there is none (a reference
    // bitmap loads the one it refers to); with close, the images are closed
    // afterwards.
    void LoadImageA(const eSurfaceFormat& format, bool close);
    // One open image a frame (null for one refused), in frame order; a
    // frame name without a leading "/" lies in the bitmap's folder.
    void OpenImages();
    void CloseImages();
    const std::vector<std::unique_ptr<eImage>>& Images() const { return images_; }

    // The surface the pictures are on; null until one was made.
    eSurface* Surface() const { return surface_; }
    // Holds the surface (one more reference) instead of the current one,
    // in the format given.
    void SetSurface(eSurface* surface, const eSurfaceFormat& format);
    // The format of the surface last made; type ST_NONE before.
    const eSurfaceFormat& SurfaceFormat() const { return format_; }
    void SurfaceFormat(const eSurfaceFormat& format) { format_ = format; }
    // Drops the surface reference and forgets the surface.
    void ReleaseSurface();
    // Draws the pictures again, in the format of the surface last made, into
    // the surface object the bitmap holds, so that everyone who holds that
    // object sees them (after a change of texture quality). A bitmap
    // without a surface does nothing; a reference bitmap reloads the one it
    // refers to.
    void ReloadSurface();

protected:
    // A new surface of the pictures in the format, or null (reported) when
    // there are none or they do not fit: a single image with a texture of
    // its own gives that; otherwise the frames are packed, drawn and given
    // the quality level of the bitmap's name.
    virtual eSurface* MakeSurface(const eSurfaceFormat& format);
    // Frames and surface taken again from the bitmap referred to.
    void UpdateReference();

private:
    std::vector<std::unique_ptr<eImage>> images_;
    xIo::eResourceName name_;
    eSurfaceFormat format_{ST_NONE, 0};
    eSurface* surface_ = nullptr;
    uint16_t flags_ = 0;
    ePoint2Generic<int> axis_{0, 0};
    std::vector<eFrame> frames_;
    float duration_ = 0;
    eBitmap* referenced_ = nullptr;
};

// The bitmap of the name, with one reference for the caller: from the
// cache, or made from its description (".ebm" before ".tex") or its image
// files; a missing one is null, or with create a bitmap showing the
// checker (the console is told once). Names differing in case or slashes
// are one bitmap.
RENDER_API eBitmap* Get(const string& name, bool create);
// The resource that a bitmap name finds: its first description file or,
// for pictures alone, the name itself; null when nothing is found. The
// result stays valid until the next Find.
RENDER_API const xIo::eResourceName* Find(const string& name);
// The name as Find and Get resolve it: "#" names through the presets, "$"
// names put under the top default folder; other names are resolved
// against the current path.
RENDER_API void ExpandName(string* name);
// True for ".ebm" and ".tex" exactly.
RENDER_API bool IsValidExt(const string& extension);
// Drops the cache's reference to the bitmap of the resolved name; false
// when it was not cached.
RENDER_API bool RemoveBitmapFromCache(const string& name);
// When the handler says true for a found name, the bitmap shows the checker.
using eCheckerTextureHandler = bool (*)(const xIo::eResourceName& name);
RENDER_API void SetCheckerTextureHandler(eCheckerTextureHandler handler);

// The folder "$" names are looked for in; popping an empty stack does
// nothing, and the argument is not used.
RENDER_API void PushDefaultPath(const string& folder);
RENDER_API void PopDefaultPath(const string& folder);

// Writes an uncompressed TGA image through the repository: the header for
// the size and depth (1 byte a pixel grey, 3 or 4 colour; rows top first),
// then width × height × bytesPerPixel bytes of rows as given. False,
// writing nothing, for a size or depth the format cannot hold or a
// resource that cannot be opened.
RENDER_API bool StoreImageTga(const string& name, int width, int height, int bytesPerPixel, const void* data);

}  // namespace xBitmap
}  // namespace xRender
