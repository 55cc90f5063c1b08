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
    EXPECT_EQ(text.substr(0, text.find('\n') + 1), "shape.sprite: No sprite specified (shape_sprite, 160)\n") << text;
    EXPECT_TRUE(loading.passStack.empty());
}

TEST(SpriteShape, OpacityScalesAllFourChannelsOfLightAddingModesAndOnlyAlphaOtherwise)
{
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
    EXPECT_EQ(SpriteColour(colour, xRender::xMaterial::ADD, 255), colour);
}

TEST(SpriteShape, TheFrameIsRecomputedOnlyWhenItsValueChanges)
{
    eOrientation block;
    EXPECT_TRUE(FrameChanged(block, 0.25f));
    EXPECT_FALSE(FrameChanged(block, 0.25f));
    EXPECT_TRUE(FrameChanged(block, -0.5f));
    EXPECT_EQ(block.frame, -0.5f);
    EXPECT_FALSE(FrameChanged(block, -0.5f));
}

}  // namespace
}  // namespace xParticleFlow
