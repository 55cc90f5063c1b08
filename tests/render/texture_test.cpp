/*
 * Checks how a texture slot gets its picture and counts its references, how a frame inside a
 * surface becomes a UV matrix, and how a material's blend mode is packed into its flags. A slot
 * takes a bitmap, a surface or a block of text; loading takes a reference to the surface, and
 * unloading gives it back. The slot cases share a fixture with a headless device. The matrix and
 * flag cases need none and run from plain tables.
 */
#include <gtest/gtest.h>

#include "base/global_module.h"
#include "io/repository.h"
#include "loombase/rect_allocator.h"
#include "render/bitmap/bitmap.h"
#include "render/device/render_device.h"
#include "render/material/material.h"
#include "render/surface/surface.h"
#include "render/surface/texture.h"
#include "support/sdl_text.h"
#include "support/temp_folder.h"
#include "support/throwing_handler.h"

namespace {

using namespace xRender;

TEST(FrameTransform, ScaleAndOffsetOfTheFrame)
{
    // The scale is the frame's extent over the surface's and the offset is its corner over the
    // same size: 100 / 128 and 50 / 64 both give 0.78125, and a left edge of 64 in 128 gives 0.5.
    // The values are exact in binary, so plain equality works.
    const struct {
        eRect frame;
        ePoint2Generic<int> size;
        float su, sv, ou, ov;
    } cases[] = {
        {{0, 0, 100, 50}, {128, 64}, 0.78125f, 0.78125f, 0, 0},
        {{64, 0, 128, 64}, {128, 64}, 0.5f, 1, 0.5f, 0},
        {{0, 0, 128, 64}, {128, 64}, 1, 1, 0, 0},
        {{0, 0, 10, 10}, {0, 0}, 1, 1, 0, 0},  // no surface size: the identity
    };
    for (const auto& c : cases) {
        const Matrix44 m = FrameTransform(c.frame, c.size);
        EXPECT_EQ(m.e[0], c.su) << c.frame.left << " " << c.frame.right;
        EXPECT_EQ(m.e[5], c.sv);
        // The offset sits in the third row, not the fourth, because the matrix is applied to (u,
        // v, 1) as a row vector.
        EXPECT_EQ(m.e[8], c.ou);
        EXPECT_EQ(m.e[9], c.ov);
        EXPECT_EQ(m.e[10], 1);
        EXPECT_EQ(m.e[15], 1);
    }
    EXPECT_EQ(FrameTransform({0, 0, 128, 64}, {128, 64}), Matrix44::ID);
}

class eTextureSlot : public ::testing::Test {
protected:
    xTest::eThrowingHandlerGuard guard;
    eHeadlessDevice headless;
};

// Follows one surface through its owners. `held` is read once the bitmap has the surface, so
// loading the slot may add one reference however often it is repeated. Unloading then takes away
// two, the slot's and the bitmap's, which leaves `held - 1`.
TEST_F(eTextureSlot, BitmapSurfaceReferencesAndTransform)
{
    auto* bitmap = new xBitmap::eBitmap(xIo::eResourceName("/texture/a"));
    eSurface* surface = new eSurface({100, 50}, {ST_MANAGED_TEXTURE, SF_ALPHA});
    {
        eTexture slot(bitmap, {ST_MANAGED_TEXTURE, SF_ONE_BIT_ALPHA});
        // The format given to the slot is passed on to the bitmap.
        EXPECT_EQ(bitmap->SurfaceFormat().flags, SF_ONE_BIT_ALPHA);
        EXPECT_TRUE(slot.Valid());  // a bitmap alone counts
        // Addresses are compared, not values: without a surface the slot returns the shared
        // identity itself.
        EXPECT_EQ(&slot.UVTM(), &Matrix44::ID);  // no surface yet
        slot.LoadBitmapA();
        EXPECT_EQ(slot.Surface(), nullptr);
        bitmap->SetSurface(surface, {ST_MANAGED_TEXTURE, SF_ALPHA});
        const int32_t held = surface->References();
        slot.LoadBitmapA();
        slot.LoadBitmapA();
        EXPECT_EQ(surface->References(), held + 1);
        EXPECT_EQ(slot.Texture(), surface->Texture());
        // The picture is the requested size inside the power-of-two surface.
        EXPECT_EQ(slot.UVTM().e[0], 0.78125f);
        EXPECT_EQ(slot.UVTM().e[5], 0.78125f);
        slot.UnloadBitmap();
        EXPECT_EQ(slot.Surface(), nullptr);
        EXPECT_EQ(bitmap->Surface(), nullptr);  // the bitmap gave its surface up
        EXPECT_EQ(slot.Bitmap(), bitmap);
        EXPECT_EQ(surface->References(), held - 1);
        ReleaseReference(bitmap);  // the slot's reference keeps it
    }
    // Gives up the reference that came with `new`, after the slot has gone.
    surface->Release();
}

TEST_F(eTextureSlot, SurfaceAlone)
{
    eSurface* surface = new eSurface({8, 8}, {ST_MANAGED_TEXTURE, SF_ALPHA});
    eTexture slot(surface);
    slot.LoadBitmapA();
    // One reference from `new` and one from the slot; with no bitmap to load from, LoadBitmapA
    // adds nothing.
    EXPECT_EQ(surface->References(), 2);
    EXPECT_EQ(&slot.UVTM(), &Matrix44::ID);
    slot.UnloadBitmap();
    // Without a bitmap the slot has nothing left to load from, so unloading makes it invalid,
    // unlike the slot in the case above.
    EXPECT_FALSE(slot.Valid());
    EXPECT_EQ(surface->References(), 1);
    surface->Release();
}

TEST_F(eTextureSlot, LoadReadsTheNameAndTheSuffixedOne)
{
    TempFolder temp;
    xIo::xRepository::Clear();
    WriteFileBytes(temp / "rock_n.tex", "{bitmap}");
    // It is the mounted resource name that the suffix lookup has to find: "$" stands for
    // /texture/common, the name is put in lower case, and "_n" with ".tex" is appended.
    xIo::xRepository::Mount(xIo::eFileName(temp / "rock_n.tex"), xIo::eResourceName("/texture/common/rock_n.tex"), 0);
    const struct {
        const char* text;
        const char* suffix;
        const char* name;
    } cases[] = {
        {"{\"$\\\\Rock\"}", "_n", "/texture/common/rock_n.tex"},  // the suffixed bitmap exists
        {"{\"$\\\\Rock\"}", "_s", "/texture/common/rock"},
        {"{\"$/ROCK\"}", nullptr, "/texture/common/rock"},
    };
    for (const auto& c : cases) {
        eTexture slots[2];
        for (eTexture& slot : slots) {
            xTest::eTextReader text(c.text);
            // Load starts at the string inside the block, so the opening brace has to be consumed
            // first.
            text.reader.GetToken(xIo::xSdl::lexBlockStart);
            slot.Load(text.reader, {ST_MANAGED_TEXTURE, SF_ONE_BIT_ALPHA}, c.suffix);
            ASSERT_NE(slot.Bitmap(), nullptr);
            EXPECT_EQ(slot.Bitmap()->Name(), c.name) << c.text;
            EXPECT_EQ(slot.Bitmap()->SurfaceFormat().flags, SF_ONE_BIT_ALPHA);
            // The block's end is left for the caller.
            EXPECT_TRUE(text.reader.Check(xIo::xSdl::lexBlockEnd));
        }
        // One bitmap of the name, the cache's.
        EXPECT_EQ(slots[0].Bitmap(), slots[1].Bitmap()) << c.text;
    }
    xIo::xRepository::Clear();
    GlobalDestroy("mod");
}

// Only the top three bits of the flags are compared, hence the 0xE000 mask. In these rows light
// blending and missing lighting go together with bit 0x8000, which ADD and MOD2X have. TEST is
// neither opaque nor blended with the back buffer.
TEST(MaterialFlags, BlendModesOfTheFirstWord)
{
    const struct {
        uint16_t mode, word;
        bool opaque, blendLight, noLighting, withBackBuffer;
    } cases[] = {
        {xMaterial::ADD, 0x8000, false, true, true, true},
        {xMaterial::BLEND, 0x6000, false, false, false, true},
        {xMaterial::NONE, 0x0000, true, false, false, false},
        {xMaterial::TEST, 0x4000, false, false, false, false},
        {xMaterial::MOD2X, 0xC000, false, true, true, true},
    };
    for (const auto& c : cases) {
        xMaterial::eMaterial m;
        m.BlendMode(c.mode);
        EXPECT_EQ(m.Flags() & 0xE000, c.word) << c.mode;
        EXPECT_EQ(m.Opaque(), c.opaque) << c.mode;
        EXPECT_EQ(m.BlendLight(), c.blendLight) << c.mode;
        EXPECT_EQ(m.NoLighting(), c.noLighting) << c.mode;
        EXPECT_EQ(m.BlendWithBackBuffer(), c.withBackBuffer) << c.mode;
    }
    xMaterial::eMaterial m;
    // TexCount() is one past the last valid index, and asking for it gives null.
    EXPECT_EQ(m.Bitmap(m.TexCount()), nullptr);
    EXPECT_TRUE(m.LoadTextures());
    // A repeated call returns false, so the result can't be read as "the textures are ready".
    EXPECT_FALSE(m.LoadTextures());
}

}  // namespace
