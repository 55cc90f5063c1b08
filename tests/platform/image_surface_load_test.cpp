// Surfaces loaded into one another at another size: the box filter
// averages the source texels each target texel covers, weighed by how much
// of each lies inside; the tent filter, for the others, reaches past them.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/image_file.h"
#include "platform/render_recorder.h"
#include "support/surface_texels.h"

namespace {

// A surface of the recording device holding the texels, row by row (0
// without them).
IDirect3DSurface9* Surface(xPlatform::eRecordingDevice& device, uint32_t width, uint32_t height,
                           const std::vector<uint32_t>& texels = {})
{
    IDirect3DSurface9* surface = device.CreateOffscreenPlainSurface(width, height, D3DFMT_A8R8G8B8, D3DPOOL_SYSTEMMEM);
    EXPECT_TRUE(xTest::WriteTexels(surface, texels.empty() ? std::vector<uint32_t>(width * height, 0) : texels));
    return surface;
}

TEST(SurfaceLoad, TheBoxFilterAveragesWhatEachTexelCovers)
{
    xPlatform::eRecordingDevice device;
    const struct {
        const char* name;
        uint32_t width, height, toWidth, toHeight;
        std::vector<uint32_t> from, box;
    } cases[] = {
        // Halving: each texel the mean of its 2 x 2, every channel alone.
        {"half",
         4, 2, 2, 1,
         {0xFFFFFFFF, 0xFFFFFFFF, 0x00000000, 0x10203040, 0xFFFFFFFF, 0xFFFFFFFF, 0x20406080, 0x00000000},
         {0xFFFFFFFF, 0x0C182430}},
        // An edge on the halving line stays sharp.
        {"edge", 4, 1, 2, 1, {0, 0, 0xFF0000FF, 0xFF0000FF}, {0, 0xFF0000FF}},
        // Three to two: the middle texel is shared half and half.
        {"thirds", 3, 1, 2, 1, {0x00, 0x5A, 0xB4}, {0x1E, 0x96}},
        // Doubling: each texel lies inside one source texel.
        {"double", 2, 1, 4, 1, {0x10, 0x80}, {0x10, 0x10, 0x80, 0x80}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        IDirect3DSurface9* from = Surface(device, c.width, c.height, c.from);
        IDirect3DSurface9* box = Surface(device, c.toWidth, c.toHeight);
        IDirect3DSurface9* tent = Surface(device, c.toWidth, c.toHeight);
        EXPECT_EQ(D3DXLoadSurfaceFromSurface(box, nullptr, nullptr, from, nullptr, nullptr, D3DX_FILTER_BOX, 0), D3D_OK);
        EXPECT_EQ(xTest::ReadTexels(box), c.box);
        EXPECT_EQ(D3DXLoadSurfaceFromSurface(tent, nullptr, nullptr, from, nullptr, nullptr, D3DX_FILTER_TRIANGLE, 0),
                  D3D_OK);
        if (std::string(c.name) == "edge") {
            EXPECT_NE(xTest::ReadTexels(tent), c.box);  // the tent blurs the edge
        }
        from->Release();
        box->Release();
        tent->Release();
    }
}

}  // namespace
