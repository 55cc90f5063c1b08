// The text cache: entries by owner and tag rasterised once per change,
// purged after a frame that did not draw them, aligned on their point, cut
// to one buffer when too large; the view areas; storing the buffers.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cmath>
#include <filesystem>

#include "base/global_module.h"
#include "loombase/console_script.h"
#include "render/context/context.h"
#include "render/context/layer.h"
#include "render/context/primitive.h"
#include "render/context/render_queue.h"
#include "render/device/render_device.h"
#include "render/sprite/sprite.h"
#include "render/surface/surface_iterator.h"
#include "render/text/internal/text_cache.h"
#include "render/text/text.h"
#include "support/camera_look_down.h"
#include "support/console_capture.h"
#include "support/throwing_handler.h"
#include "tests/render/font_fixture.h"

namespace {

using namespace xRender;
using namespace xRender::xText;

class TextCache : public ::testing::Test {
protected:
    TextCache() { fonts.Both(); }
    ~TextCache() override { GlobalDestroy("app"); }
    static eTextRender& Cache() { return *eTextRender::Get(); }
    // The text's buffer sprite and area, as a draw shows them.
    static xSprite::eSprite* Shown(const void* owner, uint32_t tag, ePoint2Generic<int>* at = nullptr, int align = 0)
    {
        TextPrepare(owner, tag);
        ePoint2Generic<int> point{0, 0};
        return TextSprite(at ? at : &point, align);
    }
    static uint32_t& Pixel(xSprite::eSprite* sprite, int x, int y)
    {
        eSurfaceIterator it(sprite->Surface());
        return *reinterpret_cast<uint32_t*>(it(x, y).Current());
    }

    xTest::eThrowingHandlerGuard guard;
    eHeadlessDevice headless;
    xTest::eFontFolder fonts;
};

TEST_F(TextCache, TextLabelsByOwnerAndTag)
{
    int owner = 0;
    EXPECT_TRUE(TextPrepare(&owner, 0));
    TextSet("ab");
    EXPECT_FALSE(TextPrepare(&owner, 0));  // set before
    EXPECT_TRUE(TextPrepare(&owner, 1));   // another tag: another entry
    TextSet("");                           // the empty text keeps no area
    EXPECT_TRUE(TextPrepare(&owner, 1));
    EXPECT_EQ(Cache().texts.size(), 2u);
    // No current entry: nothing happens.
    Cache().current = nullptr;
    TextSet("lost");
    EXPECT_EQ(TextSprite(nullptr, 0), nullptr);
    TextRender(Vec3(0, 0, 0), L_INFO, 0);
}

TEST_F(TextCache, TheSameTextIsRasterisedOnce)
{
    int owner = 0;
    xSprite::eSprite* sprite = nullptr;
    TextPrepare(&owner, 0);
    TextSet("ab");
    sprite = Shown(&owner, 0);
    const eRect area = sprite->ClipRect();
    EXPECT_EQ(area.Width(), 16);
    EXPECT_EQ(area.Height(), 10);
    EXPECT_EQ(Pixel(sprite, area.left, area.top), 0xFFFFFFFFu);
    Pixel(sprite, area.left, area.top) = 0x12345678;
    TextPrepare(&owner, 0);
    TextSet("ab");
    EXPECT_EQ(Pixel(sprite, area.left, area.top), 0x12345678u);
    TextPrepare(&owner, 0);
    TextSet("<c(ff0000)>ab");
    sprite = Shown(&owner, 0);
    EXPECT_EQ(Pixel(sprite, sprite->ClipRect().left, sprite->ClipRect().top), 0xFFFF0000u);
}

TEST_F(TextCache, TextsNotDrawnInAFrameArePurgedAfterIt)
{
    int drawn = 0, idle = 0;
    TextPrepare(&drawn, 0);
    TextSet("x");
    TextPrepare(&idle, 0);
    TextSet("y");
    Shown(&drawn, 0);  // frame N
    Purge();
    EXPECT_FALSE(TextPrepare(&drawn, 0));
    EXPECT_TRUE(TextPrepare(&idle, 0));  // prepared but not drawn: gone
    Cache().current = nullptr;
    Purge();  // frame N + 1 drew nothing
    EXPECT_TRUE(TextPrepare(&drawn, 0));
}

TEST_F(TextCache, ThePurgeCountsEachTextDrawnOnceAFrame)
{
    int owners[3] = {};
    for (int& owner : owners) {
        TextPrepare(&owner, 0);
        TextSet("x");
    }
    // Drawn twice, it keeps no other text.
    Shown(&owners[1], 0);
    Shown(&owners[1], 0);
    Purge();
    EXPECT_EQ(Cache().texts.size(), 1u);
    // The count starts again each frame.
    TextPrepare(&owners[0], 0);
    TextSet("y");
    Shown(&owners[0], 0);
    Purge();
    EXPECT_EQ(Cache().texts.size(), 1u);
    EXPECT_TRUE(TextPrepare(&owners[1], 0));
    // A frame drawing every text keeps them all.
    TextSet("z");
    Shown(&owners[0], 0);
    Shown(&owners[1], 0);
    Purge();
    EXPECT_EQ(Cache().texts.size(), 2u);
}

TEST_F(TextCache, TextsPreparedInAnyOrderFindTheirOwnEntries)
{
    // Keys in the order of the owners' addresses; each text 8 pixels a letter.
    int owners[3] = {};
    for (int i = 0; i < 3; ++i) {
        TextPrepare(&owners[i], 0);
        TextSet(string(size_t(i + 1), 'a'));
    }
    for (const int i : {2, 0, 1, 1, 0, 2})
        EXPECT_EQ(Shown(&owners[i], 0)->ClipRect().Width(), 8 * (i + 1)) << i;
    Purge();
    // The text after the one drawn goes at the Purge, and is no longer
    // where the next look-up starts.
    Shown(&owners[0], 0);
    Purge();
    EXPECT_FALSE(TextPrepare(&owners[0], 0));
    EXPECT_TRUE(TextPrepare(&owners[1], 0));
    EXPECT_EQ(Cache().texts.size(), 2u);
}

TEST_F(TextCache, AlignFlagsMoveThePoint)
{
    int owner = 0;
    TextPrepare(&owner, 0);
    TextSet("abc");  // 24 x 10
    const struct {
        int align, x, y;
    } cases[] = {{0, 100, 50}, {17, 88, 45}, {34, 76, 40}, {2, 76, 50}, {16, 100, 45}};
    for (const auto& c : cases) {
        ePoint2Generic<int> at{100, 50};
        Shown(&owner, 0, &at, c.align);
        EXPECT_EQ(at.x, c.x) << c.align;
        EXPECT_EQ(at.y, c.y) << c.align;
    }
}

// A label goes to the perspective camera's screen point of its world
// position, aligned there; in a context the point goes back into the
// layer's space by the layer's camera, so on a layer of the perspective
// camera it is the position itself.
TEST_F(TextCache, TextRenderPlacesTheLabelAtTheScreenPointOfItsPosition)
{
    const xTest::eLookDown look(Vec3(5, 5, 0));  // 90 degrees from 100 above
    int owner = 0;
    const auto drawnAt = [&](const Vec3& position, int align) {
        TextPrepare(&owner, 0);
        TextSet("abc");  // 24 x 10
        TextRender(position, L_DEBUG, align);
        const eLayer* layer = eContext::Current() ? static_cast<const eLayer*>(eContext::Current()->Find(L_DEBUG))
                                                  : nullptr;
        const std::vector<ePrimitive*>& queue = layer ? layer->Primitives() : LayerQueue(L_DEBUG);
        EXPECT_EQ(queue.size(), 1u);
        const Vec3 at = queue.empty() ? Vec3(-1, -1, -1) : queue.back()->transform.Position();
        EXPECT_FALSE(TextPrepare(&owner, 0));  // drawn: it stays
        if (eContext::Current())
            eContext::Current()->Clear();
        ClearLayers();
        return at;
    };
    const struct {
        Vec3 position;
        int align;
        float x, y;
    } cases[] = {
        {Vec3(5, 5, 0), 0, 0, 0},      // under the camera: the middle of the screen
        {Vec3(5, 5, 0), 17, -12, -5},  // centred on it
        {Vec3(5, 5, 0), 34, -24, -10}, // its bottom-right corner there
        {Vec3(255, 5, 0), 0, 2, 0},    // 250 aside at 100 below: 2.5 half screens off
    };
    for (const auto& c : cases) {
        const Vec3 at = drawnAt(c.position, c.align);
        EXPECT_EQ(std::fabs(at.x), std::fabs(c.x)) << c.align << " " << c.position.x;
        EXPECT_EQ(std::fabs(at.y), std::fabs(c.y)) << c.align << " " << c.position.x;
    }

    eContext context;
    context.Add(L_DEBUG, OP_NONE);
    eContext::Push(&context);
    const Vec3 back = drawnAt(Vec3(8.5f, 9.5f, 0), 0);
    const Vec3 centred = drawnAt(Vec3(8.5f, 9.5f, 0), 17);
    eContext::Pop();
    EXPECT_EQ(back.x, 8.f);
    EXPECT_EQ(back.y, 9.f);
    EXPECT_NEAR(back.z, 0.f, 1e-3f);
    EXPECT_EQ(centred.x, 8.f - 12);
    EXPECT_EQ(centred.y, 9.f - 5);
}

TEST_F(TextCache, ATextLargerThanABufferIsCutToOneAndThePoolGrowsOnlyWhenFull)
{
    int a = 0, b = 0, c = 0;
    xTest::eConsoleCapture capture;
    TextPrepare(&a, 0);
    TextSet(string(130, 'w'));  // 1040 wide
    EXPECT_NE(capture.Text().find("cut to 1024 x 512"), string::npos) << capture.Text();
    EXPECT_EQ(Shown(&a, 0)->ClipRect().Width(), 1024);
    EXPECT_EQ(Cache().textPool.size(), 1u);
    string tall;
    for (int i = 0; i < 50; ++i)
        tall += "wwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwww\n";
    TextPrepare(&b, 0);
    TextSet(tall);  // 488 x 500: beside nothing in the first buffer
    TextPrepare(&c, 0);
    TextSet(tall + "w");
    EXPECT_EQ(Cache().textPool.size(), 2u);
    // The first buffer a full row of 10, the second two texts of 488 x 510.
    const string info = DebugInfo();
    EXPECT_EQ(info.find("%/"), info.find_first_of("%"));
    EXPECT_NE(info.find("1.95%/"), string::npos) << info;
    EXPECT_NE(info.find("94.94%/"), string::npos) << info;
}

TEST_F(TextCache, AViewSpriteShowsItsAreaOfTheBuffer)
{
    int wide = 0, small = 0;
    xSprite::eSprite* first = AllocBuffer(&wide, eRect{0, 0, 1024, 100}, 0);
    xSprite::eSprite* second = AllocBuffer(&small, eRect{7, 9, 107, 59}, 0);
    EXPECT_EQ(first->Frame(), (eRect{0, 0, 1024, 100}));
    EXPECT_EQ(second->Frame(), second->ClipRect());
    EXPECT_EQ(second->Width(), 100);
    EXPECT_EQ(second->Height(), 50);
    EXPECT_GE(second->Frame().top, 100);
    ReleaseReference(first);
    ReleaseReference(second);
    FreeBuffer(&wide);
    FreeBuffer(&small);
}

TEST_F(TextCache, ViewAreasAndStoringTheBuffers)
{
    int dialog = 0;
    xSprite::eSprite* first = AllocBuffer(&dialog, eRect{0, 0, 1024, 512}, 0);
    xSprite::eSprite* second = AllocBuffer(&dialog, eRect{0, 0, 1024, 512}, 0);  // the first area freed
    EXPECT_EQ(Cache().viewPool.size(), 1u);
    EXPECT_EQ(second->ClipRect(), (eRect{0, 0, 1024, 512}));
    ReleaseReference(first);
    ReleaseReference(second);
    FreeBuffer(&first);  // no view entry: nothing
    int a = 0, b = 0;
    TextPrepare(&a, 0);
    TextSet(string(120, 'w') + string(60, '\n'));
    TextPrepare(&b, 0);
    TextSet(string(120, 'w') + string(60, '\n'));
    ASSERT_EQ(Cache().textPool.size(), 2u);
    TempFolder temp;
    const std::filesystem::path was = std::filesystem::current_path();
    std::filesystem::current_path(temp / "");
    std::filesystem::create_directory("screenshots");
    xConsole::ExecString("r_storeTextRenderSurfaces", nullptr);
    const bool written = std::filesystem::exists("screenshots/text_buffer0.bmp") &&
                         std::filesystem::exists("screenshots/text_buffer1.bmp") &&
                         std::filesystem::exists("screenshots/dialog_buffer0.bmp");
    std::filesystem::current_path(was);
    EXPECT_TRUE(written);
    FreeBuffer(&dialog);
    EXPECT_TRUE(Cache().views.empty());
}

}  // namespace
