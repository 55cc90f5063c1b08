/*
 * Exercises surface creation, sizing, locking, texel access and reference counting against a
 * headless device. The rounding and mask checks are plain functions and need no device; the
 * remaining tests run on the fixture, whose device must exist before a surface is made. Tests that
 * count or hand over references work with raw pointers and call Release themselves, while the
 * others keep the surface in an owning handle. Texels are reached through an iterator, which opens
 * the surface when built and closes it when destroyed, so the lock checks depend on scope.
 */
#include <gtest/gtest.h>

#include "render/device/render_device.h"
#include "render/surface/surface.h"
#include "render/surface/surface_iterator.h"
#include "render/surface/texture.h"
#include "owned_surface.h"
#include "support/throwing_handler.h"

namespace {

using namespace xRender;

using eOwned = xTest::eOwnedSurface;

// Asks the device surface for its format, so a test compares what was really created and not what
// the flags claim.
D3DFORMAT FormatOf(const eSurface& s)
{
    D3DSURFACE_DESC desc;
    s.Surface()->GetDesc(&desc);
    return desc.Format;
}

TEST(RoundSurfaceSide, PowersOfTwoFromTwo)
{
    // The result is the smallest power of two that holds n, but at least 2: 0 and 1 give 2, 3
    // gives 4, 300 gives 512. 4096 is the largest side accepted.
    const struct {
        int n, side;
    } cases[] = {{0, 2}, {1, 2}, {2, 2}, {3, 4}, {5, 8}, {8, 8}, {300, 512}, {4096, 4096}};
    for (const auto& c : cases)
        EXPECT_EQ(RoundSurfaceSide(c.n), c.side) << c.n;
    // Searching backwards from position 0 can match just at the start, so this is a starts-with
    // test and the rest of the message may vary.
    EXPECT_EQ(xTest::ErrorTextOf([] { RoundSurfaceSide(4097); }).rfind("Texture or surface size is too big", 0), 0u);
}

TEST(SurfaceFormat, MaskStateGivesShiftsAndBitCounts)
{
    // Index 0 is red, 1 green, 3 alpha. The red mask 0x00FF0000 starts at bit 16 and the alpha
    // mask 0xFF000000 at bit 24.
    const eRGBAMaskState argb = MaskStateOf(MasksFromDXFormat(D3DFMT_A8R8G8B8));
    EXPECT_EQ(argb.shift[0], 16);
    EXPECT_EQ(argb.shift[3], 24);
    EXPECT_EQ(argb.bits[1], 8);
    // Red sits above 6 green and 5 blue bits, hence shift 11. The format has no alpha, and an
    // empty mask must give 0 for both shift and count.
    const eRGBAMaskState rgb565 = MaskStateOf(MasksFromDXFormat(D3DFMT_R5G6B5));
    EXPECT_EQ(rgb565.shift[0], 11);
    EXPECT_EQ(rgb565.bits[1], 6);
    EXPECT_EQ(rgb565.shift[3], 0);
    EXPECT_EQ(rgb565.bits[3], 0);
}

class eSurfaceTest : public ::testing::Test {
protected:
    eHeadlessDevice headless;
};

TEST_F(eSurfaceTest, CreationByTypeAndFlags)
{
    // A row holds the format asked for, the device format it must become, the flags the surface
    // then reports and whether a texture stands behind it. The render target asks for 2 and
    // reports 4, so its kind is replaced just as in the first row.
    const struct {
        eSurfaceFormat format;
        D3DFORMAT device;
        uint16_t flags;
        bool texture;
    } cases[] = {
        {{ST_IMAGE, 1}, D3DFMT_A8R8G8B8, 4, false},          // kind forced to opaque
        {{ST_IMAGE, 0x201}, D3DFMT_A8R8G8B8, 0x201, false},  // kind kept
        {{ST_MANAGED_TEXTURE, 0x81}, D3DFMT_A1R5G5B5, 0x81, true},
        {{ST_MANAGED_TEXTURE, 0x82}, D3DFMT_A4R4G4B4, 0x82, true},
        {{ST_MANAGED_TEXTURE, 5}, D3DFMT_DXT3, 5, true},
        {{ST_RENDER_TARGET, 2}, D3DFMT_A8R8G8B8, 4, false},
        {{ST_DEPTH_STENCIL, 0x22}, D3DFMT_D24S8, 0x22, false},
    };
    for (const auto& c : cases) {
        eOwned s{new eSurface({16, 8}, c.format)};
        ASSERT_NE(s->Surface(), nullptr);
        EXPECT_EQ(FormatOf(*s.s), c.device) << int(c.format.type) << " " << c.format.flags;
        EXPECT_EQ(s->Flags(), c.flags);
        EXPECT_EQ(s->Texture() != nullptr, c.texture);
    }
}

TEST_F(eSurfaceTest, TexturesGetPowerOfTwoDeviceSizes)
{
    const struct {
        // Size keeps what was asked and DXSize is rounded side by side: 300 x 5 stays the size
        // while the device gets 512 x 8.
        ePoint2Generic<int> size, dx;
    } cases[] = {{{1, 1}, {2, 2}}, {{300, 5}, {512, 8}}, {{64, 64}, {64, 64}}};
    for (const auto& c : cases) {
        eOwned s{new eSurface(c.size, {ST_MANAGED_TEXTURE, SF_ALPHA})};
        EXPECT_EQ(s->Size().x, c.size.x);
        EXPECT_EQ(s->DXSize().x, c.dx.x);
        EXPECT_EQ(s->DXSize().y, c.dx.y);
    }
}

TEST_F(eSurfaceTest, CreationErrors)
{
    // One fault to a row: a zero side, a side one past 4096, an unknown type, then flags that the
    // texture and the depth type do not support.
    const struct {
        ePoint2Generic<int> size;
        eSurfaceFormat format;
        const char* text;
    } cases[] = {
        {{0, 10}, {ST_MANAGED_TEXTURE, SF_ALPHA}, "Invalid surface size"},
        {{4097, 16}, {ST_MANAGED_TEXTURE, SF_ALPHA}, "Texture or surface size is too big"},
        {{8, 8}, {5, SF_ALPHA}, "Invalid surface type"},
        {{8, 8}, {ST_MANAGED_TEXTURE, 3}, "Unsupported surface format"},
        {{8, 8}, {ST_DEPTH_STENCIL, 4}, "Unsupported surface format"},
    };
    for (const auto& c : cases) {
        // The surface is built inside the lambda so that the error leaves the constructor where
        // ErrorTextOf can catch it.
        const string text = xTest::ErrorTextOf([&] { eOwned s{new eSurface(c.size, c.format)}; });
        EXPECT_EQ(text.rfind(c.text, 0), 0u) << text;
    }
}

TEST_F(eSurfaceTest, MipChainHalvesEachLevel)
{
    eOwned s{new eSurface({256, 64}, {ST_MANAGED_TEXTURE, SF_ALPHA | SF_MIPMAPS})};
    IDirect3DTexture9* texture = s->Texture();
    // The longer side sets the count: 256 needs eight halvings to reach 1, which makes nine
    // levels. The height is down to 1 at level 6 and stays there.
    ASSERT_EQ(texture->GetLevelCount(), 9u);
    const uint32_t widths[] = {256, 128, 64, 32, 16, 8, 4, 2, 1};
    const uint32_t heights[] = {64, 32, 16, 8, 4, 2, 1, 1, 1};
    for (uint32_t i = 0; i < 9; ++i) {
        IDirect3DSurface9* level = nullptr;
        // A non-zero result means success here, unlike an HRESULT. The level comes with a
        // reference of its own, given back at the end of the loop body.
        ASSERT_TRUE(texture->GetSurfaceLevel(i, &level));
        D3DSURFACE_DESC desc;
        level->GetDesc(&desc);
        EXPECT_EQ(desc.Width, widths[i]);
        EXPECT_EQ(desc.Height, heights[i]);
        level->Release();
    }
    IDirect3DSurface9* beyond = nullptr;
    EXPECT_FALSE(texture->GetSurfaceLevel(9, &beyond));
    EXPECT_EQ(beyond, nullptr);

    eOwned single{new eSurface({256, 64}, {ST_MANAGED_TEXTURE, SF_ALPHA})};
    EXPECT_EQ(single->Texture()->GetLevelCount(), 1u);
}

TEST_F(eSurfaceTest, ImageSurfaceStaysOpenForLife)
{
    eOwned s{new eSurface({4, 4}, {ST_IMAGE, SF_OPAQUE})};
    EXPECT_TRUE(s->Locked());
    void* bits = s->LockedBits();
    ASSERT_NE(bits, nullptr);
    // On an image surface the pair must neither close it nor move its bits, so a pointer taken
    // earlier stays good.
    s->BeginDraw();
    s->EndDraw();
    EXPECT_TRUE(s->Locked());
    EXPECT_EQ(s->LockedBits(), bits);
}

TEST_F(eSurfaceTest, BeginDrawNestsAndUnlocksAtLast)
{
    eOwned s{new eSurface({4, 4}, {ST_MANAGED_TEXTURE, SF_ALPHA})};
    EXPECT_FALSE(s->Locked());
    // Two opens need two closes: the first EndDraw leaves the surface locked, the second unlocks
    // the device surface and resets the bits pointer to null.
    s->BeginDraw();
    s->BeginDraw();
    EXPECT_TRUE(s->Surface()->IsLocked());
    s->EndDraw();
    EXPECT_TRUE(s->Locked());
    s->EndDraw();
    EXPECT_FALSE(s->Locked());
    EXPECT_FALSE(s->Surface()->IsLocked());
    EXPECT_EQ(s->LockedBits(), nullptr);
}

TEST_F(eSurfaceTest, IteratorWritesAndReadsTexels)
{
    eOwned s{new eSurface({8, 4}, {ST_MANAGED_TEXTURE, SF_ALPHA})};
    {
        // The iterator takes a reference and holds the surface open; leaving this block undoes
        // both, which the checks after it rely on.
        eSurfaceIterator it(s.s);
        EXPECT_EQ(s->References(), 2);
        EXPECT_EQ(it.PixelDepth(), 4);
        // The pitch is in bytes: 8 texels of 4 bytes make 32. End lies just past the last of the
        // four rows.
        EXPECT_EQ(it.LinePitch(), 8 * 4);
        EXPECT_EQ(it.End(), it.Base() + 4 * it.LinePitch());
        for (int y = 0; y < 4; ++y) {
            it(0, y);
            // The texel carries its own position, y in the second byte and x in the lowest, so a
            // misplaced read shows where it landed.
            for (int x = 0; x < 8; ++x, ++it)
                it.RGBA(0xFF000000u | uint32_t(y << 8 | x));
        }
        // From (3, 2), down and left reaches (2, 3), which reads 0x0302 in the low bytes; up and
        // one step back reaches (1, 2), which reads 0x0201.
        it(3, 2);
        EXPECT_EQ(*it, 0xFF000203u);
        it.IncY().DecX();
        EXPECT_EQ(*it, 0xFF000302u);
        it.DecY();
        --it;
        EXPECT_EQ(*it, 0xFF000201u);
    }
    EXPECT_EQ(s->References(), 1);
    EXPECT_FALSE(s->Locked());
    // The texels stay in the surface after the iterator closed it.
    eSurfaceIterator again(s.s);
    EXPECT_EQ(*again(7, 3), 0xFF000307u);
}

TEST_F(eSurfaceTest, IteratorOverSixteenBitSurface)
{
    eOwned s{new eSurface({4, 2}, {ST_MANAGED_TEXTURE, SF_ALPHA | SF_16BIT})};
    eSurfaceIterator it(s.s);
    EXPECT_EQ(it.PixelDepth(), 2);
    // Values go in and out as raw 16-bit texels without conversion. The neighbour is filled as
    // well, so a read wider than two bytes at (1, 1) would pick up 0x1234.
    it(1, 1).RGBA(0xF0F0);
    it(2, 1).RGBA(0x1234);
    EXPECT_EQ(*it(1, 1), 0xF0F0u);
    EXPECT_EQ(*it(2, 1), 0x1234u);
}

TEST_F(eSurfaceTest, WrappingTakesOverTheReference)
{
    IDirect3DSurface9* target = headless.Device().CreateRenderTarget(640, 480, D3DFMT_A8R8G8B8);
    // The wrapper adds the alpha flag, found from the device format, to the flag passed in, and
    // takes its size from the surface unrounded.
    eSurface* wrapped = eSurface::FromDXSurface(target, SF_SCREEN);
    EXPECT_EQ(wrapped->Type(), ST_TARGET_TEXTURE);
    EXPECT_EQ(wrapped->Flags(), SF_ALPHA | SF_SCREEN);
    EXPECT_EQ(wrapped->Size().x, 640);
    EXPECT_EQ(wrapped->DXSize().y, 480);
    EXPECT_EQ(wrapped->RGBAMask().a, 0xFF000000u);
    wrapped->Release();  // releases the device surface: the sanitizer sees no leak

    IDirect3DTexture9* texture = headless.Device().CreateTexture(512, 8, 1, 0, D3DFMT_R5G6B5, D3DPOOL_MANAGED);
    // The size given is the used part, 300 x 5, and is kept apart from the texture's 512 x 8. A
    // format without alpha bits comes out as opaque.
    eSurface* fromTexture = eSurface::FromDXTexture(texture, {300, 5}, false);
    EXPECT_EQ(fromTexture->Type(), ST_MANAGED_TEXTURE);
    EXPECT_EQ(fromTexture->Flags(), SF_OPAQUE);
    EXPECT_EQ(fromTexture->DXSize().x, 512);
    EXPECT_EQ(fromTexture->DXSize().y, 8);
    EXPECT_EQ(fromTexture->Texture(), texture);
    fromTexture->Release();
}

TEST_F(eSurfaceTest, TextureSlotHoldsItsOwnReference)
{
    eSurface* s = new eSurface({8, 8}, {ST_MANAGED_TEXTURE, SF_ALPHA});
    {
        eTexture slot(s);
        EXPECT_EQ(s->References(), 2);
        eTexture copy(slot);
        EXPECT_EQ(s->References(), 3);
        EXPECT_EQ(copy.Texture(), s->Texture());
        const eTexture& same = copy;
        copy = same;  // assigning itself keeps the one reference
        EXPECT_EQ(s->References(), 3);
        // Drops the count from 3 to 2 and empties the slot, so its destructor has nothing left to
        // give back; the other slot's destructor then brings it to 1.
        copy.Release();
        EXPECT_FALSE(copy.Valid());
        EXPECT_EQ(copy.Texture(), nullptr);
    }
    EXPECT_EQ(s->References(), 1);
    s->Release();
}

}  // namespace
