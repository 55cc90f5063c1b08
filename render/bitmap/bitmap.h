#pragma once
// Bitmaps: the render library's picture resources, found by name. A bitmap
// holds the surface its pictures are drawn on once something made it;
// texture slots and sprites share that surface by reference.
//
//     xRender::xBitmap::PushDefaultPath("/texture/fx/");
//     const xIo::eResourceName* found = xRender::xBitmap::Find("$/fire");   // /texture/fx/fire.tex
//     xRender::xBitmap::PopDefaultPath("/texture/fx/");
//     bitmap->ReloadSurface();          // after xRender::xBitmap::SetQuality
#include <cstdint>

#include "io/name.h"
#include "loombase/resource.h"
#include "render/render_api.h"
#include "render/surface/surface_format.h"

namespace xRender {

class eSurface;

namespace xBitmap {

class RENDER_API eBitmap : public eResourceShared {
public:
    // Part of a group's common texture: its surface is the group's atlas.
    static constexpr uint16_t kCommon = 0x1000;

    explicit eBitmap(const xIo::eResourceName& name) : name_(name) {}
    ~eBitmap() override;
    eBitmap(const eBitmap&) = delete;
    eBitmap& operator=(const eBitmap&) = delete;

    const xIo::eResourceName& Name() const { return name_; }
    uint16_t Flags() const { return flags_; }
    void Flags(uint16_t flags) { flags_ = flags; }
    // The surface the pictures are on; null until one was made.
    eSurface* Surface() const { return surface_; }
    // Holds the surface (one more reference) instead of the current one,
    // in the format given.
    void SetSurface(eSurface* surface, const eSurfaceFormat& format);
    // The format of the surface last made; type ST_NONE before.
    const eSurfaceFormat& SurfaceFormat() const { return format_; }
    // The format the next surface is made in.
    void SurfaceFormat(const eSurfaceFormat& format) { format_ = format; }
    // Drops the surface reference and forgets the surface.
    void ReleaseSurface();
    // Draws the pictures again, in the format of the surface last made, into
    // the surface object the bitmap holds, so that everyone who holds that
    // object sees them (after a change of texture quality). A bitmap
    // without a surface does nothing.
    void ReloadSurface();

protected:
    // A new surface of the pictures in the format, or null when there are
    // none to draw; the pictures of description files come with their
    // images, so the base has none.
    virtual eSurface* MakeSurface(const eSurfaceFormat& format);

private:
    xIo::eResourceName name_;
    eSurfaceFormat format_{ST_NONE, 0};
    eSurface* surface_ = nullptr;
    uint16_t flags_ = 0;
};

// The resource that a bitmap name finds: its first description file
// (".ebm" before ".tex") or, for pictures alone, the name itself; null
// when nothing is found. The result stays valid until the next Find.
RENDER_API const xIo::eResourceName* Find(const string& name);
// The name as Find and Get resolve it: "$" names are put under the top
// default folder; other names are resolved against the current path.
RENDER_API void ExpandName(string* name);
// True for ".ebm" and ".tex" exactly.
RENDER_API bool IsValidExt(const string& extension);

// The folder "$" names are looked for in; popping an empty stack does
// nothing, and the argument is not used.
RENDER_API void PushDefaultPath(const string& folder);
RENDER_API void PopDefaultPath(const string& folder);

// Writes an uncompressed TGA image through the repository: the header for
// the size and depth (1 byte a pixel grey, 3 or 4 colour), then width ×
// height × bytesPerPixel bytes of rows as given. False, writing nothing,
// for a size or depth the format cannot hold or a resource that cannot be
// opened.
RENDER_API bool StoreImageTga(const string& name, int width, int height, int bytesPerPixel, const void* data);

}  // namespace xBitmap
}  // namespace xRender
