// The GUI's render cache on the recording device: where quads are batched,
// the primitives and vertices it makes of them, the scissors they are
// drawn with, and its frame reset.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <random>
#include <string>
#include <vector>

#include "gui_frame_fixture.h"
#include "support/console_capture.h"
#include "support/setting_guard.h"
#include "tests/game/support/log_capture.h"

namespace {

class RenderCacheTest : public GuiTest::FrameFixture {};

constexpr GUI::ClipRect kNoClip{0, 0, 0, 0};
constexpr GUI::ClipRect kLoose{0, 0, -1, 10};

std::string Joined(const LogCapture& log)
{
    std::string all;
    for (const std::string& line : log.Lines())
        all += line;
    return all;
}

TEST_F(RenderCacheTest, AQuadJoinsTheEarliestReachableBatchOfItsSpriteAndClip)
{
    struct Case {
        const char* name;
        GUI::ClipRect clip;
        GUI::Quad third;  // drawn with the first texture after a, then b of another
        size_t batches;
        size_t thirdIn;  // the batch the third quad went to
    };
    const Case cases[] = {
        // A strict clip passes only batches it could join.
        {"strict, apart", kNoClip, Box(100, 0, 110, 10), 3, 2},
        // A negative width searches past others that it does not overlap.
        {"loose, apart", kLoose, Box(100, 0, 110, 10), 2, 0},
        // Touching b's edge is no overlap.
        {"loose, touching", kLoose, Box(60, 0, 70, 10), 2, 0},
        // Overlapping b stops the search: it must be drawn after b.
        {"loose, over b", kLoose, Box(55, 5, 65, 15), 3, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        cache->Reset();
        Game::GUI_LOOM_Texture* first = Texture(8, 8);
        Game::GUI_LOOM_Texture* other = Texture(8, 8);
        Draw(first, c.clip, Box(0, 0, 10, 10));
        Draw(other, c.clip, Box(50, 0, 60, 10));
        Draw(first, c.clip, c.third);
        ASSERT_EQ(cache->BatchCount(), c.batches);
        EXPECT_EQ(cache->GetBatch(c.thirdIn).quads->Size(), c.thirdIn == 0 ? 2u : 1u);
        const Game::RenderCache::Batch& joined = cache->GetBatch(c.thirdIn);
        EXPECT_EQ(joined.drawMode, 1);
        EXPECT_EQ(joined.bounds.maxX, int(c.third.p3.x));
    }
    // Another clip never joins.
    cache->Reset();
    Game::GUI_LOOM_Texture* texture = Texture(8, 8);
    Draw(texture, kLoose, Box(0, 0, 10, 10));
    Draw(texture, GUI::ClipRect{0, 0, -1, 11}, Box(20, 0, 30, 10));
    EXPECT_EQ(cache->BatchCount(), 2u);
}

// The search back through the frame, quad by quad and rectangle by
// rectangle as the rule reads, beside the cache on random frames: dense ones
// (most quads overlap or touch others) and sparse ones (batches of many
// quads, whose rectangles the cache looks at in runs).
TEST_F(RenderCacheTest, ARandomFrameIsBatchedAsTheRectangleByRectangleSearchWould)
{
    struct PlainBatch {
        size_t texture, clip;
        std::vector<Game::RenderCache::Rect> rects;
        std::vector<GUI::Quad> quads;
    };
    const GUI::ClipRect clips[] = {kNoClip, kLoose, GUI::ClipRect{10, 10, 100, 100}};
    struct Regime {
        const char* name;
        int area, largest, quads;
    };
    const Regime regimes[] = {{"dense", 60, 20, 300}, {"sparse", 2000, 30, 600}};
    for (const Regime& regime : regimes) {
        SCOPED_TRACE(regime.name);
        cache->Reset();
        Game::GUI_LOOM_Texture* sprites[] = {Texture(8, 8), Texture(8, 8), Texture(8, 8)};
        std::mt19937 random(12345);
        std::vector<PlainBatch> plain;
        size_t largest = 0;
        for (int q = 0; q < regime.quads; ++q) {
            // Whole and half pixels, so that edges touch and truncation shows.
            const auto at = [&](int range) { return float(int(random() % uint32_t(range * 2))) * 0.5f; };
            const float left = at(regime.area), top = at(regime.area);
            const GUI::Quad box = Box(left, top, left + 1 + at(regime.largest), top + 1 + at(regime.largest));
            // Long runs of one look now and then, as lists draw.
            const size_t texture = random() % 4 == 0 ? random() % 3 : (q / 40) % 3;
            const size_t clip = random() % 8 == 0 ? random() % 3 : (q / 100) % 3;
            Draw(sprites[texture], clips[clip], box);

            const bool strict = clips[clip].width >= 0 && clips[clip].height >= 0;
            const auto overlaps = [&](const Game::RenderCache::Rect& r) {
                return !(box.p0.x >= float(r.maxX) || float(r.minX) >= box.p3.x || box.p0.y >= float(r.maxY) ||
                         float(r.minY) >= box.p3.y);
            };
            PlainBatch* joined = nullptr;
            for (size_t i = plain.size(); i-- > 0;) {
                PlainBatch& b = plain[i];
                if (std::any_of(b.rects.begin(), b.rects.end(), overlaps))
                    break;
                if (b.texture == texture && b.clip == clip)
                    joined = &b;
                else if (strict)
                    break;
            }
            if (!joined)
                joined = &plain.emplace_back(PlainBatch{texture, clip, {}, {}});
            joined->rects.push_back({int(box.p0.x), int(box.p0.y), int(box.p3.x), int(box.p3.y)});
            joined->quads.push_back(box);
            largest = std::max(largest, joined->quads.size());
        }
        ASSERT_EQ(cache->BatchCount(), plain.size());
        for (size_t i = 0; i < plain.size(); ++i) {
            const Game::RenderCache::Batch& batch = cache->GetBatch(i);
            ASSERT_EQ(batch.quads->Size(), plain[i].quads.size()) << "batch " << i;
            EXPECT_EQ(batch.sprite, sprites[plain[i].texture]->Sprite()) << "batch " << i;
            for (size_t k = 0; k < plain[i].quads.size(); ++k) {
                EXPECT_EQ((*batch.quads)[k].v[0].x, plain[i].quads[k].p0.x) << "batch " << i << " quad " << k;
                EXPECT_EQ((*batch.quads)[k].v[0].y, plain[i].quads[k].p0.y) << "batch " << i << " quad " << k;
                EXPECT_EQ((*batch.rectangles)[k].maxX, plain[i].rects[k].maxX) << "batch " << i << " quad " << k;
            }
        }
        // The sparse frame has batches of several runs each.
        if (regime.area > 1000) {
            EXPECT_GT(largest, 3 * Game::Internal::RectRuns::kRun);
        }
        Frame();
    }
}

TEST_F(RenderCacheTest, BoundsComeFromTheTwoCornersTruncated)
{
    GUI::Quad box{{30.7f, 20.2f}, {0, 0}, {0, 0}, {-4.6f, 5.9f}};  // corners given the wrong way round
    cache->BeginBatch(Texture(4, 4), &kNoClip, box, false);
    cache->EndBatch();
    const Game::RenderCache::Rect& r = (*cache->GetBatch(0).rectangles)[0];
    EXPECT_EQ(r.minX, -4);
    EXPECT_EQ(r.minY, 5);
    EXPECT_EQ(r.maxX, 30);
    EXPECT_EQ(r.maxY, 20);
}

TEST_F(RenderCacheTest, VerticesAreShiftedScaledAndWrittenInStripOrder)
{
    Game::GUI_LOOM_Texture* texture = Texture(64, 32);
    cache->BeginBatch(texture, &kNoClip, Box(10, 20, 74, 52), false);
    const GUI::Vertex ring[4] = {{10, 20, 0, 0, 0x80112233}, {74, 20, 1, 0, 0x80112233},
                                 {74, 52, 1, 1, 0x80445566}, {10, 52, 0, 1, 0x80778899}};
    cache->BatchQuads(ring);
    cache->EndBatch();
    const std::vector<int> first = Frame();
    ASSERT_EQ(first.size(), 1u);
    struct Expected {
        float x, y, s, t;
        uint8_t r;
    };
    // Top-left, bottom-left, top-right, bottom-right; the right u and the
    // bottom v a texel in.
    const Expected expected[4] = {{9.5f, 19.5f, 0.0f, 0.0f, 0x11},
                                  {9.5f, 51.5f, 0.0f, 1.0f - 1.0f / 32, 0x77},
                                  {73.5f, 19.5f, 1.0f - 1.0f / 64, 0.0f, 0x11},
                                  {73.5f, 51.5f, 1.0f - 1.0f / 64, 1.0f - 1.0f / 32, 0x44}};
    for (int k = 0; k < 4; ++k) {
        SCOPED_TRACE(k);
        const xRender::xSprite::eVertex v = Drawn(0, first[0], k);
        EXPECT_EQ(v.position, Vec3(expected[k].x, expected[k].y, 0.0f));
        EXPECT_EQ(v.normal, Vec3(0.0f, 0.0f, 1.0f));
        EXPECT_FLOAT_EQ(v.s, expected[k].s);
        EXPECT_FLOAT_EQ(v.t, expected[k].t);
        EXPECT_EQ(v.color.r, expected[k].r);
        EXPECT_EQ(v.color.a, 0x80);
    }
}

TEST_F(RenderCacheTest, WhileDimmedEveryVertexHasAlpha40)
{
    cache->SetDimmed(true);
    Draw(nullptr, kNoClip, Box(0, 0, 8, 8), 0xFFFF0000);
    Draw(Texture(4, 4), kNoClip, Box(10, 0, 18, 8), 0x10FFFFFF);
    const std::vector<int> first = Frame();
    ASSERT_EQ(first.size(), 2u);
    for (size_t p = 0; p < 2; ++p)
        for (int k = 0; k < 4; ++k) {
            const xRender::xSprite::eVertex v = Drawn(p, first[p], k);
            EXPECT_EQ(v.color.a, 0x40);
            EXPECT_EQ(v.color.g, p == 0 ? 0 : 0xFF);
        }
}

TEST_F(RenderCacheTest, ScissorsAreSetOnlyOnChangeAndOnlyForClipsOnTheScreen)
{
    Game::GUI_LOOM_Texture* a = Texture(4, 4);
    Game::GUI_LOOM_Texture* b = Texture(4, 4);
    const GUI::ClipRect inside{10, 20, 30, 40};
    const GUI::ClipRect across{240, 250, 40, 40};  // cut by the screen
    const GUI::ClipRect offScreen{300, 0, 20, 20};
    Draw(a, kNoClip, Box(0, 0, 4, 4));
    Draw(a, inside, Box(10, 20, 14, 24));
    Draw(b, inside, Box(15, 20, 19, 24));  // another sprite, the same scissor
    Draw(a, across, Box(240, 250, 250, 256));
    Draw(a, offScreen, Box(300, 0, 310, 10));
    Draw(a, kLoose, Box(0, 100, 4, 104));
    Frame();
    const xPlatform::eDeviceRecord& record = device.Device().Record();
    EXPECT_EQ(record.primitives.size(), 6u);
    // Each clipped primitive has a rectangle of its own, set when the
    // primitive's entry differs from the one before.
    ASSERT_EQ(record.scissors.size(), 3u);
    for (size_t i : {0u, 1u}) {
        EXPECT_EQ(record.scissors[i].left, 10);
        EXPECT_EQ(record.scissors[i].top, 20);
        EXPECT_EQ(record.scissors[i].right, 40);
        EXPECT_EQ(record.scissors[i].bottom, 60);
    }
    EXPECT_EQ(record.scissors[2].left, 240);
    EXPECT_EQ(record.scissors[2].top, 250);
    EXPECT_EQ(record.scissors[2].right, 256);
    EXPECT_EQ(record.scissors[2].bottom, 256);
    std::vector<uint32_t> switches;
    for (const auto& state : record.renderStates)
        if (state.state == D3DRS_SCISSORTESTENABLE)
            switches.push_back(state.value);
    // The first draws as the frame starts (unclipped); on for the three
    // clipped ones, off for the last two (the off-screen clip and the
    // negative one); nothing more at the end. The device passes on changes only.
    EXPECT_EQ(switches, (std::vector<uint32_t>{1, 0}));
    EXPECT_EQ(device.Device().GetRenderState(D3DRS_SCISSORTESTENABLE), 0u);
    // The frame is reset by drawing it.
    EXPECT_EQ(cache->BatchCount(), 0u);
    EXPECT_EQ(cache->ScissorCount(), 0u);
    EXPECT_EQ(cache->UserDataCount(), 0u);
}

TEST_F(RenderCacheTest, ABatchLargerThanTheMeshBecomesSeveralPrimitives)
{
    xTest::eSetting<int> size("r_spriteMeshSize", 4);
    xRender::xSprite::MeshRelease();
    Game::GUI_LOOM_Texture* texture = Texture(4, 4);
    cache->BeginBatch(texture, &kNoClip, Box(0, 0, 100, 4), false);
    for (int q = 0; q < 10; ++q) {
        const float x = float(q * 10);
        const GUI::Vertex ring[4] = {{x, 0, 0, 0, 0}, {x + 4, 0, 1, 0, 0}, {x + 4, 4, 1, 1, 0}, {x, 4, 0, 1, 0}};
        cache->BatchQuads(ring);
    }
    cache->EndBatch();
    cache->ProcessLayers();
    const auto& primitives = Layer().Primitives();
    ASSERT_EQ(primitives.size(), 3u);
    EXPECT_EQ(cache->UserDataCount(), 3u);
    Layer().Process();
    EXPECT_EQ(device.Device().Record().primitives.size(), 3u);
}

TEST_F(RenderCacheTest, AMeshThatCannotBeHadSkipsTheRestOfTheFrame)
{
    xTest::eSetting<int> size("r_spriteMeshSize", 2);
    xTest::eSetting<int> count("spriteMeshMaxCount", 1);
    xRender::xSprite::MeshRelease();
    Game::GUI_LOOM_Texture* a = Texture(4, 4);
    Game::GUI_LOOM_Texture* b = Texture(4, 4);
    Draw(a, kNoClip, Box(0, 0, 4, 4));
    Draw(b, kNoClip, Box(10, 0, 14, 4));
    Draw(a, kNoClip, Box(20, 0, 24, 4));
    Draw(b, kNoClip, Box(30, 0, 34, 4));
    xTest::eConsoleCapture console;
    cache->ProcessLayers();
    EXPECT_NE(console.Text().find("Warning: Skip render layer gui from 3 : count 2"), string::npos) << console.Text();
    EXPECT_EQ(cache->BatchCount(), 0u);
    EXPECT_EQ(Layer().Primitives().size(), 2u);
    // The two drawn ones lost their entries: they are drawn unclipped, and
    // the mismatch is reported.
    LogCapture errors(StdLib::LogManager::CHANNEL_ERROR);
    Layer().Process();
    EXPECT_EQ(device.Device().Record().primitives.size(), 2u);
    EXPECT_TRUE(device.Device().Record().scissors.empty());
    EXPECT_NE(Joined(errors).find("renderLayer.Primitives().size() == userDataList.size()"), std::string::npos)
        << Joined(errors);
}

TEST_F(RenderCacheTest, AQuadWithoutAnOpenBatchIsReportedAndDropped)
{
    LogCapture errors(StdLib::LogManager::CHANNEL_ERROR);
    const GUI::Vertex ring[4] = {};
    cache->BatchQuads(ring);
    EXPECT_NE(Joined(errors).find("ctx.isUsed == true"), std::string::npos) << Joined(errors);
    EXPECT_EQ(cache->BatchCount(), 0u);
    // A batch closed and another quad: the closed batch keeps its one quad.
    Draw(Texture(4, 4), kNoClip, Box(0, 0, 4, 4));
    cache->BatchQuads(ring);
    EXPECT_EQ(cache->GetBatch(0).quads->Size(), 1u);
}

TEST_F(RenderCacheTest, AFrameWithoutBatchesDrawsNothingAndStorageIsKept)
{
    Frame();
    EXPECT_TRUE(device.Device().Record().primitives.empty());
    // Past the made capacities the lists grow, and a reset keeps them.
    Game::GUI_LOOM_Texture* a = Texture(4, 4);
    Game::GUI_LOOM_Texture* b = Texture(4, 4);
    for (int i = 0; i < 150; ++i)
        Draw(i % 2 ? a : b, kNoClip, Box(float(i), 0, float(i) + 1, 1));
    EXPECT_EQ(cache->BatchCount(), 150u);
    cache->Reset();
    EXPECT_EQ(cache->BatchCount(), 0u);
    Draw(a, kNoClip, Box(0, 0, 1, 1));
    EXPECT_EQ(cache->GetBatch(0).quads->Size(), 1u);
    EXPECT_EQ((*cache->GetBatch(0).rectangles).Size(), 1u);
}

TEST_F(RenderCacheTest, TheTwoStepsAreRegisteredByName)
{
    const xRender::eLayerId layer = Game::GuiBatchingLayerId();
    EXPECT_TRUE(layer->flags.Flag(xRender::OPF_2D));
    EXPECT_TRUE(layer->flags.Flag(xRender::OPF_HAZE_OFF));
    EXPECT_EQ(layer->sortMode, 0u);
    EXPECT_EQ(layer->depthBias, 0.0f);
    EXPECT_NE(dynamic_cast<xRender::GuiRenderCache*>(context.Operation(xRender::eOperationId("sprite.gui_cache"))),
              nullptr);
    EXPECT_NE(dynamic_cast<xRender::GuiRenderCacheLayer*>(&Layer()), nullptr);
    EXPECT_EQ(Game::RenderCache::Current(), cache.get());
}

}  // namespace
