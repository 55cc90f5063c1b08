#pragma once
// A plain resource: how one texture picture is cut into frames, the
// picture's base size in pixels and one quad of texture coordinates per
// frame. Built from pixel rectangles or read from a TUV file:
//
//     TUVTXT
//     TUVCOUNT 2
//     TUVBASE 256 128
//     0 0 63 31
//     64 0 127 31
//
//     GUI::PlainResource resource;                        // 0 x 0, the whole picture
//     resource.SetFromRects({100, 50}, {{0, 0, 99, 49}});  // u from 0.005 to 0.995
#include <cstdint>
#include <vector>

#include "base/string.h"
#include "game/game_api.h"
#include "game/guikit/guikit_gui_records.h"

namespace GUI {

class IFileStreamProvider;

struct ResourceSize {
    int32_t width = 0;
    int32_t height = 0;
};

// A frame in pixels, edges included.
struct ResourceRect {
    int32_t left = 0;
    int32_t top = 0;
    int32_t right = 0;
    int32_t bottom = 0;
};

struct GAME_API PlainResource {
    // The frame covering the whole picture.
    static constexpr Quad WholePicture() { return Quad{{0.0f, 0.0f}, {1.0f, 0.0f}, {0.0f, 1.0f}, {1.0f, 1.0f}}; }

    float width = 0.0f;   // base width in pixels, 0 when unknown
    float height = 0.0f;  // base height in pixels
    std::vector<Quad> frames = std::vector<Quad>(1, WholePicture());  // one frame: the whole picture

    // The size becomes the resource's; one frame per rectangle, in order,
    // each edge at its pixel's centre (kept as given with a zero size).
    void SetFromRects(const ResourceSize& size, const std::vector<ResourceRect>& rects);
    // The frame of the pixel numbers left, top, right, bottom at this size.
    Quad FrameFromPixels(float left, float top, float right, float bottom) const;

    // Reads the TUV file into the resource's size and the frames; true when
    // at least count - 1 frames were read (a frame not read stays zero).
    // A count the file's length cannot hold, a file over 1 MiB or a wrong
    // word fails.
    static bool DirectLoadTUVArray(std::vector<Quad>& frames, PlainResource& resource, const string& fileName,
                                   IFileStreamProvider* provider);
};

}  // namespace GUI
