// What a sprite description writes for a particle: its colour at the
// particle's opacity, its placement, and the animator's own draws.
#include <gtest/gtest.h>

#include "emitters/particle.h"
#include "flowfx/spark_texture.h"
#include "emitters/visualizer.h"
#include "loombase/quant.h"
#include "loombase/randomizer.h"
#include "render/device/render_device.h"
#include "render/material/material.h"
#include "render/sprite/sprite_batch.h"
#include "support/sdl_text.h"
#include "support/start_modules.h"

namespace xParticleSystem {
namespace {

// Reads a visualizer from text and lets its first sprite description write one particle's quad
// into a local array, so that vertices can be compared without drawing. Read has to come before
// Fill and must supply at least one sprite. The particles are built by hand and belong to no
// manager, so a test sets each field that matters to it. Opaque is static and is tested without a
// visualizer.
struct SpriteFill : ::testing::Test {
    static void SetUpTestSuite()
    {
        static const bool started = (xTest::CreateStartModules(), true);
        (void)started;
    }
    SpriteFill() { eQuantImpl::current = 5000; }
    ~SpriteFill() override { ReleaseReference(visualizer); }

    void Read(const string& text)
    {
        visualizer = new eVisualizer;
        xTest::eTextReader r(text);
        visualizer->Load(r.reader);
    }
    // The four vertices the first description writes for the particle.
    std::array<xRender::xSprite::eVertex, 4> Fill(const eParticle& p) const
    {
        std::array<xRender::xSprite::eVertex, 4> out;
        // The batch writes through this static pointer and moves it on. It is aimed at a local
        // array, so each Fill must set it anew, and the check below shows that exactly four
        // vertices were written.
        xRender::xSprite::eBatch::buffer = out.data();
        visualizer->sprites[0]->Add(&p);
        EXPECT_EQ(xRender::xSprite::eBatch::buffer, out.data() + 4);
        return out;
    }

    xRender::eHeadlessDevice headless;
    xParticleFlow::xTestSupport::eSparkTextures textures;
    eVisualizer* visualizer = nullptr;
};

TEST_F(SpriteFill, OpacityScalesTheColourOfLightAddingModesAndOnlyAlphaOtherwise)
{
    const eRGBAColor colour(200, 100, 50, 255);
    // Products are cut off, not rounded: 255 * 0.5 = 127.5 gives 127 and 255 * 0.999 = 254.7 gives
    // 254. ADD and MOD2X scale red, green and blue and leave alpha at 255.
    const struct {
        uint16_t mode;
        float opacity;
        eRGBAColor expected;
    } cases[] = {
        {xRender::xMaterial::ADD, 0.5f, {100, 50, 25, 255}},    {xRender::xMaterial::MOD2X, 0.5f, {100, 50, 25, 255}},
        {xRender::xMaterial::BLEND, 0.5f, {200, 100, 50, 127}}, {xRender::xMaterial::NONE, 0.999f, {200, 100, 50, 254}},
        {xRender::xMaterial::ADD, 1.0f, {200, 100, 50, 255}},
    };
    for (const auto& c : cases) {
        const eRGBAColor got = eVisualizer::Opaque(colour, c.mode, c.opacity);
        EXPECT_EQ(got, c.expected) << c.mode << " at " << c.opacity;
    }
}

TEST_F(SpriteFill, GroundQuadsLieRaisedAndTurnedOnesTurnAboutTheirPoint)
{
    Read("{stage {sprite \"/tex/Smoke\"}}");
    eParticle p;
    p.position = Vec3(10, 20, 3);
    p.flags = eParticle::F_SPRITE;
    p.flags |= eParticle::F_GROUND;
    const auto ground = Fill(p);
    p.rotation = 1.5707964f;
    const auto turned = Fill(p);
    // A quad shrunk to its centre would pass the rotation check below trivially, so its size is
    // checked first.
    ASSERT_GT((ground[0].position - ground[3].position).Norm(), 0.5f);
    for (int i = 0; i < 4; ++i) {
        // Ground sprites are lifted by 0.05 above the particle's height of 3.
        EXPECT_NEAR(ground[i].position.z, 3.05f, 1e-5f);
        // A quarter turn about z: (x, y) → (−y, x) around the point.
        const Vec3 d = ground[i].position - Vec3(10, 20, 3.05f);
        bool found = false;
        // Looks through all four turned corners, so the order in which they are written does not
        // matter.
        for (int j = 0; j < 4; ++j) {
            const Vec3 t = turned[j].position - Vec3(10, 20, 3.05f);
            // For d = (1, 2) the turned corner is t = (-2, 1), and both t.x + d.y and t.y - d.x
            // are 0.
            found |= std::fabs(t.x + d.y) < 1e-3f && std::fabs(t.y - d.x) < 1e-3f && std::fabs(t.z) < 1e-5f;
        }
        EXPECT_TRUE(found) << i;
    }
}

TEST_F(SpriteFill, TheAnimatorDrawsFromTheParticlesSeedAndLeavesTheEnginesRandomizer)
{
    Read("{stage {sprite \"/tex/Smoke\" {timer {duration 1}} {scale {linear {min 1} {max 2}}} {turn 30}}}");
    eParticle p;
    p.position = Vec3(1, 2, 3);
    p.flags = eParticle::F_SPRITE;
    // Current time is 5000, so the sprite is 500 ms into its one-second timer and the animator is
    // caught midway.
    p.spriteStart = 4500;
    p.spriteTime = 1;
    p.random = 777;
    xRnd::eRandomizer* const engine = xRnd::randomizer;
    // A copy by value; through the pointer alone a changed state could not be noticed.
    const xRnd::eRandomizer before = *engine;
    const auto first = Fill(p);
    // Drawing from another randomizer must not leave the global pointer aimed at it.
    EXPECT_EQ(xRnd::randomizer, engine);
    EXPECT_EQ(engine->state, before.state);
    EXPECT_EQ(engine->count, before.count);
    // Exact equality holds only if the draws start afresh from the particle's seed each time;
    // otherwise a sprite would change size and angle from one paint to the next.
    const auto again = Fill(p);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(first[i].position, again[i].position) << i;
}

}  // namespace
}  // namespace xParticleSystem
