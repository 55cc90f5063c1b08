#pragma once
// A pixel cursor over a surface, which it keeps open for drawing while it
// lives. Pixels are reached through the base address, the row pitch and
// the bytes of one pixel; 32-bit surfaces hold ARGB words (alpha on top).
//
//     xRender::eSurfaceIterator it(surface);
//     for (int y = 0; y < surface->Size().y; ++y)
//         for (it(0, y); ...; ++it) it.RGBA(0xFF000000);
#include <cstdint>
#include <cstring>

#include "render/render_api.h"
#include "render/surface/surface.h"

namespace xRender {

class RENDER_API eSurfaceIterator {
public:
    // Holds one reference to the surface and opens it (BeginDraw); when it
    // cannot be opened, Base, Current and End are null.
    explicit eSurfaceIterator(eSurface* surface);
    // Closes the surface (EndDraw) when it opened it and drops the
    // reference.
    ~eSurfaceIterator();
    eSurfaceIterator(const eSurfaceIterator&) = delete;
    eSurfaceIterator& operator=(const eSurfaceIterator&) = delete;

    // Moves to pixel (x, y).
    eSurfaceIterator& operator()(int x, int y)
    {
        current_ = base_ + y * pitch_ + x * depth_;
        return *this;
    }
    eSurfaceIterator& IncX() { current_ += depth_; return *this; }
    eSurfaceIterator& DecX() { current_ -= depth_; return *this; }
    eSurfaceIterator& IncY() { current_ += pitch_; return *this; }
    eSurfaceIterator& DecY() { current_ -= pitch_; return *this; }
    eSurfaceIterator& operator++() { return IncX(); }
    eSurfaceIterator& operator--() { return DecX(); }

    // The pixel's 32 bits (of a 2-byte pixel, the 16 bits widened).
    uint32_t RGBA() const;
    void RGBA(uint32_t value);
    uint32_t operator*() const { return RGBA(); }

    // Bytes of one pixel and of one row.
    int PixelDepth() const { return depth_; }
    int LinePitch() const { return pitch_; }
    uint8_t* Base() const { return base_; }
    uint8_t* Current() const { return current_; }
    // The surface held open.
    eSurface* Surface() const { return surface_; }
    // Checks nothing; kept for callers that ask.
    void CheckPtr() const {}
    // One past the last row of the requested height.
    uint8_t* End() const { return end_; }

private:
    eSurface* surface_;
    uint8_t* base_;
    uint8_t* current_;
    int depth_;
    int pitch_;
    uint8_t* end_;
    bool opened_;
};

}  // namespace xRender
