// The sprite shape's loading and what its batches make of a particle.
#include "flowfx/shape_sprite.h"

#include <gtest/gtest.h>

#include "flowfx/flow.h"
#include "flowfx/loading.h"
#include "render/material/material.h"
#include "support/sdl_text.h"
#include "support/throwing_handler.h"

namespace xParticleFlow {
namespace {

TEST(SpriteShape, AShapeWithoutASpriteIsAnError)
{
    xTest::eThrowingHandlerGuard guard;
    eFlow flow;
    loading.flow = &flow;
    const string text = xTest::ErrorTextOf([&] {
        xTest::eTextReader r("{common {\"shape.sprite\" {target glow} {orientation trace}}}");
        for (auto it = r.reader.begin(); it != r.reader.end(); ++it)
            flow.LoadIt(it);
    });
    // The find result plus one keeps the newline in the compared piece. Were there no newline,
    // npos + 1 would wrap to 0, the piece would be empty and the comparison would fail.
    EXPECT_EQ(text.substr(0, text.find('\n') + 1), "shape.sprite: No sprite specified (shape_sprite, 160)\n") << text;
    // The loading state is shared between tests, so an error thrown inside a nested block must
    // still unwind the passes it had entered, or the next description would be read in a stale
    // one.
    EXPECT_TRUE(loading.passStack.empty());
}

TEST(SpriteShape, OpacityScalesAllFourChannelsOfLightAddingModesAndOnlyAlphaOtherwise)
{
    // At opacity 128 a channel is scaled by 128 / 255: 200 gives 100.4, expected as 100, and 255
    // gives 128.
    const eRGBAColor colour(200, 100, 50, 255);
    const struct {
        uint16_t mode;
        eRGBAColor expected;
    } cases[] = {
        {xRender::xMaterial::ADD, {100, 50, 25, 128}},   {xRender::xMaterial::MOD2X, {100, 50, 25, 128}},
        {xRender::xMaterial::BLEND, {200, 100, 50, 128}}, {xRender::xMaterial::NONE, {200, 100, 50, 128}},
    };
    for (const auto& c : cases) {
        const eRGBAColor got = SpriteColour(colour, c.mode, 128);
        EXPECT_EQ(got, c.expected) << c.mode << ": " << int(got.r) << " " << int(got.g) << " " << int(got.b) << " "
                                   << int(got.a);
    }
    // Full opacity must be an exact identity. Scaling by 255 / 256 instead would turn 200 into
    // 199.
    EXPECT_EQ(SpriteColour(colour, xRender::xMaterial::ADD, 255), colour);
}

TEST(SpriteShape, TheFrameIsRecomputedOnlyWhenItsValueChanges)
{
    eOrientation block;
    EXPECT_TRUE(FrameChanged(block, 0.25f));
    EXPECT_FALSE(FrameChanged(block, 0.25f));
    // A negative frame is stored as given, neither clamped nor wrapped, and then counts as the
    // current value.
    EXPECT_TRUE(FrameChanged(block, -0.5f));
    EXPECT_EQ(block.frame, -0.5f);
    EXPECT_FALSE(FrameChanged(block, -0.5f));
}

}  // namespace
}  // namespace xParticleFlow

#include "flowfx/particle.h"
#include "render/device/render_device.h"
#include "render/sprite/sprite.h"

namespace xParticleFlow {
namespace {

// A shape over an 8 x 8 sprite made in place, and a particle of an empty flow.
struct SpriteFill : ::testing::Test {
    SpriteFill()
    {
        auto* made = new xRender::xSprite::eSprite;
        made->Create({8, 8}, xRender::xSprite::eFormat{{xRender::ST_MANAGED_TEXTURE, xRender::SF_ALPHA}, 0});
        shape.sprite = made;
        const_cast<eOrientation&>(shape.Orientation()).mode = eOrientation::horizontal;
        particle.flow = &flow;
        particle.position = Vec3(1, 2, 3);
        particle.opacity = 128;
    }
    const xRender::xSprite::eVertex* Fill()
    {
        // The batch's write position is shared and moves on by four vertices a quad. Setting it
        // back to the array's start makes each call overwrite the quad before.
        xRender::xSprite::eBatch::buffer = vertices;
        shape.Add(&particle);
        EXPECT_EQ(xRender::xSprite::eBatch::buffer, vertices + 4);
        return vertices;
    }

    // Declared first, so the device exists before the sprite's texture is made in the constructor
    // body and outlives the shape.
    xRender::eHeadlessDevice headless;
    eShapeSprite shape;
    eFlow flow;
    eParticle particle;
    xRender::xSprite::eVertex vertices[4];
};

// White at opacity 128 becomes 128 in all four channels when adding, but keeps 255 in its colours
// when blending. The height is the particle's z of 3 plus a lift of 0.05.
TEST_F(SpriteFill, AHorizontalQuadIsRaisedAndColouredByOpacityAndBlendMode)
{
    ASSERT_NE(shape.sprite->Material(), nullptr);
    shape.sprite->Material()->BlendMode(xRender::xMaterial::ADD);
    const xRender::xSprite::eVertex* quad = Fill();
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(quad[i].color, eRGBAColor(128, 128, 128, 128)) << i;
        EXPECT_NEAR(quad[i].position.z, 3.05f, 1e-5f) << i;
    }
    shape.sprite->Material()->BlendMode(xRender::xMaterial::BLEND);
    quad = Fill();
    EXPECT_EQ(quad[0].color, eRGBAColor(255, 255, 255, 128));
}

}  // namespace
}  // namespace xParticleFlow
