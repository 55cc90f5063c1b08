// The GUI's render cache across frames: a frame drawn after another, the
// same or changed, gives the batches, vertices, primitives and scissors a
// cache that never drew before gives it.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <tuple>
#include <vector>

#include "gui_frame_fixture.h"

namespace {

constexpr GUI::ClipRect kNoClip{0, 0, 0, 0};
constexpr GUI::ClipRect kLoose{0, 0, -1, 10};
constexpr GUI::ClipRect kPanel{20, 10, 100, 120};

// One component: an opening of its texture and clip over its box, with
// one quad, or a second one beside it.
struct Component {
    size_t texture;  // 3: none (the white texture)
    GUI::ClipRect clip;
    float x, y;
    uint32_t color = 0xFFFFFFFF;
    int quads = 1;
};

// The batches as a test sees them: sprite, clip, bounds, rectangles, quads.
struct Layout {
    std::vector<std::tuple<const void*, int, int, int, int>> batches;
    std::vector<int> bounds;
    std::string contents;
    bool operator==(const Layout&) const = default;
};

// What the device was given: each primitive's texture, ranges and drawn
// vertex bytes, and the scissor rectangles; and each primitive's scissor
// entry (the switches themselves reach the device at its next draw, so
// they depend on the frame before).
struct Shot {
    std::vector<std::tuple<const void*, int32_t, uint32_t, uint32_t, uint32_t>> primitives;
    std::string vertices;
    std::vector<long> scissors;
    std::vector<int> entries;
    bool operator==(const Shot&) const = default;
};

void ExpectSame(const Shot& a, const Shot& b)
{
    EXPECT_EQ(a.primitives, b.primitives);
    EXPECT_TRUE(a.vertices == b.vertices) << "vertex bytes differ";
    EXPECT_EQ(a.scissors, b.scissors);
    EXPECT_EQ(a.entries, b.entries);
}

class RenderCacheReplayTest : public GuiTest::FrameFixture {
protected:
    RenderCacheReplayTest() : looks{Texture(8, 8), Texture(16, 4), Texture(4, 32)} {}

    void Fresh() { cache = std::make_unique<Game::RenderCache>(); }

    void DrawAll(const std::vector<Component>& frame, size_t count = SIZE_MAX)
    {
        for (size_t i = 0; i < frame.size() && i < count; ++i) {
            const Component& c = frame[i];
            const float right = c.x + 10.0f * float(c.quads);
            cache->BeginBatch(c.texture < 3 ? looks[c.texture] : nullptr, &c.clip, Box(c.x, c.y, right, c.y + 10),
                              false);
            for (int q = 0; q < c.quads; ++q) {
                const float left = c.x + 10.0f * float(q);
                const GUI::Vertex ring[4] = {{left, c.y, 0, 0, c.color},
                                             {left + 10, c.y, 1, 0, c.color},
                                             {left + 10, c.y + 10, 1, 1, c.color},
                                             {left, c.y + 10, 0, 1, c.color}};
                cache->BatchQuads(ring);
            }
            cache->EndBatch();
        }
    }

    Layout Batches()
    {
        Layout layout;
        for (size_t b = 0; b < cache->BatchCount(); ++b) {
            const Game::RenderCache::Batch& batch = cache->GetBatch(b);
            layout.batches.emplace_back(batch.sprite, batch.clip.x, batch.clip.y, batch.clip.width,
                                        batch.clip.height);
            layout.bounds.insert(layout.bounds.end(),
                                 {batch.bounds.minX, batch.bounds.minY, batch.bounds.maxX, batch.bounds.maxY});
            for (size_t r = 0; r < batch.rectangles->Size(); ++r) {
                const Game::RenderCache::Rect& rect = (*batch.rectangles)[r];
                layout.bounds.insert(layout.bounds.end(), {rect.minX, rect.minY, rect.maxX, rect.maxY});
            }
            for (size_t q = 0; q < batch.quads->Size(); ++q)
                layout.contents.append(reinterpret_cast<const char*>((*batch.quads)[q].v), sizeof(GUI::Vertex[4]));
            layout.contents += '|';
        }
        return layout;
    }

    Shot Drawn()
    {
        Shot shot;
        device.Device().ClearRecord();
        cache->ProcessLayers();
        std::vector<int> first;
        for (const xRender::ePrimitive* primitive : Layer().Primitives())
            first.push_back(primitive->firstVertex);
        for (size_t e = 0; e < cache->UserDataCount(); ++e)
            shot.entries.push_back(cache->GetUserData(e));
        Layer().Process();
        Layer().Clear();
        xRender::xSprite::MeshFrameEnd();
        const xPlatform::eDeviceRecord& record = device.Device().Record();
        EXPECT_EQ(first.size(), record.primitives.size());
        for (size_t p = 0; p < record.primitives.size() && p < first.size(); ++p) {
            const auto& drawn = record.primitives[p];
            shot.primitives.emplace_back(drawn.texture0, drawn.baseVertex, drawn.vertexCount, drawn.startIndex,
                                         drawn.primitiveCount);
            shot.vertices.append(reinterpret_cast<const char*>(drawn.vertices->Bytes()) +
                                     size_t(first[p]) * sizeof(xRender::xSprite::eVertex),
                                 drawn.vertexCount * sizeof(xRender::xSprite::eVertex));
        }
        for (const RECT& r : record.scissors)
            shot.scissors.insert(shot.scissors.end(), {long(r.left), long(r.top), long(r.right), long(r.bottom)});
        return shot;
    }

    // The frame on a cache that never drew: its batches and what it draws.
    std::pair<Layout, Shot> Reference(const std::vector<Component>& frame, bool dimmed = false)
    {
        Fresh();
        cache->SetDimmed(dimmed);
        DrawAll(frame);
        Layout layout = Batches();
        return {layout, Drawn()};
    }

    // A window's look: runs of one texture, a panel clip, overlaps that
    // stop the search and quads apart that join earlier batches.
    std::vector<Component> Window() const
    {
        return {{3, kNoClip, 0, 0},          {0, kPanel, 20, 10},      {0, kPanel, 40, 10, 0xFF102030, 2},
                {1, kPanel, 25, 15},         {0, kPanel, 80, 10},      {2, kLoose, 0, 60},
                {2, kLoose, 30, 60},         {1, kLoose, 100, 60},     {2, kLoose, 140, 60, 0x80FFFFFF},
                {0, kNoClip, 200, 200},      {3, kNoClip, 5, 5},       {1, kPanel, 60, 40, 0xFFFFFFFF, 2}};
    }

    Game::GUI_LOOM_Texture* looks[3];
};

TEST_F(RenderCacheReplayTest, AFrameAfterAnotherIsBatchedAndDrawnAsOnAFreshCache)
{
    struct Case {
        const char* name;
        void (*change)(std::vector<Component>&);
    };
    const Case cases[] = {
        {"unchanged", [](std::vector<Component>&) {}},
        {"a colour changed", [](std::vector<Component>& f) { f[4].color = 0xFF00FF00; }},
        {"moved apart", [](std::vector<Component>& f) { f[6].x = 170; }},
        {"moved onto another", [](std::vector<Component>& f) { f[4].x = 28; }},
        {"moved by half a pixel", [](std::vector<Component>& f) { f[7].y += 0.5f; }},
        {"its texture changed", [](std::vector<Component>& f) { f[3].texture = 0; }},
        {"its clip changed", [](std::vector<Component>& f) { f[8].clip = kPanel; }},
        {"one quad more", [](std::vector<Component>& f) { f[1].quads = 2; }},
        {"one quad fewer", [](std::vector<Component>& f) { f[2].quads = 1; }},
        {"one quad fewer at the end", [](std::vector<Component>& f) { f.back().quads = 1; }},
        {"the last gone", [](std::vector<Component>& f) { f.pop_back(); }},
        {"one gone", [](std::vector<Component>& f) { f.erase(f.begin() + 5); }},
        {"one more", [](std::vector<Component>& f) { f.push_back({0, kPanel, 20, 10}); }},
        {"the first changed", [](std::vector<Component>& f) { f[0].texture = 2; }},
        {"none", [](std::vector<Component>& f) { f.clear(); }},
    };
    const std::vector<Component> before = Window();
    const auto [beforeLayout, beforeShot] = Reference(before);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<Component> after = before;
        c.change(after);
        const auto [layout, shot] = Reference(after);

        Fresh();
        DrawAll(before);
        Drawn();
        for (int again = 0; again < 2; ++again) {  // changed, then the same once more
            SCOPED_TRACE(again);
            DrawAll(after);
            EXPECT_TRUE(Batches() == layout);
            ExpectSame(Drawn(), shot);
        }
        DrawAll(before);
        ExpectSame(Drawn(), beforeShot);
    }
}

TEST_F(RenderCacheReplayTest, DimmingBetweenTwoFramesOfTheSameComponentsRewritesTheirVertices)
{
    const std::vector<Component> frame = Window();
    const Shot plain = Reference(frame).second;
    const Shot dimmed = Reference(frame, true).second;
    ASSERT_FALSE(plain == dimmed);
    Fresh();
    for (const bool dim : {false, true, true, false}) {
        SCOPED_TRACE(dim);
        cache->SetDimmed(dim);
        DrawAll(frame);
        ExpectSame(Drawn(), dim ? dimmed : plain);
    }
}

TEST_F(RenderCacheReplayTest, TheFrameSoFarReadsAsOnAFreshCacheAtEveryStep)
{
    const std::vector<Component> frame = Window();
    for (size_t count = 0; count <= frame.size(); ++count) {
        SCOPED_TRACE(count);
        Fresh();
        DrawAll(frame, count);
        const Layout part = Batches();
        Fresh();
        DrawAll(frame);
        Drawn();
        DrawAll(frame, count);
        EXPECT_TRUE(Batches() == part);
        // Looked at half way, the rest is batched after it.
        for (size_t i = count; i < frame.size(); ++i)
            DrawAll(std::vector<Component>{frame[i]});
        const Layout whole = Batches();
        EXPECT_TRUE(whole == Reference(frame).first);
    }
}

TEST_F(RenderCacheReplayTest, BatchesDiscardedHalfWayAreNotKeptByTheNextFrame)
{
    const std::vector<Component> frame = Window();
    const auto [layout, shot] = Reference(frame);
    Fresh();
    DrawAll(frame);
    Drawn();
    // Half the frame, discarded (a texture released), and the frame again
    // from its start; twice, so that the second follows a discarded one.
    for (int again = 0; again < 2; ++again) {
        SCOPED_TRACE(again);
        DrawAll(frame, frame.size() / 2);
        cache->Reset();
        cache->Reset();
        DrawAll(frame);
        EXPECT_TRUE(Batches() == layout);
        ExpectSame(Drawn(), shot);
    }
}

}  // namespace
