// The GUI's render cache across frames: a frame drawn after another, the
// same or changed, gives the batches, vertices, primitives and scissors a
// cache that never drew before gives it.
#include <gtest/gtest.h>

#include <cstring>
#include <new>
#include <string>
#include <tuple>
#include <vector>

#include "game/guikit/binding/guikit_loom_render.h"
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

    // The batches of the fixture's cache, or of the one given.
    Layout Batches(Game::RenderCache* of = nullptr)
    {
        Game::RenderCache& read = of ? *of : *cache;
        Layout layout;
        for (size_t b = 0; b < read.BatchCount(); ++b) {
            const Game::RenderCache::Batch& batch = read.GetBatch(b);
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

    // What the fixture's cache draws, or the one given (the current one).
    Shot Drawn(Game::RenderCache* of = nullptr)
    {
        Game::RenderCache& drawn = of ? *of : *cache;
        Shot shot;
        device.Device().ClearRecord();
        drawn.ProcessLayers();
        std::vector<int> first;
        for (const xRender::ePrimitive* primitive : Layer().Primitives())
            first.push_back(primitive->firstVertex);
        for (size_t e = 0; e < drawn.UserDataCount(); ++e)
            shot.entries.push_back(drawn.GetUserData(e));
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

// The driver's calls: whole textured quads, or batches opened by hand with
// quads of their own.
struct Call {
    size_t texture;  // 3: the file texture; 4: none
    GUI::ClipRect clip;
    GUI::Quad box;
    GUI::Color color{0xFF, 0xFF, 0xFF, 0xFF};
    GUI::Quad uv{{0, 0}, {1, 0}, {0, 1}, {1, 1}};
    bool filtered = false;
    int byHand = -1;  // quads of a batch opened by hand; -1: one whole quad
};

class DriverReplayTest : public RenderCacheReplayTest {
protected:
    DriverReplayTest() : file("/interface/replay/Missing.dds") {}

    GUI::TextureInterface* TextureOf(size_t t) { return t < 3 ? looks[t] : t == 3 ? &file : nullptr; }

    void DrawAll(Game::GUI_LOOM_Render& render, const std::vector<Call>& frame)
    {
        for (const Call& c : frame) {
            render.SetClipRect(c.clip);
            if (c.byHand < 0) {
                render.DrawTexturedQuad(TextureOf(c.texture), c.color, c.uv, c.box, c.filtered);
                continue;
            }
            render.BeginBatch(TextureOf(c.texture), c.color, c.box, c.filtered);
            for (int q = 0; q < c.byHand; ++q)
                render.BatchQuad(c.uv, Box(c.box.p0.x + float(q), c.box.p0.y, c.box.p3.x, c.box.p3.y));
            render.EndBatch();
        }
    }

    // The frame of a driver that never drew: its batches and what it draws.
    std::pair<Layout, Shot> DriverReference(const std::vector<Call>& frame)
    {
        Game::GUI_LOOM_Render fresh;
        DrawAll(fresh, frame);
        Layout layout = Batches(fresh.GetCache());
        return {layout, Drawn(fresh.GetCache())};
    }

    // Runs of textures under a panel and unclipped, apart and overlapping,
    // filtered and not, with batches opened by hand among them.
    static std::vector<Call> Window()
    {
        return {{0, kPanel, Box(20, 10, 30, 20)},
                {0, kPanel, Box(40, 10, 50, 20), {0x80, 0x10, 0x20, 0x30}},
                {1, kPanel, Box(25, 15, 35, 25)},
                {3, kNoClip, Box(0, 60, 10, 70), {}, {{0, 0}, {0.5f, 0}, {0, 0.5f}, {0.5f, 0.5f}}, true},
                {3, kNoClip, Box(30, 60, 40, 70)},
                {4, kLoose, Box(100, 60, 110, 70)},
                {2, kLoose, Box(140, 60, 150, 70), {}, {}, false, 2},
                {2, kLoose, Box(160, 60, 170, 70)},
                {0, kPanel, Box(60, 40, 70, 50)},
                {4, kNoClip, Box(200, 200, 210, 210)}};
    }

    Game::GUI_LOOM_Texture file;
};

TEST_F(DriverReplayTest, AFrameOfTheDriverAfterAnotherIsBatchedAndDrawnAsByAFreshDriver)
{
    struct Case {
        const char* name;
        void (*change)(std::vector<Call>&);
    };
    const Case cases[] = {
        {"unchanged", [](std::vector<Call>&) {}},
        {"a colour changed", [](std::vector<Call>& f) { f[1].color.green = 0x21; }},
        {"a texture coordinate changed", [](std::vector<Call>& f) { f[3].uv.p2.y = 0.25f; }},
        {"a corner outside the bounds moved", [](std::vector<Call>& f) { f[4].box.p1.x += 0.5f; }},
        {"moved by half a pixel", [](std::vector<Call>& f) { f[2].box.p0.y += 0.5f; }},
        {"its clip changed", [](std::vector<Call>& f) { f[1].clip = kLoose; }},
        {"its texture changed", [](std::vector<Call>& f) { f[4].texture = 1; }},
        {"its texture gone", [](std::vector<Call>& f) { f[0].texture = 4; }},
        {"filtering off", [](std::vector<Call>& f) { f[3].filtered = false; }},
        {"filtering on", [](std::vector<Call>& f) { f[4].filtered = true; }},
        {"drawn by hand", [](std::vector<Call>& f) { f[5].byHand = 1; }},
        {"by hand under another clip", [](std::vector<Call>& f) {
             f[8].byHand = 1;
             f[8].clip = kLoose;
         }},
        {"by hand with no quad under another clip", [](std::vector<Call>& f) {
             f[8].byHand = 0;
             f[8].clip = kLoose;
         }},
        {"opened by hand with no quad before one of its batch", [](std::vector<Call>& f) { f[0].byHand = 0; }},
        {"one quad fewer by hand before a whole one", [](std::vector<Call>& f) { f[6].byHand = 1; }},
        {"two by hand drawn as one whole quad", [](std::vector<Call>& f) { f[6].byHand = -1; }},
        {"drawn by hand, then whole in the next one's place", [](std::vector<Call>& f) {
             f[2] = f[1];
             f[1].byHand = 1;
         }},
        {"one quad more by hand before a whole one", [](std::vector<Call>& f) { f[6].byHand = 3; }},
        {"the first changed", [](std::vector<Call>& f) { f[0].color.alpha = 0x7F; }},
        {"one gone", [](std::vector<Call>& f) { f.erase(f.begin() + 2); }},
        {"one more", [](std::vector<Call>& f) { f.insert(f.begin() + 4, f[0]); }},
        {"the second half gone", [](std::vector<Call>& f) { f.resize(f.size() / 2); }},
        {"none", [](std::vector<Call>& f) { f.clear(); }},
    };
    const std::vector<Call> before = Window();
    const auto [beforeLayout, beforeShot] = DriverReference(before);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<Call> after = before;
        c.change(after);
        const auto [layout, shot] = DriverReference(after);

        Game::GUI_LOOM_Render render;
        DrawAll(render, before);
        Drawn(render.GetCache());
        for (int again = 0; again < 2; ++again) {  // changed, then the same once more
            SCOPED_TRACE(again);
            DrawAll(render, after);
            EXPECT_TRUE(Batches(render.GetCache()) == layout);
            ExpectSame(Drawn(render.GetCache()), shot);
        }
        DrawAll(render, before);
        EXPECT_TRUE(Batches(render.GetCache()) == beforeLayout);
        ExpectSame(Drawn(render.GetCache()), beforeShot);
    }
}

TEST_F(DriverReplayTest, AFrameOfTheDriverAfterAnotherIsDrawnAsByAFreshDriverWhenNothingLookedAtItFirst)
{
    // Every call the same, the first few, or the first few and more: the
    // render steps come straight after the calls.
    const std::vector<Call> whole = {Window()[0], Window()[1], Window()[2], Window()[4]};
    for (size_t count : {whole.size(), size_t(2)}) {
        for (const bool more : {false, true}) {
            SCOPED_TRACE(testing::Message() << count << (more ? " and more" : ""));
            std::vector<Call> after(whole.begin(), whole.begin() + std::ptrdiff_t(count));
            if (more)
                after.push_back(Window()[8]);
            const Shot shot = DriverReference(after).second;
            Game::GUI_LOOM_Render render;
            DrawAll(render, whole);
            Drawn(render.GetCache());
            DrawAll(render, after);
            ExpectSame(Drawn(render.GetCache()), shot);
        }
    }
}

TEST_F(DriverReplayTest, AQuadDrawnAgainInsideAnOpenBatchIsReportedAsTheFirstTime)
{
    // A batch opened by hand with no quad, then a whole quad; next frame the
    // quad is drawn inside the batch.
    Call open = Window()[0];
    open.byHand = 0;
    const Call whole = Window()[1];
    Game::GUI_LOOM_Render render;
    DrawAll(render, {open, whole});
    Drawn(render.GetCache());
    LogCapture errors(StdLib::LogManager::CHANNEL_ERROR);
    render.SetClipRect(open.clip);
    render.BeginBatch(TextureOf(open.texture), open.color, open.box, false);
    render.SetClipRect(whole.clip);
    render.DrawTexturedQuad(TextureOf(whole.texture), whole.color, whole.uv, whole.box, false);
    const auto reported = [&] {
        std::string text;
        for (const std::string& line : errors.Lines())
            text += line;
        const bool found = text.find("ctx.isUsed == false") != std::string::npos;
        errors.Clear();
        return found;
    };
    EXPECT_TRUE(reported());
    render.EndBatch();
    Drawn(render.GetCache());

    // The same with the batch left open over the frame's end.
    const auto drawWhole = [&] {
        render.SetClipRect(whole.clip);
        render.DrawTexturedQuad(TextureOf(whole.texture), whole.color, whole.uv, whole.box, false);
    };
    drawWhole();
    render.SetClipRect(open.clip);
    render.BeginBatch(TextureOf(open.texture), open.color, open.box, false);
    Drawn(render.GetCache());
    errors.Clear();
    drawWhole();
    EXPECT_TRUE(reported());
}

TEST_F(DriverReplayTest, FramesLongerThanTheLastAreBatchedAsByAFreshDriver)
{
    // Two quads of one batch, the first then drawn with another texture
    // alone (whole, or by hand), then the second after it again: what the
    // first frame left beyond the second's end belongs to another layout.
    const Call first = Window()[0];
    const Call second = Window()[1];
    Call other = first;
    other.texture = 1;
    Call otherByHand = other;
    otherByHand.byHand = 1;
    const std::vector<std::vector<std::vector<Call>>> sequences = {
        {{first, second}, {other}, {other, second}},
        {{first, second}, {otherByHand}, {other, second}},
    };
    for (size_t s = 0; s < sequences.size(); ++s) {
        SCOPED_TRACE(s);
        Game::GUI_LOOM_Render render;
        for (size_t f = 0; f < sequences[s].size(); ++f) {
            SCOPED_TRACE(f);
            const auto [layout, shot] = DriverReference(sequences[s][f]);
            DrawAll(render, sequences[s][f]);
            EXPECT_TRUE(Batches(render.GetCache()) == layout);
            ExpectSame(Drawn(render.GetCache()), shot);
        }
    }
}

TEST_F(DriverReplayTest, WhatACallLeftInAnOpeningMadeAgainByHandIsNotReplayedForATextureNotLoadedYet)
{
    // A whole quad, then a batch by hand in its place under another clip:
    // the opening is no longer the call's, though the call's arguments are
    // still there. The same call with a texture that has no sprite yet must
    // not pass for it.
    const Call whole = Window()[0];
    Call byHand = whole;
    byHand.byHand = 1;
    byHand.clip = kLoose;
    Game::GUI_LOOM_Render render;
    DrawAll(render, {whole});
    Drawn(render.GetCache());
    DrawAll(render, {byHand});
    Drawn(render.GetCache());

    Game::GUI_LOOM_Texture unloaded("/interface/replay/Unloaded.dds");
    const auto draw = [&](Game::GUI_LOOM_Render& r) {
        r.SetClipRect(whole.clip);
        r.DrawTexturedQuad(&unloaded, whole.color, whole.uv, whole.box, whole.filtered);
    };
    draw(render);
    const Layout layout = Batches(render.GetCache());
    const Shot shot = Drawn(render.GetCache());
    Game::GUI_LOOM_Render fresh;
    draw(fresh);
    EXPECT_TRUE(Batches(fresh.GetCache()) == layout);
    ExpectSame(Drawn(fresh.GetCache()), shot);
}

TEST_F(DriverReplayTest, ATextureMadeAgainUnderItsNameDrawsItsOwnSprite)
{
    // Released and made again, the texture may stand where the old one stood,
    // with another sprite.
    Game::GUI_LOOM_Render render;
    const GUI::PixelImage red{4, 4, std::vector<uint32_t>(16, 0xFFFF0000u)};
    const GUI::PixelImage blue{8, 2, std::vector<uint32_t>(16, 0xFF0000FFu)};
    GUI::TextureInterface* texture = render.CreateTexture("/replay/made.dds", red);
    const GUI::Quad uv{{0, 0}, {1, 0}, {0, 1}, {1, 1}};
    const auto draw = [&](GUI::TextureInterface* t) {
        render.SetClipRect(kPanel);
        render.DrawTexturedQuad(t, GUI::Color{0xFF, 0xFF, 0xFF, 0xFF}, uv, Box(20, 10, 30, 20), false);
    };
    draw(texture);
    Drawn(render.GetCache());
    ASSERT_TRUE(render.ReleaseTexture("/replay/made.dds"));
    GUI::TextureInterface* again = render.CreateTexture("/replay/made.dds", blue);
    draw(again);
    ASSERT_EQ(render.GetCache()->BatchCount(), 1u);
    EXPECT_EQ(render.GetCache()->GetBatch(0).sprite, static_cast<Game::GUI_LOOM_Texture*>(again)->Sprite());
}

// A texture of another class than the driver's own.
class OtherTexture final : public GUI::TextureInterface {
public:
    int GetWidth() const override { return 4; }
    int GetHeight() const override { return 4; }
};

TEST_F(DriverReplayTest, ATextureMadeWhereAnotherStoodDrawsItsOwnSprite)
{
    // The same call to the last bit, given a new texture at a gone one's
    // address: the gone one a texture of the driver's class, or of another
    // (taken for no texture); of the whole image or a part.
    union Storage {
        Storage() {}
        ~Storage() {}
        Game::GUI_LOOM_Texture texture;
        OtherTexture other;
    } storage;
    const std::vector<uint32_t> red(16, 0xFFFF0000u);
    const std::vector<uint32_t> blue(16, 0xFF0000FFu);
    const GUI::Quad whole{{0, 0}, {1, 0}, {0, 1}, {1, 1}};
    const GUI::Quad part{{0, 0}, {0.5f, 0}, {0, 0.5f}, {0.5f, 0.5f}};
    const GUI::Quad* uv = nullptr;
    const auto draw = [&](Game::GUI_LOOM_Render& render, GUI::TextureInterface* t) {
        render.SetClipRect(kPanel);
        render.DrawTexturedQuad(t, GUI::Color{0xFF, 0xFF, 0xFF, 0xFF}, *uv, Box(20, 10, 30, 20), false);
    };
    for (const auto& [gone, texels] : {std::pair{false, &whole}, {true, &whole}, {false, &part}, {true, &part}}) {
        SCOPED_TRACE(testing::Message() << (gone ? "another class gone" : "a texture gone")
                                        << (texels == &part ? ", a part" : ""));
        uv = texels;
        Game::GUI_LOOM_Render render;
        if (gone) {
            GUI::TextureInterface* other = new (&storage.other) OtherTexture;
            draw(render, other);
            Drawn(render.GetCache());
            storage.other.~OtherTexture();
        } else {
            GUI::TextureInterface* first =
                new (&storage.texture) Game::GUI_LOOM_Texture(4, 4, red.data(), "/replay/red");
            draw(render, first);
            Drawn(render.GetCache());
            storage.texture.~GUI_LOOM_Texture();
        }
        GUI::TextureInterface* made = new (&storage.texture) Game::GUI_LOOM_Texture(4, 4, blue.data(), "/replay/blue");
        ASSERT_EQ(static_cast<void*>(made), static_cast<void*>(&storage));
        draw(render, made);
        ASSERT_EQ(render.GetCache()->BatchCount(), 1u);
        EXPECT_EQ(render.GetCache()->GetBatch(0).sprite, storage.texture.Sprite());
        Drawn(render.GetCache());
        storage.texture.~GUI_LOOM_Texture();
    }
}

}  // namespace
