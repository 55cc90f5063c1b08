// The GUI's render driver and its textures on the recording device: keys
// of file names, sprites shared by image name, lazily loaded file
// textures, textures from pixels, releasing and replacing, the outline
// quads, the quad's ring and the frame with its listeners.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/guikit/binding/guikit_loom_render.h"
#include "gui_frame_fixture.h"
#include "render/surface/surface_iterator.h"
#include "support/console_capture.h"
#include "ui/dialog.h"
#include "ui/ui_frame.h"

namespace {

using Game::GUI_LOOM_Render;
using Game::GUI_LOOM_Texture;

// Each test gets its own render driver instead of the shared instance. Quads drawn through it are
// recorded as batches in its cache, where a test can inspect them before a frame is drawn.
class LoomRenderTest : public GuiTest::FrameFixture {
protected:
    // Runs before the base fixture is torn down, so the driver shuts down while the fixture still
    // stands. One test shuts the driver down itself, so a second call has to be harmless.
    ~LoomRenderTest() override { render.Shutdown(); }
    // Not to be called after Shutdown(), when GetCache() returns null and this would dereference
    // it.
    Game::RenderCache& Cache() { return *render.GetCache(); }
    static GUI::PixelImage Image(int width, int height)
    {
        GUI::PixelImage image{width, height, {}};
        // Each pixel is opaque and has its own value, so a shifted or swapped one shows up: a 3 by
        // 2 image holds 0xFF000001 to 0xFF000006, row by row.
        for (int i = 0; i < width * height; ++i)
            image.pixels.push_back(0xFF000000u | uint32_t(i + 1));
        return image;
    }

    GUI_LOOM_Render render;
    ReportRecorder reports;
};

// The last two parts of the path are joined by one backslash, and a run of mixed slashes counts as
// one separator. A leading slash leaves an empty folder, so "/x.dds" keeps its separator while
// "x.dds" has none.
TEST(LoomRenderKeys, AKeyIsTheParentFolderAndTheFileOrTheWholePath)
{
    const std::pair<const char*, const char*> cases[] = {
        {"/interface/Trellis/Textures/button.dds", "Textures\\button.dds"},
        {"/interface/Trellis/Textures//x.dds", "Textures\\x.dds"},
        {"x.dds", "x.dds"},
        {"a/b.dds", "a\\b.dds"},
        {"a\\\\/b.dds", "a\\b.dds"},
        {"/x.dds", "\\x.dds"},
        {"Other/Textures/x.dds", "Textures\\x.dds"},
    };
    for (const auto& [path, key] : cases)
        EXPECT_EQ(GUI_LOOM_Render::MakeTextureKey(path), key) << path;
}

TEST_F(LoomRenderTest, FileTexturesAre0By0UntilDrawnAndShareTheirImagesSprites)
{
    // Asking for a texture by name does not load it: the size stays 0 by 0 and the sprite null
    // until the draw by name below.
    GUI::TextureInterface* a = render.GetTexture("/interface/one/Missing.dds");
    GUI::TextureInterface* again = render.GetTexture("/other/one/Missing.dds");  // the same key
    EXPECT_EQ(a, again);
    GUI_LOOM_Texture other("/interface/one/Missing.dds");  // another texture of the name
    EXPECT_EQ(a->GetWidth(), 0);
    EXPECT_EQ(a->GetHeight(), 0);
    EXPECT_EQ(static_cast<GUI_LOOM_Texture*>(a)->Sprite(), nullptr);

    // Drawn: the render library's checker stands in for the missing image.
    render.FillQuad(Box(0, 0, 4, 4), GUI::Color{0xFF, 0, 0, 0});
    render.DrawTexturedQuadByName("/interface/one/Missing.dds", GUI::Color{0xFF, 1, 2, 3}, Box(0, 0, 1, 1),
                                  Box(10, 0, 20, 10), true);
    auto* loaded = static_cast<GUI_LOOM_Texture*>(a);
    ASSERT_NE(loaded->Sprite(), nullptr);
    EXPECT_EQ(loaded->GetWidth(), loaded->Sprite()->Frame().Width());
    EXPECT_EQ(loaded->GetHeight(), loaded->Sprite()->Frame().Height());
    // This texture was built outside the driver and is not drawn, so it has to be loaded by hand
    // before its sprites can be compared.
    other.Load();
    EXPECT_EQ(other.Sprite(), loaded->Sprite());
    EXPECT_EQ(other.FilteredSprite(), loaded->FilteredSprite());
    EXPECT_NE(loaded->FilteredSprite(), loaded->Sprite());
    // The filtering flag chose the filtered sprite; the fill the white one.
    ASSERT_EQ(Cache().BatchCount(), 2u);
    EXPECT_EQ(Cache().GetBatch(0).sprite, Cache().WhiteTexture().Sprite());
    EXPECT_EQ(Cache().GetBatch(1).sprite, loaded->FilteredSprite());
    const std::vector<int> first = Frame(render.GetCache());
    EXPECT_EQ(first.size(), 2u);
}

TEST_F(LoomRenderTest, ATextureFromPixelsCopiesThemRowByRowAndHasNoFilteredSprite)
{
    // 3 pixels wide: the surface's rows may be longer than the image's.
    const GUI::PixelImage image = Image(3, 2);
    auto* texture = static_cast<GUI_LOOM_Texture*>(render.CreateTexture("/made/by/Hand", image));
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->GetWidth(), 3);
    EXPECT_EQ(texture->GetHeight(), 2);
    EXPECT_EQ(texture->FilteredSprite(), nullptr);
    xRender::eSurfaceIterator it(texture->Sprite()->Surface());
    ASSERT_NE(it.Base(), nullptr);
    // The surface's rows are wider than the image's: a copy in one block
    // would shift the second row.
    EXPECT_GT(it.LinePitch(), 3 * 4);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x)
            EXPECT_EQ(it(x, y).RGBA(), image.pixels[size_t(y * 3 + x)]) << x << "," << y;
    // Drawn with the filtering flag it still uses its only sprite.
    render.DrawTexturedQuad(texture, GUI::Color{0xFF, 0, 0, 0}, Box(0, 0, 1, 1), Box(0, 0, 3, 2), true);
    EXPECT_EQ(Cache().GetBatch(0).sprite, texture->Sprite());
}

// Batches point at sprites, so a texture that goes away must take the recorded frame with it, or
// the next draw would use a dead sprite. A failed release destroys nothing and can leave the frame
// alone.
TEST_F(LoomRenderTest, ReplacingOrReleasingATextureDiscardsTheFrameButAnUnknownNameDoesNot)
{
    GUI::TextureInterface* first = render.CreateTexture("/made/Hand", Image(2, 2));
    render.DrawTexturedQuad(first, GUI::Color{}, Box(0, 0, 1, 1), Box(0, 0, 2, 2), false);
    EXPECT_FALSE(render.ReleaseTexture("/made/Unknown"));
    EXPECT_EQ(Cache().BatchCount(), 1u);

    // The same key: the old texture and its sprite go, and no batch points
    // at them any more.
    GUI::TextureInterface* second = render.CreateTexture("/elsewhere/made/Hand", Image(4, 4));
    EXPECT_EQ(Cache().BatchCount(), 0u);
    EXPECT_EQ(render.TextureCount(), 1u);
    EXPECT_EQ(render.GetTexture("made\\Hand"), second);
    EXPECT_EQ(second->GetWidth(), 4);

    render.DrawTexturedQuad(second, GUI::Color{}, Box(0, 0, 1, 1), Box(0, 0, 2, 2), false);
    EXPECT_TRUE(render.ReleaseTexture("/made/Hand"));
    EXPECT_EQ(Cache().BatchCount(), 0u);
    EXPECT_EQ(render.TextureCount(), 0u);
}

// Unlike CreateTexture, which replaces a texture of the same key, AddTexture keeps the one already
// there.
TEST_F(LoomRenderTest, ADuplicateKeyIsReportedAndTheFirstTextureKept)
{
    render.AddTexture("/interface/a/Textures/x.dds");
    // Fetched before the second add, so the later comparison can tell whether the entry was
    // replaced.
    GUI::TextureInterface* kept = render.GetTexture("/interface/a/Textures/x.dds");
    render.AddTexture("/interface/b/Textures/x.dds");
    ASSERT_EQ(reports.lines.size(), 1u);
    EXPECT_NE(reports.lines[0].find(
                  "GUI: Duplicate texture key found: '/interface/b/Textures/x.dds', key=Textures\\x.dds"),
              std::string::npos)
        << reports.lines[0];
    EXPECT_EQ(render.TextureCount(), 1u);
    EXPECT_EQ(render.GetTexture("Textures/x.dds"), kept);
    EXPECT_EQ(static_cast<GUI_LOOM_Texture*>(kept)->Name(), "/interface/a/Textures/x.dds");
}

TEST_F(LoomRenderTest, TheQuadRingIsTopLeftTopRightBottomRightBottomLeft)
{
    const GUI::Quad uv{{0.1f, 0.2f}, {0.3f, 0.4f}, {0.5f, 0.6f}, {0.7f, 0.8f}};
    // Without a texture the quad is still recorded. The four colour values are packed from the top
    // byte down, giving 0x80102030.
    render.DrawTexturedQuad(nullptr, GUI::Color{0x80, 0x10, 0x20, 0x30}, uv, Box(1, 2, 3, 4), false);
    const Game::RenderCache::StoredQuad& quad = (*Cache().GetBatch(0).quads)[0];
    // The texture corners come in reading order, with bottom left third and bottom right fourth,
    // but the ring goes round the box. The last two are therefore swapped: vertex 2 takes (0.7,
    // 0.8) and vertex 3 takes (0.5, 0.6).
    const float expected[4][4] = {{1, 2, 0.1f, 0.2f}, {3, 2, 0.3f, 0.4f}, {3, 4, 0.7f, 0.8f}, {1, 4, 0.5f, 0.6f}};
    for (int k = 0; k < 4; ++k) {
        EXPECT_EQ(quad.v[k].x, expected[k][0]) << k;
        EXPECT_EQ(quad.v[k].y, expected[k][1]) << k;
        EXPECT_EQ(quad.v[k].u, expected[k][2]) << k;
        EXPECT_EQ(quad.v[k].v, expected[k][3]) << k;
        EXPECT_EQ(quad.v[k].color, 0x80102030u) << k;
    }
}

TEST_F(LoomRenderTest, TheDebugFrameIsFourBlueLinesJustInsideTheTruncatedBox)
{
    render.DrawDebugFrame(Box(10.9f, 20.5f, 30.2f, 40.99f));
    // Each line is a batch of the white sprite; untouching ones merge.
    std::vector<Game::RenderCache::StoredQuad> quads;
    for (size_t b = 0; b < Cache().BatchCount(); ++b)
        for (size_t q = 0; q < Cache().GetBatch(b).quads->Size(); ++q)
            quads.push_back((*Cache().GetBatch(b).quads)[q]);
    ASSERT_EQ(quads.size(), 4u);
    struct Line {
        float x0, y0, x2, y2;  // the from vertex and the one across
    };
    // The box truncates to (10, 20, 30, 40). Each line starts at one corner, runs along its side
    // and is one pixel thick towards the inside: the right one goes from (30, 20) to (29, 40), the
    // bottom one from (30, 40) to (10, 39).
    const Line lines[4] = {{10, 20, 31 - 1, 21}, {30, 20, 29, 40}, {30, 40, 10, 39}, {10, 40, 11, 20}};
    for (const Line& line : lines) {
        bool found = false;
        // Vertices 0 and 2 are opposite corners, enough to fix the line and its direction. The
        // search leaves the order of the lines open, and exact comparison works because the
        // coordinates are whole numbers.
        for (const auto& quad : quads)
            found = found || (quad.v[0].x == line.x0 && quad.v[0].y == line.y0 && quad.v[2].x == line.x2 &&
                              quad.v[2].y == line.y2);
        EXPECT_TRUE(found) << line.x0 << "," << line.y0;
    }
    for (const auto& quad : quads)
        for (const GUI::Vertex& v : quad.v)
            EXPECT_EQ(v.color, 0xFF0000FFu);
}

TEST_F(LoomRenderTest, TheScreenSizeFlagIsSetWhenNotFullScreen)
{
    const GUI::ScreenSize& size = render.GetScreenSize();
    EXPECT_EQ(size.width, 256);
    EXPECT_EQ(size.height, 256);
    // Compared with the screen's current mode, so the test holds both in a window and in full
    // screen.
    EXPECT_EQ(size.flag, !xRender::screen.FullScreen());
}

// Writes its calls into a list shared with other listeners, which shows their order across
// listeners. The list is held by reference and must outlive them.
class Listener : public Game::GUI_LOOM_RenderListener {
public:
    explicit Listener(std::vector<std::string>& calls, const char* name) : calls_(calls), name_(name) {}
    void OnBeforeGUIRender(GUI_LOOM_Render&) override { calls_.push_back(std::string("before ") + name_); }
    void OnAfterGUIRender(GUI_LOOM_Render&) override { calls_.push_back(std::string("after ") + name_); }

private:
    std::vector<std::string>& calls_;
    const char* name_;
};

TEST_F(LoomRenderTest, AFrameDropsWhatWasNotDrawnAndTellsTheListenersInOrder)
{
    std::vector<std::string> calls;
    Listener one(calls, "one");
    Listener two(calls, "two");
    // A listener entered twice is called twice, both before and after the frame.
    render.Listeners() = {&one, &two, &one};
    render.FillQuad(Box(0, 0, 4, 4), GUI::Color{0xFF, 0, 0, 0});
    // A second frame before the context drew the first (a loading screen).
    render.RenderFrame();
    EXPECT_EQ(Cache().BatchCount(), 0u);
    EXPECT_FALSE(Cache().IsDimmed());
    EXPECT_EQ(calls, (std::vector<std::string>{"before one", "before two", "before one", "after one", "after two",
                                               "after one"}));
    // The listeners are locals and die before the fixture's driver does, so their pointers are
    // taken out here.
    render.Listeners().clear();

    // After the shut-down a frame does nothing.
    render.Shutdown();
    EXPECT_EQ(render.GetCache(), nullptr);
    render.RenderFrame();
    render.FillQuad(Box(0, 0, 4, 4), GUI::Color{});
}

TEST_F(LoomRenderTest, TheFrameIsDimmedWhileTheConsoleDialogIsEnabled)
{
    xUi::eDialog* saved = xUi::GetDesktop();
    xUi::eDialog desktop;
    auto* console = new xUi::eDialog(&desktop);  // the desktop deletes it
    console->Name("console");
    xUi::InstallDesktop(&desktop);
    console->Active(true);
    // The console's state is picked up when a frame is rendered, so each change of Active() is
    // followed by a new frame before the check.
    render.RenderFrame();
    EXPECT_TRUE(Cache().IsDimmed());
    // Everything drawn from here on is faded.
    render.FillQuad(Box(0, 0, 4, 4), GUI::Color{0xFF, 0xFF, 0xFF, 0xFF});
    const std::vector<int> first = Frame(render.GetCache());
    ASSERT_EQ(first.size(), 1u);
    // A full alpha of 0xFF comes out as 0x40, about a quarter.
    EXPECT_EQ(Drawn(0, first[0], 0).color.a, 0x40);
    console->Active(false);
    render.RenderFrame();
    EXPECT_FALSE(Cache().IsDimmed());
    // Put back while the local desktop still exists, or the installed pointer would outlive it.
    xUi::InstallDesktop(saved);
}

// This works on the shared driver instance, so the list has to be empty at the start and is left
// empty for later tests. Taking out just the first entry of a listener added twice would leave a
// pointer to a dead object.
TEST(LoomRenderListeners, RemovingTakesOutEveryEntryOfTheListener)
{
    std::vector<std::string> calls;
    Listener one(calls, "one");
    Listener two(calls, "two");
    Game::AddListener(&one);
    Game::AddListener(&two);
    Game::AddListener(&one);
    Game::RemoveListener(&one);
    EXPECT_EQ(GUI_LOOM_Render::Instance().Listeners(), (std::vector<Game::GUI_LOOM_RenderListener*>{&two}));
    Game::RemoveListener(&two);
    EXPECT_TRUE(GUI_LOOM_Render::Instance().Listeners().empty());
}

}  // namespace
