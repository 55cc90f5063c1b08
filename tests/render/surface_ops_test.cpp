#include <gtest/gtest.h>

#include <cstring>

#include "loombase/rect_allocator.h"
#include "platform/image_blocks.h"
#include "render/device/filter_options.h"
#include "render/device/render_device.h"
#include "render/surface/surface.h"
#include "render/surface/surface_debug_info.h"
#include "render/surface/surface_iterator.h"
#include "support/console_capture.h"
#include "support/temp_folder.h"
#include "owned_surface.h"
#include "support/throwing_handler.h"

namespace {

using namespace xRender;

using eOwned = xTest::eOwnedSurface;

// The texels of a texture level, as the device holds them.
std::vector<uint32_t> LevelTexels(IDirect3DTexture9* texture, uint32_t level)
{
    IDirect3DSurface9* surface = nullptr;
    EXPECT_TRUE(texture->GetSurfaceLevel(level, &surface));
    D3DSURFACE_DESC desc;
    surface->GetDesc(&desc);
    D3DLOCKED_RECT locked;
    EXPECT_TRUE(surface->LockRect(&locked, nullptr, 0));
    std::vector<uint32_t> texels(size_t(desc.Width) * desc.Height);
    for (uint32_t y = 0; y < desc.Height; ++y)
        std::memcpy(texels.data() + y * desc.Width, static_cast<uint8_t*>(locked.pBits) + y * locked.Pitch,
                    desc.Width * 4);
    surface->UnlockRect();
    surface->Release();
    return texels;
}

// Every texel of level 0 from its coordinates: red x, green y.
void FillByPosition(eSurface* s)
{
    eSurfaceIterator it(s);
    for (int y = 0; y < s->DXSize().y; ++y) {
        it(0, y);
        for (int x = 0; x < s->DXSize().x; ++x, ++it)
            it.RGBA(0xFF000000u | uint32_t(x & 0xFF) << 16 | uint32_t(y & 0xFF) << 8);
    }
}

D3DFORMAT FormatOf(IDirect3DSurface9* surface)
{
    D3DSURFACE_DESC desc;
    surface->GetDesc(&desc);
    return desc.Format;
}

class eSurfaceOps : public ::testing::Test {
protected:
    xTest::eThrowingHandlerGuard guard;
    eHeadlessDevice headless;
};

TEST_F(eSurfaceOps, FailedLockLeavesTheCountAndAnswersNull)
{
    eOwned s{new eSurface({4, 4}, {ST_MANAGED_TEXTURE, SF_ALPHA})};
    D3DLOCKED_RECT held;
    ASSERT_TRUE(s->Surface()->LockRect(&held, nullptr, 0));  // someone else holds the lock
    EXPECT_FALSE(s->BeginDraw());
    EXPECT_FALSE(s->Locked());
    {
        eSurfaceIterator it(s.s);
        EXPECT_EQ(it.Base(), nullptr);
        EXPECT_EQ(it.End(), nullptr);
    }
    EXPECT_FALSE(s->Locked());
    s->Surface()->UnlockRect();
    EXPECT_TRUE(s->BeginDraw());
    EXPECT_TRUE(s->Locked());
    s->EndDraw();
}

TEST_F(eSurfaceOps, IteratorStepsByPixelAndRow)
{
    eOwned s{new eSurface({16, 8}, {ST_MANAGED_TEXTURE, SF_ALPHA})};
    eSurfaceIterator it(s.s);
    ASSERT_EQ(it.LinePitch(), 64);
    EXPECT_EQ(it(2, 3).Current() - it.Base(), 200);
}

TEST_F(eSurfaceOps, ReadableCompressedAndCounts)
{
    const struct {
        eSurfaceFormat format;
        bool readable;
    } cases[] = {{{ST_IMAGE, SF_OPAQUE}, true},           {{ST_MANAGED_TEXTURE, SF_ALPHA}, true},
                 {{ST_DYNAMIC_TEXTURE, SF_ALPHA}, false}, {{ST_SYSTEM_TEXTURE, SF_ALPHA}, true},
                 {{ST_TARGET_TEXTURE, SF_ALPHA}, false},  {{ST_RENDER_TARGET, SF_ALPHA}, true},
                 {{ST_DEPTH_STENCIL, SF_ALPHA}, false}};
    for (const auto& c : cases) {
        eOwned s{new eSurface({8, 8}, c.format)};
        EXPECT_EQ(s->Readable(), c.readable) << int(c.format.type);
    }
    IDirect3DTexture9* dxt = headless.Device().CreateTexture(8, 8, 1, 0, D3DFMT_DXT5, D3DPOOL_MANAGED);
    eSurface* wrapped = eSurface::FromDXTexture(dxt, {8, 8}, true);
    EXPECT_TRUE(wrapped->Compressed());
    EXPECT_FALSE(wrapped->Readable());
    wrapped->Capture();
    wrapped->Release();
    EXPECT_EQ(wrapped->References(), 1);
    wrapped->Release();  // the second release deletes: the sanitizer sees no leak
    EXPECT_EQ(eSurface::AllocatedBytes(), 0);
    EXPECT_EQ(eSurface::RendertargetBytes(), 0);
}

// A wrapped block texture has no kind of its own: a surface of another type
// made from it holds its texels decoded.
TEST_F(eSurfaceOps, AnotherTypeOfAWrappedBlockTextureIsDecoded)
{
    IDirect3DTexture9* dxt = headless.Device().CreateTexture(4, 4, 1, 0, D3DFMT_DXT1, D3DPOOL_MANAGED);
    {
        IDirect3DSurface9* level = nullptr;
        ASSERT_TRUE(dxt->GetSurfaceLevel(0, &level));
        D3DLOCKED_RECT locked;
        ASSERT_TRUE(level->LockRect(&locked, nullptr, 0));
        // Both end colours pure red (0xF800), every index 0.
        const uint8_t block[8] = {0x00, 0xF8, 0x00, 0xF8, 0, 0, 0, 0};
        std::memcpy(locked.pBits, block, sizeof block);
        level->UnlockRect();
        level->Release();
    }
    eOwned wrapped{eSurface::FromDXTexture(dxt, {4, 4}, true)};
    ASSERT_TRUE(wrapped->Compressed());
    eOwned image{wrapped->GetSurface(ST_IMAGE)};
    ASSERT_NE(image->Surface(), nullptr);
    EXPECT_EQ(image->Type(), ST_IMAGE);
    EXPECT_FALSE(image->Compressed());
    EXPECT_EQ(FormatOf(image->Surface()), D3DFMT_A8R8G8B8);
    eSurfaceIterator texel(image.s);
    texel(2, 3);
    EXPECT_EQ(texel.RGBA(), 0xFFFF0000u);
}

TEST_F(eSurfaceOps, DepthClearsFollowTheStencilKind)
{
    const struct {
        uint16_t flags;
        D3DFORMAT format;
        uint32_t clearFlags;
    } cases[] = {{0x22, D3DFMT_D24S8, D3DCLEAR_ZBUFFER | D3DCLEAR_STENCIL}, {0x21, D3DFMT_D24X8, D3DCLEAR_ZBUFFER}};
    for (const auto& c : cases) {
        eOwned s{new eSurface({32, 16}, {ST_DEPTH_STENCIL, c.flags})};
        EXPECT_EQ(FormatOf(s->Surface()), c.format);
        headless.Device().ClearRecord();
        s->ClearZRect({2, 3, 10, 12}, 0.5f);
        const auto& record = headless.Device().Record();
        ASSERT_EQ(record.clears.size(), 1u);
        EXPECT_EQ(record.clears[0].flags, c.clearFlags);
        EXPECT_EQ(record.clears[0].z, 0.5f);
        EXPECT_EQ(record.clears[0].stencil, 0u);
        ASSERT_EQ(record.clears[0].rects.size(), 1u);
        EXPECT_EQ(record.clears[0].rects[0].x2, 10);
        ASSERT_FALSE(record.depthSurfaces.empty());
        EXPECT_EQ(record.depthSurfaces.back(), s->Surface());
        s->ClearS(7);
        EXPECT_EQ(record.clears.back().flags, D3DCLEAR_STENCIL);
        EXPECT_EQ(record.clears.back().stencil, 7u);
        EXPECT_EQ(record.clears.back().rects[0].y2, 16);
    }
}

TEST_F(eSurfaceOps, ApplyQualityDropsTopLevelsOrNothing)
{
    const struct {
        ePoint2Generic<int> size;
        eSurfaceFormat format;
        int levels;
        uint32_t width;  // level 0 after; the old one when nothing changes
    } cases[] = {
        {{256, 256}, {ST_MANAGED_TEXTURE, SF_ALPHA | SF_MIPMAPS}, 2, 64},
        {{256, 256}, {ST_MANAGED_TEXTURE, SF_ALPHA | SF_MIPMAPS}, 20, 256},  // 8 levels need 1024
        {{256, 256}, {ST_MANAGED_TEXTURE, SF_ALPHA | SF_MIPMAPS}, 0, 256},
        {{256, 256}, {ST_MANAGED_TEXTURE, SF_ALPHA | SF_MIPMAPS}, -1, 256},
        {{4, 4}, {ST_MANAGED_TEXTURE, SF_ALPHA | SF_MIPMAPS}, 1, 4},
        {{256, 256}, {ST_MANAGED_TEXTURE, SF_ALPHA | SF_MIPMAPS | SF_NO_QUALITY}, 2, 256},
        {{256, 256}, {ST_MANAGED_TEXTURE, SF_ALPHA}, 2, 256},
        {{256, 256}, {ST_DYNAMIC_TEXTURE, SF_ALPHA | SF_MIPMAPS}, 2, 256},
    };
    for (const auto& c : cases) {
        eOwned s{new eSurface(c.size, c.format)};
        FillByPosition(s.s);
        IDirect3DTexture9* before = s->Texture();
        const std::vector<uint32_t> level2 =
            before->GetLevelCount() > 2 ? LevelTexels(before, 2) : std::vector<uint32_t>();
        s->ApplyQuality(c.levels);
        D3DSURFACE_DESC desc;
        s->Surface()->GetDesc(&desc);
        EXPECT_EQ(desc.Width, c.width) << c.size.x << " levels " << c.levels;
        EXPECT_EQ(s->Size().x, c.size.x);
        EXPECT_EQ(s->DXSize().x, c.size.x);
        EXPECT_EQ(s->Texture() != before, c.width != uint32_t(c.size.x));
        if (c.width != uint32_t(c.size.x)) {
            EXPECT_EQ(s->Texture()->GetLevelCount(), 7u);
            EXPECT_EQ(LevelTexels(s->Texture(), 0), level2);
        }
    }
}

TEST_F(eSurfaceOps, ApplyQualityKeepsTheFormatTheTextureHas)
{
    // A texture whose format was changed keeps that format when reduced.
    eOwned s{new eSurface({64, 64}, {ST_MANAGED_TEXTURE, SF_ALPHA | SF_MIPMAPS})};
    s->ChangeFormat(D3DFMT_DXT5);
    s->ApplyQuality(1);
    EXPECT_EQ(FormatOf(s->Surface()), D3DFMT_DXT5);
    D3DSURFACE_DESC desc;
    s->Surface()->GetDesc(&desc);
    EXPECT_EQ(desc.Width, 32u);
}

TEST_F(eSurfaceOps, FailedTextureForAChangeKeepsTheOldOne)
{
    eOwned s{new eSurface({64, 64}, {ST_MANAGED_TEXTURE, SF_ALPHA | SF_MIPMAPS})};
    IDirect3DTexture9* before = s->Texture();
    headless.Device().FailCreations(2);  // the device tries twice
    const string text = xTest::ErrorTextOf([&] { s->ApplyQuality(1); });
    EXPECT_NE(text.find("CreateTexture"), string::npos) << text;
    EXPECT_EQ(s->Texture(), before);
    headless.Device().FailCreations(2);  // the device tries twice
    xTest::ErrorTextOf([&] { s->ChangeFormat(D3DFMT_DXT1); });
    EXPECT_EQ(s->Texture(), before);
    EXPECT_EQ(FormatOf(s->Surface()), D3DFMT_A8R8G8B8);
}

TEST_F(eSurfaceOps, ChangeFormatConvertsEveryLevel)
{
    eOwned s{new eSurface({8, 8}, {ST_MANAGED_TEXTURE, SF_ALPHA | SF_MIPMAPS})};
    FillTexture(s.s, eRGBAColor(255, 0, 0, 255));
    s->ChangeFormat(D3DFMT_DXT1);
    EXPECT_EQ(s->Flags(), SF_ALPHA | SF_MIPMAPS);  // flags and masks stay
    EXPECT_EQ(s->RGBAMask().a, 0xFF000000u);
    ASSERT_EQ(s->Texture()->GetLevelCount(), 4u);
    // The 1 x 1 level's memory holds no whole block.
    for (uint32_t level = 0; level < 3; ++level) {
        IDirect3DSurface9* surface = nullptr;
        s->Texture()->GetSurfaceLevel(level, &surface);
        EXPECT_EQ(FormatOf(surface), D3DFMT_DXT1);
        D3DLOCKED_RECT locked;
        ASSERT_TRUE(surface->LockRect(&locked, nullptr, 0));
        uint32_t texels[16];
        xPlatform::xImage::DecodeBlock(xPlatform::xImage::eBlockFormat::bc1, static_cast<uint8_t*>(locked.pBits),
                                       texels);
        EXPECT_EQ(texels[0], 0xFFFF0000u) << level;
        surface->UnlockRect();
        surface->Release();
    }
    // And back: the image surface too.
    eOwned image{new eSurface({4, 2}, {ST_IMAGE, SF_OPAQUE})};
    image->Clear(eRGBAColor(0, 0, 255, 255));
    image->ChangeFormat(D3DFMT_X8R8G8B8);
    EXPECT_EQ(FormatOf(image->Surface()), D3DFMT_X8R8G8B8);
    EXPECT_TRUE(image->Locked());
    eSurfaceIterator it(image.s);
    EXPECT_EQ(*it(3, 1), 0xFF0000FFu);
}

TEST_F(eSurfaceOps, GetSurfaceAndRawSurface)
{
    eOwned argb{new eSurface({8, 4}, {ST_MANAGED_TEXTURE, SF_ALPHA})};
    FillByPosition(argb.s);
    eSurface* same = argb->GetSurface(ST_MANAGED_TEXTURE);
    EXPECT_EQ(same, argb.s);
    EXPECT_EQ(argb->References(), 2);
    same->Release();
    eSurface* raw = argb->GetRawSurface();
    EXPECT_EQ(raw, argb.s);
    raw->Release();

    eOwned image{argb->GetSurface(ST_IMAGE)};
    EXPECT_NE(image.s, argb.s);
    EXPECT_EQ(image->Type(), ST_IMAGE);
    {
        eSurfaceIterator it(image.s);
        EXPECT_EQ(*it(5, 3), 0xFF050300u);
    }

    IDirect3DTexture9* rgb565 = headless.Device().CreateTexture(8, 4, 1, 0, D3DFMT_R5G6B5, D3DPOOL_MANAGED);
    eOwned narrow{eSurface::FromDXTexture(rgb565, {8, 4}, true)};
    eOwned copy{narrow->GetRawSurface()};
    EXPECT_NE(copy.s, narrow.s);
    EXPECT_EQ(copy->Type(), ST_MANAGED_TEXTURE);
    EXPECT_EQ(FormatOf(copy->Surface()), D3DFMT_A8R8G8B8);
    EXPECT_EQ(narrow->References(), 1);

    // A compressed texture is decoded into its copy.
    IDirect3DTexture9* dxt = headless.Device().CreateTexture(8, 4, 1, 0, D3DFMT_DXT1, D3DPOOL_MANAGED);
    eOwned blocks{eSurface::FromDXTexture(dxt, {8, 4}, true)};
    {
        IDirect3DSurface9* top = blocks->Surface();
        D3DLOCKED_RECT locked;
        ASSERT_TRUE(top->LockRect(&locked, nullptr, 0));
        std::vector<uint32_t> green(32, 0xFF00FF00u);
        xPlatform::xImage::EncodeBC1(green.data(), 8, 4, static_cast<uint8_t*>(locked.pBits));
        top->UnlockRect();
    }
    eOwned decoded{blocks->GetRawSurface()};
    eSurfaceIterator it(decoded.s);
    EXPECT_EQ(*it(7, 3), 0xFF00FF00u);
}

TEST_F(eSurfaceOps, ClearRectByPixelDepth)
{
    eOwned wide{new eSurface({8, 8}, {ST_MANAGED_TEXTURE, SF_ALPHA})};
    wide->Clear(eRGBAColor(0, 0, 0, 0));
    wide->ClearRect({2, 1, 4, 3}, eRGBAColor(1, 2, 3, 4));
    {
        eSurfaceIterator it(wide.s);
        EXPECT_EQ(*it(2, 1), 0x04010203u);
        EXPECT_EQ(*it(3, 2), 0x04010203u);
        EXPECT_EQ(*it(4, 2), 0u);
        EXPECT_EQ(*it(2, 3), 0u);
    }
    // A rectangle past the surface is cut to it.
    wide->ClearRect({6, 6, 100, 100}, eRGBAColor(9, 9, 9, 9));
    {
        eSurfaceIterator it(wide.s);
        EXPECT_EQ(*it(7, 7), 0x09090909u);
    }

    // Two-byte pixels take the colour's low half, one 16-bit word each.
    eOwned narrow{new eSurface({8, 2}, {ST_MANAGED_TEXTURE, SF_ALPHA | SF_16BIT})};
    narrow->Clear(eRGBAColor(0, 0, 0, 0));
    narrow->ClearRect({1, 0, 3, 1}, eRGBAColor(0x11, 0x22, 0x33, 0x44));
    {
        eSurfaceIterator it(narrow.s);
        ASSERT_EQ(it.PixelDepth(), 2);
        EXPECT_EQ(*it(0, 0), 0u);
        EXPECT_EQ(*it(1, 0), 0x2233u);
        EXPECT_EQ(*it(2, 0), 0x2233u);
        EXPECT_EQ(*it(3, 0), 0u);
    }

    // Targets are not cleared this way; compressed surfaces are refused.
    eOwned target{new eSurface({4, 4}, {ST_RENDER_TARGET, SF_ALPHA})};
    target->Clear(eRGBAColor(1, 1, 1, 1));
    EXPECT_FALSE(target->Locked());
    xTest::eConsoleCapture capture;
    eOwned dxt{new eSurface({4, 4}, {ST_MANAGED_TEXTURE, 5})};
    dxt->Clear(eRGBAColor(1, 1, 1, 1));
    EXPECT_NE(capture.Text().find("compressed surface is not cleared"), string::npos) << capture.Text();
}

TEST_F(eSurfaceOps, CopiesPlaceTheSourceRectangleAtThePoint)
{
    eOwned from{new eSurface({8, 8}, {ST_MANAGED_TEXTURE, SF_ALPHA})};
    FillByPosition(from.s);
    eOwned to{new eSurface({8, 8}, {ST_MANAGED_TEXTURE, SF_ALPHA})};
    to->Clear(eRGBAColor(0, 0, 0, 0));
    to->CopyFrom(from.s, {4, 5, 6, 7}, {1, 0});
    from->CopyTo(to.s, {0, 0, 1, 1}, {7, 7});
    {
        eSurfaceIterator it(to.s);
        EXPECT_EQ(*it(1, 0), 0xFF040500u);
        EXPECT_EQ(*it(2, 1), 0xFF050600u);
        EXPECT_EQ(*it(3, 0), 0u);
        EXPECT_EQ(*it(7, 7), 0xFF000000u);
    }

    eOwned scaled{new eSurface({8, 8}, {ST_MANAGED_TEXTURE, SF_ALPHA})};
    scaled->Clear(eRGBAColor(0, 0, 0, 0));
    CopySurface(scaled.s, {0, 0, 4, 4}, to.s, {6, 6, 8, 8}, 0);
    eSurfaceIterator out(scaled.s);
    EXPECT_EQ(*out(3, 3), 0xFF000000u);  // the copied corner texel
    EXPECT_EQ(*out(4, 4), 0u);          // outside the destination rectangle
}

TEST_F(eSurfaceOps, UpdateSurfaceBoxFiltersEachLevel)
{
    eOwned s{new eSurface({4, 2}, {ST_MANAGED_TEXTURE, SF_ALPHA | SF_MIPMAPS})};
    {
        eSurfaceIterator it(s.s);
        const uint32_t texels[] = {0x00000000, 0x04080C10, 0xFF000000, 0xFF000000,
                                   0x04080C10, 0x04080C10, 0x01010101, 0x00000000};
        for (int i = 0; i < 8; ++i)
            it(i % 4, i / 4).RGBA(texels[i]);
    }
    xRender::texture_filtering = xRender::TF_NONE;
    s->UpdateSurface();
    EXPECT_EQ(LevelTexels(s->Texture(), 1), std::vector<uint32_t>(2, 0));
    xRender::texture_filtering = xRender::TF_BILINEAR;
    s->UpdateSurface();
    // Each channel the rounded mean of its four.
    EXPECT_EQ(LevelTexels(s->Texture(), 1), (std::vector<uint32_t>{0x0306090C, 0x80000000}));
    EXPECT_EQ(LevelTexels(s->Texture(), 2), (std::vector<uint32_t>{0x42030506}));

    // Without a full chain nothing is filtered.
    eOwned single{new eSurface({4, 4}, {ST_MANAGED_TEXTURE, SF_ALPHA})};
    single->UpdateSurface();
    EXPECT_EQ(single->Texture()->GetLevelCount(), 1u);
}

// 16-bit surfaces hold two bytes a pixel under the lock, and every path
// that reads them as ARGB words widens their channels: the raw copy, a
// copy into a 32-bit surface and the box filter of the mip levels, which
// narrows its result again.
TEST_F(eSurfaceOps, SixteenBitSurfacesWidenWhereTheyAreRead)
{
    const struct {
        eSurfaceFormat format;
        D3DFORMAT device;
        uint16_t texels[4];   // 2 x 2, rows top first
        uint32_t widened[4];  // as ARGB words
        uint16_t mean;        // the 1 x 1 level
    } cases[] = {
        {{ST_MANAGED_TEXTURE, SF_ONE_BIT_ALPHA | SF_16BIT | SF_MIPMAPS}, D3DFMT_A1R5G5B5,
         {0xFC00, 0xFC00, 0x801F, 0x801F},
         {0xFFFF0000u, 0xFFFF0000u, 0xFF0000FFu, 0xFF0000FFu},
         0x8000 | 16 << 10 | 16},
        {{ST_MANAGED_TEXTURE, SF_ALPHA | SF_16BIT | SF_MIPMAPS}, D3DFMT_A4R4G4B4,
         {0x1234, 0xF000, 0x0F00, 0x00F0},
         {0x11223344u, 0xFF000000u, 0x00FF0000u, 0x0000FF00u},
         4 << 12 | 4 << 8 | 5 << 4 | 1},
    };
    const auto filtering = xRender::texture_filtering;
    xRender::texture_filtering = xRender::TF_BILINEAR;
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "format " << c.device);
        eOwned narrow{new eSurface({2, 2}, c.format)};
        ASSERT_EQ(FormatOf(narrow->Surface()), c.device);
        {
            eSurfaceIterator it(narrow.s);
            ASSERT_EQ(it.PixelDepth(), 2);
            EXPECT_EQ(it.LinePitch(), 4);
            for (int i = 0; i < 4; ++i)
                it(i % 2, i / 2).RGBA(c.texels[i]);
        }
        eOwned raw{narrow->GetRawSurface()};
        ASSERT_NE(raw.s, narrow.s);
        eOwned wide{new eSurface({2, 2}, {ST_MANAGED_TEXTURE, SF_ALPHA})};
        wide->CopyFrom(narrow.s, {0, 0, 2, 2}, {0, 0});
        for (eSurface* copy : {raw.s, wide.s}) {
            eSurfaceIterator it(copy);
            for (int i = 0; i < 4; ++i)
                EXPECT_EQ(*it(i % 2, i / 2), c.widened[i]) << i;
        }
        narrow->UpdateSurface();
        IDirect3DSurface9* level = nullptr;
        ASSERT_TRUE(narrow->Texture()->GetSurfaceLevel(1, &level));
        D3DLOCKED_RECT locked;
        ASSERT_TRUE(level->LockRect(&locked, nullptr, D3DLOCK_READONLY));
        uint16_t mean;
        std::memcpy(&mean, locked.pBits, 2);
        level->UnlockRect();
        level->Release();
        EXPECT_EQ(mean, c.mean) << std::hex << mean;
    }
    xRender::texture_filtering = filtering;
}

TEST_F(eSurfaceOps, FillTextureSetsEveryTexelOfEveryLevel)
{
    eOwned s{new eSurface({16, 4}, {ST_MANAGED_TEXTURE, SF_ALPHA | SF_MIPMAPS})};
    FillTexture(s.s, eRGBAColor(10, 20, 30, 40));
    for (uint32_t level = 0; level < s->Texture()->GetLevelCount(); ++level)
        for (uint32_t t : LevelTexels(s->Texture(), level))
            ASSERT_EQ(t, 0x280A141Eu) << level;
}

TEST_F(eSurfaceOps, DebugInfo)
{
    eOwned s{new eSurface({100, 30}, {ST_MANAGED_TEXTURE, SF_ALPHA | SF_MIPMAPS})};
    eSurfaceDebugInfo info;
    s->GetInfo(&info);
    EXPECT_EQ(info.width, 100);
    EXPECT_EQ(info.dxWidth, 128);
    EXPECT_EQ(info.dxHeight, 32);
    EXPECT_EQ(info.levels, 8);
    EXPECT_EQ(info.bytes, (128 * 32 + 64 * 16 + 32 * 8 + 16 * 4 + 8 * 2 + 4 + 2 + 1) * 4);
    EXPECT_STREQ(info.Format(), "A8R8G8B8");
    EXPECT_STREQ(info.Type(), "");
    EXPECT_FALSE(info.Compressed());

    const struct {
        D3DFORMAT format;
        int bits;
        const char* name;
    } formats[] = {{D3DFMT_DXT1, 4, "DXT1"}, {D3DFMT_DXT5, 8, "DXT5"}, {D3DFMT_D16, 16, "D16"},
                   {D3DFMT_R32F, 32, "R32F"}, {D3DFMT_P8, 0, "UNKNOWN"}};
    for (const auto& f : formats) {
        info.format = f.format;
        EXPECT_EQ(info.BitsPerPixel(), f.bits) << f.name;
        EXPECT_STREQ(info.Format(), f.name);
    }
    info.type = D3DRTYPE_CUBETEXTURE;
    EXPECT_STREQ(info.Type(), "CUBE");
    info.type = D3DRTYPE_VOLUME;
    EXPECT_EQ(info.Type(), nullptr);
    info.Clear();
    EXPECT_EQ(info.bytes, 0);
    EXPECT_EQ(info.format, D3DFMT_UNKNOWN);
}

TEST_F(eSurfaceOps, SaveImageByExtension)
{
    TempFolder folder;
    eOwned s{new eSurface({3, 2}, {ST_MANAGED_TEXTURE, SF_ALPHA})};
    s->Clear(eRGBAColor(0x10, 0x20, 0x30, 0x40));
    ASSERT_TRUE(s->SaveImage(xIo::eFileName(folder / "shot.BMP")));
    // The file takes the engine's lower-cased name.
    const std::string bmp = ReadFileBytes(folder / "shot.bmp");
    ASSERT_EQ(bmp.size(), 70u + 3 * 4 * 2);  // the surface's own size and 32 bits
    EXPECT_EQ(bmp.substr(0, 2), "BM");
    uint32_t first;
    std::memcpy(&first, bmp.data() + 70, 4);
    EXPECT_EQ(first, 0x40102030u);
    EXPECT_TRUE(s->SaveImage(xIo::eFileName(folder / "shot.tga")));
    EXPECT_EQ(ReadFileBytes(folder / "shot.tga").size(), 18u + 3 * 4 * 2);
    EXPECT_FALSE(s->SaveImage(xIo::eFileName(folder / "shot.xyz")));
    EXPECT_FALSE(FileExists(folder / "shot.xyz"));
}

TEST_F(eSurfaceOps, ScreenShotOfTheRecordersBackBuffer)
{
    TempFolder folder;
    headless.Device().Clear(0, nullptr, D3DCLEAR_TARGET, 0x00123456u, 1, 0);
    ASSERT_TRUE(SaveScreenShot(xIo::eFileName(folder / "screen.tga")));
    const std::string tga = ReadFileBytes(folder / "screen.tga");
    ASSERT_EQ(tga.size(), 18u + 640 * 480 * 3);
    EXPECT_EQ(tga[16], 24);
    EXPECT_EQ(tga.substr(18, 3), "\x56\x34\x12");  // blue, green, red: alpha dropped
    EXPECT_FALSE(SaveScreenShot(xIo::eFileName(folder / "screen.gif")));
    EXPECT_FALSE(FileExists(folder / "screen.gif"));
}

TEST_F(eSurfaceOps, SaveImageAnswersFalseWhenTheFileCannotBeOpened)
{
    TempFolder folder;
    WriteFileBytes(folder / "plain", "a file, not a folder");
    eOwned s{new eSurface({2, 2}, {ST_MANAGED_TEXTURE, SF_ALPHA})};
    xTest::eConsoleCapture capture;
    EXPECT_FALSE(s->SaveImage(xIo::eFileName(folder / "plain/shot.bmp")));
}

}  // namespace
