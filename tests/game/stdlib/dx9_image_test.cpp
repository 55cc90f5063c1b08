/*
 * Checks images on a recording Direct3D 9 device: pixels go from a bitmap through the saver and
 * back through a loader, and from a surface into a bitmap. Failures are judged by their log text,
 * which a LogCapture collects while it lives, so a test creates one just before the failing call.
 * Messages cuts the captured lines down to the message.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "game/stdlib/stdlib_dds_loader.h"
#include "game/stdlib/stdlib_dx9_image.h"
#include "game/stdlib/stdlib_render_dx_assert.h"
#include "game/stdlib/stdlib_stream_memory.h"
#include "platform/render_recorder.h"
#include "tests/game/support/log_capture.h"

namespace {

// The text after "] " of each captured line, without its CR LF.
std::vector<std::string> Messages(const LogCapture& capture)
{
    std::vector<std::string> messages;
    for (const std::string& line : capture.Lines()) {
        // The line must hold "()] ": + 4 steps past it to the message, and - 2 leaves off the CR
        // LF.
        const size_t at = line.find("()] ") + 4;
        messages.push_back(line.substr(at, line.size() - at - 2));
    }
    return messages;
}

TEST(Dx9Image, TheMinimapSavesAsDxt1AndReadsBack)
{
    xPlatform::eRecordingDevice device;
    StdLib::RAWBitmap picture(8, 4);
    uint32_t* p = picture.GetPixels();
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 8; ++x)
            // The left block red and blue by column, the right block green.
            p[y * 8 + x] = x >= 4 ? 0x0000FF00 : (x % 2 ? 0x000000FF : 0x00FF0000);
    picture.Fill(0xFFFFFFFF, 0xFF000000);
    StdLib::MemoryStreamOut out;
    StdLib::Dx9Saver minimap(D3DXIFF_DDS, D3DFMT_DXT1, &device);
    ASSERT_TRUE(minimap.Save(out, picture));
    // DXT1 stores a 4 x 4 block in 8 bytes, so 8 x 4 pixels take two blocks behind the 128 bytes
    // of DDS magic and header: 144 in all.
    ASSERT_EQ(out.GetBuffer().size(), 128u + 2 * 8);

    StdLib::MemoryStreamIn in;
    in.Attach(out.GetBuffer());
    StdLib::RAWBitmap back;
    StdLib::DDSLoader dds;
    ASSERT_TRUE(back.Load(in, &dds));
    ASSERT_EQ(back.info.width, 8);
    // The format is lossy, yet equality holds: a block has at most two colours here, which can be
    // its end points, and channels of 0 or 255 survive the rounding to 5 or 6 bits.
    for (int i = 0; i < 32; ++i)
        EXPECT_EQ(back.GetPixels()[i], p[i]) << i;
}

TEST(Dx9Image, TheLoaderDecodesFilesAndNamesWhatItCannot)
{
    xPlatform::eRecordingDevice device;
    // A 24-bit bottom-up TGA of 1 x 2: the device's decoder reads it opaque.
    std::vector<uint8_t> tga(18, 0);
    // Type 2 is uncompressed true colour; bytes 12 and 14 are the low bytes of width and height,
    // byte 16 the bits per pixel. Byte 17 stays 0, which puts the bottom row first.
    tga[2] = 2;
    tga[12] = 1;
    tga[14] = 2;
    tga[16] = 24;
    const uint8_t rows[] = {1, 2, 3, 4, 5, 6};
    tga.insert(tga.end(), rows, rows + 6);
    StdLib::MemoryStreamIn in(int(tga.size()), tga.data());
    StdLib::Dx9Loader loader(&device);
    StdLib::RAWBitmap bitmap;
    ASSERT_TRUE(loader.Load(in, bitmap));
    ASSERT_EQ(bitmap.info.height, 2);
    // File pixels are blue, green, red, so the second row 4, 5, 6 becomes 0xFF060504 and comes out
    // on top.
    EXPECT_EQ(bitmap.GetPixels()[0], 0xFF060504u);
    EXPECT_EQ(bitmap.GetPixels()[1], 0xFF030201u);

    LogCapture errors(StdLib::LogManager::CHANNEL_ERROR);
    const uint8_t garbage[] = {'B', 'M', 0, 0};
    StdLib::MemoryStreamIn bad(4, garbage);
    EXPECT_FALSE(loader.Load(bad, bitmap));
    EXPECT_EQ(Messages(errors), (std::vector<std::string>{"Cannot create D3DFMT_A8R8G8B8 DX9 texture!"}));
}

TEST(Dx9Image, SurfacesConvertWithTheTentFilter)
{
    xPlatform::eRecordingDevice device;
    IDirect3DSurface9* surface = device.CreateOffscreenPlainSurface(2, 2, D3DFMT_X8R8G8B8, D3DPOOL_SYSTEMMEM);
    D3DLOCKED_RECT rect;
    ASSERT_TRUE(surface->LockRect(&rect, nullptr, 0));
    const uint32_t texels[4] = {0x00000010, 0x00000020, 0x00000030, 0x00000040};
    // Row by row, as Pitch may be wider than the 8 bytes of two texels.
    for (int y = 0; y < 2; ++y)
        std::memcpy(static_cast<uint8_t*>(rect.pBits) + y * rect.Pitch, texels + 2 * y, 8);
    surface->UnlockRect();

    StdLib::RAWBitmap bitmap;
    // Shrinking 2 x 2 to 1 x 1 gives the low byte (16 + 32 + 48 + 64) / 4 = 40, which is 0x28.
    ASSERT_TRUE(StdLib::CopyToBitmap(surface, 1, 1, bitmap, &device));
    // The mean of the four, opaque: the source has no alpha.
    EXPECT_EQ(bitmap.GetPixels()[0], 0xFF000028u);

    // A surface that stays locked cannot be read: the call is reported.
    ASSERT_TRUE(surface->LockRect(&rect, nullptr, 0));
    LogCapture errors(StdLib::LogManager::CHANNEL_ERROR);
    EXPECT_FALSE(StdLib::CopyToBitmap(surface, 1, 1, bitmap, &device));
    ASSERT_EQ(errors.Lines().size(), 1u);
    EXPECT_NE(errors.Lines()[0].find(") D3DXLoadSurfaceFromSurface ( pSurfTarget, NULL, NULL, pSurf, NULL, NULL, "
                                     "D3DX_FILTER_TRIANGLE, 0 ) failed, D3DERR_INVALIDCALL (The method call is "
                                     "invalid."),
              std::string::npos);
    surface->UnlockRect();
    surface->Release();
}

TEST(Dx9Image, ResultDescriptions)
{
    EXPECT_EQ(StdLib::DescribeDXResult(E_OUTOFMEMORY),
              "E_OUTOFMEMORY (Direct3D could not allocate sufficient memory to complete the call)");
    EXPECT_EQ(StdLib::DescribeDXResult(D3D_OK), "D3D_OK (No error occurred)");
    // A code without a name is shown as eight hex digits and a signed decimal, so one with its top
    // bit set reads negative.
    EXPECT_EQ(StdLib::DescribeDXResult(0x1234), "code=0x00001234 (4660)");
    EXPECT_EQ(StdLib::DescribeDXResult(int32_t(0x88760B59)), "code=0x88760b59 (-2005529767)");

    LogCapture errors(StdLib::LogManager::CHANNEL_ERROR);
    StdLib::__RenderDXAssert(E_FAIL, "device->Go()", "render.cpp", 12);
    EXPECT_EQ(Messages(errors), (std::vector<std::string>{
                                    "render.cpp(12) device->Go() failed, E_FAIL (An undetermined error occurred "
                                    "inside the Direct3D subsystem)"}));
    EXPECT_NE(errors.Lines()[0].find("[StdLibrary]["), std::string::npos);
}

} // namespace
