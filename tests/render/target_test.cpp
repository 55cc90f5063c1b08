// Render targets: the surfaces their flags ask for, clearing, binding for
// drawing, the device's reset and the shared target.
#include <gtest/gtest.h>

#include "base/event.h"
#include "render/device/device_startup.h"
#include "render/device/render_device.h"
#include "render/material/material.h"
#include "render/sprite/internal/target_common.h"
#include "render/sprite/target.h"
#include "render/surface/surface.h"
#include "support/throwing_handler.h"

namespace {

using namespace xRender;
using xSprite::eSprite;

class Target : public ::testing::Test {
protected:
    xPlatform::eRecordingDevice& Device() { return device_.Device(); }
    static D3DFORMAT FormatOf(const eSurface* surface)
    {
        D3DSURFACE_DESC desc;
        surface->Surface()->GetDesc(&desc);
        return desc.Format;
    }
    // The clip-space x and y of a point in the target's pixels around its
    // axis, through the registers c9-c12 as set.
    std::pair<float, float> Mapped(float x, float y)
    {
        // A register holds one matrix row, so c9 gives x and c10 gives y as dot products. There is
        // no division by w, so the result is a clip position only while c12 yields 1.
        const float p[4] = {x, y, 0, 1};
        float out[2];
        for (int i = 0; i < 2; ++i) {
            const float* row = Device().VertexConstant(9 + uint32_t(i));
            out[i] = p[0] * row[0] + p[1] * row[1] + p[2] * row[2] + p[3] * row[3];
        }
        return {out[0], out[1]};
    }

    // Declared ahead of the device, so it is built first and destroyed last: errors raised while
    // the device starts or shuts down still meet this handler.
    xTest::eThrowingHandlerGuard guard_;
    eHeadlessDevice device_;
};

bool Same(ePoint2Generic<int> a, ePoint2Generic<int> b) { return a.x == b.x && a.y == b.y; }

TEST_F(Target, TheFlagsChooseTheSurfaces)
{
    // A target texture rounds 300 x 200 up to 512 x 256, while the plain render target of 0x6B
    // keeps the size asked for. The depth flags differ as well: 0x87 includes the stencil bit 0x04
    // and expects SF_ALPHA with SF_SCREEN.
    const struct {
        uint32_t flags;
        uint8_t colorType;
        ePoint2Generic<int> colorSize;  // the device size
        bool depth;
        uint16_t depthFlags;
        bool blended, filtering;
    } cases[] = {
        {0x01, ST_TARGET_TEXTURE, {512, 256}, false, 0, false, false},
        {0x13, ST_TARGET_TEXTURE, {512, 256}, true, SF_ONE_BIT_ALPHA, true, false},
        {0x6B, ST_RENDER_TARGET, {300, 200}, true, SF_ONE_BIT_ALPHA, true, true},
        {0x87, ST_TARGET_TEXTURE, {512, 256}, true, SF_ALPHA | SF_SCREEN, false, false},
    };
    for (const auto& c : cases) {
        auto* target = new eTarget;
        target->Create({300, 200}, c.flags);
        const eSurface* color = target->Surface();
        ASSERT_NE(color, nullptr) << c.flags;
        EXPECT_EQ(color->Type(), c.colorType) << c.flags;
        EXPECT_TRUE(Same(color->DXSize(), c.colorSize)) << c.flags;
        // Comparing two truth values checks both directions: the float flag must give R32F, and
        // without it the format must be something else.
        EXPECT_EQ(FormatOf(color) == D3DFMT_R32F, (c.flags & eTarget::T_FLOAT) != 0) << c.flags;
        // Stops the test on a mismatch, since the lines below go through the depth buffer's
        // pointer.
        ASSERT_EQ(target->DepthBuffer() != nullptr, c.depth) << c.flags;
        if (c.depth) {
            EXPECT_EQ(target->DepthBuffer()->Type(), ST_DEPTH_STENCIL) << c.flags;
            EXPECT_EQ(target->DepthBuffer()->Flags(), c.depthFlags) << c.flags;
            // Direct3D 9 does not allow a depth surface smaller than the colour surface bound with
            // it, so it has to follow the rounded size and not the 300 x 200 asked for.
            EXPECT_TRUE(Same(target->DepthBuffer()->DXSize(), c.colorSize)) << c.flags;
        }
        EXPECT_EQ(target->IsBlended(), c.blended) << c.flags;
        EXPECT_EQ(target->Material()->Filtering(), c.filtering) << c.flags;
        // Direct3D 9 puts pixel centres on whole coordinates; the half-pixel shift lines texels up
        // with pixels when the target is drawn as a sprite.
        EXPECT_TRUE(target->Enabled(eSprite::F_HALF_PIXEL)) << c.flags;
        EXPECT_EQ(target->CreationFlags(), c.flags);
        ReleaseReference(target);
    }
}

TEST_F(Target, AFloatTextureTheDeviceRefusesBecomesAPlainColourSurface)
{
    auto* target = new eTarget;
    // Two refusals use up both tries for the float texture and let the plain surface through. With
    // one, the second try would succeed and the fallback would not run.
    Device().FailCreations(2);  // the device wrapper tries twice
    target->Create({300, 200}, eTarget::T_COLOR | eTarget::T_FLOAT);
    ASSERT_NE(target->Surface(), nullptr);
    EXPECT_NE(FormatOf(target->Surface()), D3DFMT_R32F);
    // The fallback's frame is the size asked for, whereas a float texture that is created takes
    // its rounded size as the frame.
    EXPECT_EQ(target->Frame(), (eRect{0, 0, 300, 200}));
    ReleaseReference(target);
}

TEST_F(Target, ClearTakesDepthAndStencilOnlyWhereTheTargetHasThem)
{
    // Bit 0x02 brings the depth buffer and 0x04 the stencil, and the clear must name just the
    // parts that are there.
    const struct {
        uint32_t flags;
        uint32_t cleared;
    } cases[] = {
        {0x01, D3DCLEAR_TARGET},
        {0x03, D3DCLEAR_TARGET | D3DCLEAR_ZBUFFER},
        {0x07, D3DCLEAR_TARGET | D3DCLEAR_ZBUFFER | D3DCLEAR_STENCIL},
    };
    for (const auto& c : cases) {
        auto* target = new eTarget;
        target->Create({64, 32}, c.flags);
        // Empties the record after creation, so the clears and bindings checked below come from
        // the Clear call alone.
        Device().ClearRecord();
        target->Clear(eRGBAColor(10, 20, 30, 40), 0.5f, 3);
        const auto& record = Device().Record();
        ASSERT_EQ(record.clears.size(), 1u) << c.flags;
        const auto& clear = record.clears[0];
        EXPECT_EQ(clear.flags, c.cleared) << c.flags;
        // Packed as alpha, red, green, blue: 40 is 0x28, 10 is 0x0A, 20 is 0x14 and 30 is 0x1E.
        EXPECT_EQ(clear.color, 0x280A141Eu) << c.flags;
        ASSERT_EQ(clear.rects.size(), 1u);
        EXPECT_EQ(clear.rects[0].x2, 64);
        EXPECT_EQ(clear.rects[0].y2, 32);
        ASSERT_FALSE(record.renderTargets.empty());
        // Clear binds the target by itself, with no SetRenderTarget call before it. A target
        // without depth must bind null, or the depth surface of an earlier target would stay
        // attached.
        EXPECT_EQ(record.renderTargets.back(), target->Surface()->Surface()) << c.flags;
        EXPECT_EQ(record.depthSurfaces.back(), target->DepthBuffer() ? target->DepthBuffer()->Surface() : nullptr);
        ReleaseReference(target);
    }
}

TEST_F(Target, BindingMapsPixelsAroundTheAxisOntoTheVisiblePart)
{
    auto* target = new eTarget;
    target->Create({64, 32}, eTarget::T_COLOR);
    // With the axis in the middle, the target's pixels run from -32 to 32 across and from -16 to
    // 16 down.
    target->Axis({32, 16});
    dev->SetVertexShader(1);  // constants go out with a shader, at the draw
    target->SetRenderTarget({0, 0});
    // Sends the pending state and constants to the device as a draw would, so the record and
    // registers can be read without drawing.
    dev->ApplyChanges();
    // Held by reference, so the viewport checks after the clip rectangle see the later bindings
    // too.
    const auto& record = Device().Record();
    ASSERT_FALSE(record.viewports.empty());
    const D3DVIEWPORT9& v = record.viewports.back();
    EXPECT_EQ(v.X, 0u);
    EXPECT_EQ(v.Width, 64u);
    EXPECT_EQ(v.Height, 32u);
    EXPECT_EQ(v.MaxZ, 1.0f);
    EXPECT_EQ(Device().GetRenderState(D3DRS_ZENABLE), 0u);
    EXPECT_EQ(Device().GetRenderState(D3DRS_CULLMODE), uint32_t(D3DCULL_NONE));
    // The target's corners around its axis reach the viewport's corners, y
    // down; depth sits halfway.
    EXPECT_EQ(Mapped(-32, -16), std::make_pair(-1.0f, 1.0f));
    EXPECT_EQ(Mapped(32, 16), std::make_pair(1.0f, -1.0f));
    // The last value of the third row is the offset added to depth: a point at z 0 lands at 0.5,
    // halfway through the 0 to 1 range.
    EXPECT_FLOAT_EQ(Device().VertexConstant(11)[3], 0.5f);
    // The point moves what is drawn; a clip rectangle narrows the viewport
    // to what shows, and the same pixel keeps its place.
    target->SetRenderTarget({16, 0});
    dev->ApplyChanges();
    // The full width of 64 pixels spans 2 clip units, so moving by 16 pixels adds 0.5 and the left
    // edge goes from -1 to -0.5.
    EXPECT_EQ(Mapped(-32, -16), std::make_pair(-0.5f, 1.0f));
    target->ClipRect({32, 0, 64, 32});
    target->SetRenderTarget({0, 0});
    dev->ApplyChanges();
    EXPECT_EQ(record.viewports.back().X, 32u);
    EXPECT_EQ(record.viewports.back().Width, 32u);
    // Now 32 pixels span the 2 clip units. Pixel 0 from the axis is column 32 of the target, the
    // left edge of the narrowed viewport, so it maps to -1.
    EXPECT_EQ(Mapped(0, -16), std::make_pair(-1.0f, 1.0f));
    EXPECT_EQ(Mapped(32, 16), std::make_pair(1.0f, -1.0f));
    ReleaseReference(target);
}

TEST_F(Target, AResetTakesTheSurfacesAwayAndBringsThemBackAtTheFrameSize)
{
    const struct {
        uint32_t flags;
        ePoint2Generic<int> size;
    } cases[] = {
        {0x03, {300, 200}}, {0x13, {512, 256}},  // the float texture's frame is its rounded size
    };
    for (const auto& c : cases) {
        auto* target = new eTarget;
        target->Create({300, 200}, c.flags);
        // Set after creation, so the comparison below shows that rebuilding keeps flags changed
        // later and does not fall back to those of a new target.
        target->Enable(eSprite::F_WORLD);
        const uint16_t flags = target->Flags();
        // Event 11016 makes targets drop their surfaces and 11017 makes them build new ones.
        // Direct3D 9 refuses a reset while surfaces in default memory are still held, so the
        // dropping has to come first.
        eEvent(11016).Send();
        EXPECT_EQ(target->Surface(), nullptr) << c.flags;
        EXPECT_EQ(target->DepthBuffer(), nullptr) << c.flags;
        eEvent(11017).Send();
        ASSERT_NE(target->Surface(), nullptr) << c.flags;
        ASSERT_NE(target->DepthBuffer(), nullptr) << c.flags;
        EXPECT_TRUE(Same(target->Size(), c.size)) << c.flags;
        EXPECT_TRUE(Same(target->Surface()->Size(), c.size)) << c.flags;
        EXPECT_TRUE(Same(target->DepthBuffer()->DXSize(), target->Surface()->DXSize())) << c.flags;
        // Setting the vertices bit on both sides leaves it out of the comparison, as a rebuild may
        // change whether the stored vertices are still good.
        EXPECT_EQ(target->Flags() | eSprite::F_VERTICES_VALID, flags | eSprite::F_VERTICES_VALID) << c.flags;
        // A target that has its surfaces keeps them.
        const eSurface* kept = target->Surface();
        // A second restore with no loss before it must not replace the surface, or pointers taken
        // since the first would go stale.
        eEvent(11017).Send();
        EXPECT_EQ(target->Surface(), kept);
        ReleaseReference(target);
    }
}

TEST_F(Target, ACopyHoldsTheDepthSurfaceOfItsOwn)
{
    auto* target = new eTarget;
    target->Create({64, 64}, eTarget::T_COLOR | eTarget::T_DEPTH);
    target->extra = 7;
    auto* copy = new eTarget(*target);
    // The copy shares the one depth surface and does not create another.
    EXPECT_EQ(copy->DepthBuffer(), target->DepthBuffer());
    EXPECT_EQ(copy->extra, 7u);
    EXPECT_EQ(copy->CreationFlags(), target->CreationFlags());
    // The original goes first on purpose: had the copy kept the pointer without a reference, the
    // size check below would read a freed surface.
    ReleaseReference(target);
    // Still whole, and the copy rebuilds after a reset on its own.
    EXPECT_TRUE(Same(copy->DepthBuffer()->DXSize(), {64, 64}));
    eEvent(11016).Send();
    eEvent(11017).Send();
    EXPECT_NE(copy->DepthBuffer(), nullptr);
    ReleaseReference(copy);
}

TEST_F(Target, TheCommonTargetIsMadeOnceAndGoesWithTheLastShutDown)
{
    eTarget* common = eTarget::Common();
    // A second call hands out the same object. The test releases neither pointer itself;
    // ReleaseCommonTarget does that.
    EXPECT_EQ(eTarget::Common(), common);
    EXPECT_TRUE(Same(common->Size(), {512, 512}));
    EXPECT_EQ(common->CreationFlags(), 0x6Bu);
    EXPECT_EQ(common->Surface()->Type(), ST_RENDER_TARGET);
    EXPECT_NE(common->DepthBuffer(), nullptr);
    // The device's last shut-down lets go of it: a reset leaves it to its
    // handlers.
    const eDeviceHooks hooks = SetDeviceHooks(eDeviceModule::CommonTarget, {});
    // Setting hooks returns the previous ones, so an empty set was put in just to read them. They
    // go back at once, or a later shut-down would find no hook for the common target.
    SetDeviceHooks(eDeviceModule::CommonTarget, hooks);
    EXPECT_EQ(hooks.lost, &xInternal::ReleaseCommonTarget);
    // The argument tells a reset (false) from the last shut-down (true). After false the same
    // object must still be there.
    xInternal::ReleaseCommonTarget(false);
    EXPECT_EQ(eTarget::Common(), common);
    xInternal::ReleaseCommonTarget(true);
    eTarget* again = eTarget::Common();
    // Checks the surface and not the pointer, because the new target may be given the address of
    // the one just freed.
    EXPECT_NE(again->Surface(), nullptr);
    // Lets go of the rebuilt target while the fixture's device still exists, so it does not carry
    // over into another test.
    xInternal::ReleaseCommonTarget(true);
}

}  // namespace
