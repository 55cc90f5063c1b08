// The magic cursor: the picture of the state, the cost's digits in their
// slots, the clipped and blended cell copy, when it is composed again, its
// console commands and its image loaded once with the scene.
#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "../support/dds_bytes.h"
#include "../support/extender_scene.h"
#include "game/magic/magic_cursor.h"
#include "game/magic/magic_cursor_loader.h"
#include "game/stdlib/stdlib_raw_bitmap.h"
#include "io/repository.h"
#include "rix/value_pack.h"
#include "scene/scene/scene_events.h"
#include "script/atom.h"
#include "tests/support/console_capture.h"
#include "tests/support/repository_fixture.h"
#include "ui/cursor.h"

namespace {

using Game::Magic::MagicCursor;

// Opaque colours that differ from one another and from the ten digit colours, so one sampled pixel
// tells which part of the image was drawn there.
constexpr uint32_t kCanCast = 0xFF203040;
constexpr uint32_t kCannotCast = 0xFF802020;
constexpr uint32_t kMark = 0xFF0000EE;
// A glyph's visible pixels: a 3 x 4 block at its cell's corner, the digit in
// the green channel.
uint32_t Digit(int digit) { return 0xFF000000u | uint32_t(digit + 1) << 12; }

// The cursor image: the two pictures, the ten digits and the mark, the
// glyphs transparent outside their corner blocks.
std::unique_ptr<StdLib::RAWBitmap> CursorImage()
{
    auto image = std::make_unique<StdLib::RAWBitmap>(13 * 32, 32);
    image->Fill(0, 0xFFFFFFFF);
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 64; ++x)
            image->GetPixels()[y * image->info.width + x] = x < 32 ? kCanCast : kCannotCast;
    // Cells 2 to 11 hold the digits 0 to 9 and cell 12 the mark: cell 5 starts at x = 160 and gets
    // Digit(3). Pixels outside the 3 x 4 block stay 0, which lets the picture show through around
    // a glyph.
    for (int cell = 2; cell <= 12; ++cell)
        for (int y = 0; y < 4; ++y)
            for (int x = 0; x < 3; ++x)
                image->GetPixels()[y * image->info.width + cell * 32 + x] = cell == 12 ? kMark : Digit(cell - 2);
    return image;
}

// The cursor is a single object shared by the tests of the process, so whatever a test changes in
// it would reach the next one. The constructor gives it the test image and the destructor puts its
// fields back.
class MagicCursorTest : public ::testing::Test {
protected:
    MagicCursorTest() { cursor.digitImage = CursorImage(); }
    ~MagicCursorTest() override
    {
        // A test that stops early can leave the cursor locked. Unlocking down to the count taken
        // at construction keeps locks that were there before.
        while (xUi::xCursor::LockCount() > locks)
            xUi::xCursor::Unlock();
        cursor.digitImage.reset();
        cursor.state = MagicCursor::kOff;
        cursor.shownCost = 0.0f;
        cursor.alphaMul = 2.0f;
        // The slots' starting places come from a fresh object, so they are not repeated here as
        // numbers.
        cursor.digitSlots = MagicCursor().digitSlots;
    }

    // What the four slots show, slot 3 first: a digit, "," for the mark,
    // "." for the picture.
    std::string Shown(float cost, int state = MagicCursor::kCanCast)
    {
        // The target starts transparent. A slot pixel that matches neither picture, digit nor mark
        // is shown as "?", which no expected string contains.
        StdLib::RAWBitmap target(32, 32);
        target.Fill(0, 0xFFFFFFFF);
        const MagicCursor::Pixels pixels{target.GetPixels(), 32, 32, 32};
        cursor.Compose(pixels, state, cost);
        std::string shown;
        // Slot 0 holds the last character of the cost, so walking from slot 3 down gives the text
        // in reading order: 250 fills slots 2, 1 and 0 and reads ".250".
        for (int slot = 3; slot >= 0; --slot) {
            const MagicCursor::Slot& at = cursor.digitSlots[size_t(slot)];
            // The slot's own position is the corner of its glyph, inside the opaque block. An
            // opaque source pixel leaves nothing of the picture under it, so the colours can be
            // compared exactly.
            const uint32_t pixel = target.GetPixels()[at.y * 32 + at.x];
            char c = '?';
            if (pixel == kMark)
                c = ',';
            else if (pixel == (state == MagicCursor::kCannotCast ? kCannotCast : kCanCast))
                c = '.';
            for (int digit = 0; digit < 10; ++digit)
                if (pixel == Digit(digit))
                    c = char('0' + digit);
            shown += c;
        }
        return shown;
    }

    MagicCursor& cursor = MagicCursor::Instance();
    const int locks = xUi::xCursor::LockCount();
};

// Below 1000 the whole cost is shown. From 1000 on the thousands stand before the mark, with the
// hundreds digit behind it while a slot is left: 12345 gives "12,3" and 250000 gives "250,".
// Digits are cut off, not rounded, so 99999 stays "99,9".
TEST_F(MagicCursorTest, TheCostShowsInTheSlotsByItsSize)
{
    const struct {
        float cost;
        const char* shown;
    } cases[] = {
        {0.5f, "...0"},     {-20.0f, "...0"},   {7.0f, "...7"},     {250.0f, ".250"},   {999.0f, ".999"},
        {1000.0f, ".1,0"},  {1500.0f, ".1,5"},  {12345.0f, "12,3"}, {99999.0f, "99,9"}, {100000.0f, "100,"},
        {250000.0f, "250,"}, {999999.0f, "999,"},
        // Past the four slots: the largest cost they show.
        {1000000.0f, "999,"}, {3.0e9f, "999,"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Shown(c.cost), c.shown) << c.cost;
    // NaN fails every ordered comparison and has no integer value, so it needs an answer of its
    // own, here 0. Infinity goes the way of a cost that is too large.
    EXPECT_EQ(Shown(std::numeric_limits<float>::quiet_NaN()), "...0");
    EXPECT_EQ(Shown(std::numeric_limits<float>::infinity()), "999,");
    // The picture of the state under the digits.
    EXPECT_EQ(Shown(250.0f, MagicCursor::kCannotCast), ".250");
}

TEST_F(MagicCursorTest, ACellIsClippedToTheImageAndTheTargetAndBlendsThroughItsAlpha)
{
    // The target is smaller than a 32 x 32 cell, so the copies below have to be cut at its edges.
    StdLib::RAWBitmap target(8, 8);
    target.Fill(0xFF000000, 0xFFFFFFFF);
    const MagicCursor::Pixels pixels{target.GetPixels(), 8, 8, 8};
    const auto at = [&](int x, int y) { return target.GetPixels()[y * 8 + x]; };
    // Past the image's end: the last column; past the target's: its last
    // corner.
    cursor.CopyCell(13 * 32 + 50, 0, 32, 32, pixels, 20, 20, false);
    EXPECT_EQ(at(7, 7), 0u) << "the image's last column is transparent";
    EXPECT_EQ(at(6, 6), 0xFF000000u);
    cursor.CopyCell(0, 0, 32, 32, pixels, -5, -5, false);
    EXPECT_EQ(at(0, 0), kCanCast);
    EXPECT_EQ(at(7, 7), kCanCast);
    // Nothing for an empty rectangle.
    cursor.CopyCell(32, 0, 0, 32, pixels, 0, 0, false);
    EXPECT_EQ(at(0, 0), kCanCast);

    // Blended: t (1 - s.alpha) + s, the alpha doubled, each channel clamped.
    cursor.digitImage->GetPixels()[0] = 0x40C00010;
    target.GetPixels()[0] = 0x80C01000;
    cursor.CopyCell(0, 0, 1, 1, pixels, 0, 0, true);
    const uint32_t blended = at(0, 0);
    EXPECT_EQ(blended >> 24, 255u) << std::hex << blended;         // (0.5 * 0.75 + 0.25) * 2 > 1
    EXPECT_EQ((blended >> 16) & 0xFF, 255u) << std::hex << blended;  // 0.75 * 0.75 + 0.75 > 1
    EXPECT_NEAR(double((blended >> 8) & 0xFF), 12.0, 1.0) << std::hex << blended;
    EXPECT_NEAR(double(blended & 0xFF), 16.0, 1.0) << std::hex << blended;
    // Without the image nothing is touched.
    cursor.digitImage.reset();
    cursor.CopyCell(0, 0, 32, 32, pixels, 0, 0, false);
    EXPECT_EQ(at(0, 0), blended);
}

TEST_F(MagicCursorTest, TheCursorIsDrawnAgainOnlyWhenTheWholeCostChangesAndEveryDrawIsUnlocked)
{
    // While the cursor is off a new cost is kept for the next draw, and no lock is taken.
    cursor.SetCost(40.0f);
    EXPECT_EQ(cursor.shownCost, 40.0f) << "stored while off";
    EXPECT_EQ(xUi::xCursor::LockCount(), locks);
    cursor.SetState(MagicCursor::kCannotCast);
    cursor.Redraw();
    EXPECT_STREQ(xUi::xCursor::LockedName(), MagicCursor::kCursorName);
    const uint32_t draws = cursor.draws;
    const struct {
        float cost;
        bool drawn;
    } steps[] = {{12.4f, true}, {12.9f, false}, {12.0f, false}, {13.0f, true}, {12.99f, true}, {12.2f, false}};
    // The whole part is compared with that of the cost last drawn: 40 to 12.4 draws, 12.9 and 12.0
    // do not, 13.0 and then 12.99 do. The lock count stays one above the start because a redraw
    // gives back the lock it replaces.
    for (const auto& step : steps) {
        const uint32_t before = cursor.draws;
        cursor.SetCost(step.cost);
        EXPECT_EQ(cursor.draws - before, step.drawn ? 1u : 0u) << step.cost;
        EXPECT_EQ(xUi::xCursor::LockCount(), locks + 1) << step.cost;
    }
    EXPECT_EQ(cursor.draws - draws, 3u);
    // The last step, 12.2, was not drawn, so the stored cost is still the one on the cursor.
    EXPECT_EQ(cursor.shownCost, 12.99f);
    cursor.Off();
    EXPECT_EQ(cursor.state, MagicCursor::kOff);
    EXPECT_EQ(xUi::xCursor::LockCount(), locks);

    // Without the image the cursor still switches.
    cursor.digitImage.reset();
    cursor.Draw(MagicCursor::kCanCast, 5.0f);
    EXPECT_STREQ(xUi::xCursor::LockedName(), MagicCursor::kCursorName);
    cursor.Off();
}

TEST_F(MagicCursorTest, TheConsoleMovesTheDigitsAndSetsTheAlphaMultiplier)
{
    // The factories hand over a new command, which the test owns and deletes.
    const std::unique_ptr<xScript::eAtom> digits(MagicCursor::MakeDigitCommand());
    const std::unique_ptr<xScript::eAtom> alpha(MagicCursor::MakeAlphaMulCommand());
    const auto run = [](const xScript::eAtom& command, std::vector<xRix::eValue> arguments) {
        command.Eval(nullptr, arguments.data(), arguments.data() + arguments.size(), nullptr, nullptr);
    };
    const auto ints = [](int x, int y, int step) {
        std::vector<xRix::eValue> arguments(3);
        xRix::Pack(x, &arguments[0]);
        xRix::Pack(y, &arguments[1]);
        xRix::Pack(step, &arguments[2]);
        return arguments;
    };
    // The first argument is the x of slot 3, and each lower slot lies one step further right: slot
    // 0 is at 4 + 3 * 7 = 25. The second is the y they share.
    run(*digits, ints(4, 20, 7));
    const int xs[] = {25, 18, 11, 4};
    for (size_t slot = 0; slot < 4; ++slot) {
        EXPECT_EQ(cursor.digitSlots[slot].x, xs[slot]) << slot;
        EXPECT_EQ(cursor.digitSlots[slot].y, 20) << slot;
    }
    // A y of 0, a step of 0 and a negative step are each refused as a whole. Had the first been
    // taken, slot 0 would be at 1 + 3 * 7 = 22.
    run(*digits, ints(1, 0, 7));
    run(*digits, ints(1, 5, 0));
    run(*digits, ints(1, 5, -2));
    EXPECT_EQ(cursor.digitSlots[0].x, 25);
    EXPECT_EQ(cursor.digitSlots[3].y, 20);

    std::vector<xRix::eValue> one(1);
    // A multiplier of 0 is refused and the old value of 2 stays.
    xRix::Pack(0.0f, &one[0]);
    run(*alpha, one);
    EXPECT_EQ(cursor.alphaMul, 2.0f);
    xRix::Pack(1.5f, &one[0]);
    run(*alpha, one);
    EXPECT_EQ(cursor.alphaMul, 1.5f);
}

// The loader writes into the shared cursor, so the image is dropped after each test even when an
// assertion ended it early.
class CursorLoaderTest : public RepositoryTest {
protected:
    ~CursorLoaderTest() override { MagicCursor::Instance().digitImage.reset(); }
};

TEST_F(CursorLoaderTest, TheImageIsLoadedOnceWhenTheSceneIsPreparedAndGoesWithTheLoader)
{
    std::vector<uint8_t> pixels(13 * 32 * 32 * 4, 0);
    // The first pixel opaque red, stored blue, green, red, alpha.
    pixels[2] = 0xFF;
    pixels[3] = 0xFF;
    const std::vector<uint8_t> dds = DdsBytes(DdsFixture::argb, 13 * 32, 32, pixels);
    Write("d/interface/cursor/mcursors.dds", std::string(dds.begin(), dds.end()));
    xIo::xRepository::Mount(xIo::eName<xIo::eFileNameTag>(temp / "d"), "/", 0);
    MagicCursor& cursor = MagicCursor::Instance();
    cursor.digitImage.reset();
    {
        // The inner block ends the scene, and the loader with it, before the last check.
        ExtenderScene scene;
        ASSERT_NE(Game::Magic::VhCursorLoader::SE_Find(), nullptr);
        // The loader exists as soon as the scene does, but it reads the file on the prepared
        // event.
        EXPECT_EQ(cursor.digitImage, nullptr);
        eEvent(xScene::EVENT_INIT_PREPARED).Send();
        ASSERT_NE(cursor.digitImage, nullptr);
        EXPECT_EQ(cursor.digitImage->info.width, 13 * 32);
        EXPECT_EQ(cursor.digitImage->GetPixels()[0], 0xFFFF0000u);
    }
    EXPECT_EQ(cursor.digitImage, nullptr);
}

TEST_F(CursorLoaderTest, AMissingImageIsTriedOnce)
{
    MagicCursor& cursor = MagicCursor::Instance();
    cursor.digitImage.reset();
    ExtenderScene scene;
    eEvent(xScene::EVENT_INIT_PREPARED).Send();
    // After a failed load an image object without pixels remains. It marks the attempt as made, so
    // a test for a null image alone does not tell whether there is something to draw.
    ASSERT_NE(cursor.digitImage, nullptr);
    EXPECT_EQ(cursor.digitImage->GetPixels(), nullptr);
    // A readable file is now in place, so a second attempt on the repeated event would give the
    // image pixels.
    const std::vector<uint8_t> dds = DdsBytes(DdsFixture::argb, 32, 32, std::vector<uint8_t>(32 * 32 * 4, 0xFF));
    Write("d/interface/cursor/mcursors.dds", std::string(dds.begin(), dds.end()));
    xIo::xRepository::Mount(xIo::eName<xIo::eFileNameTag>(temp / "d"), "/", 0);
    eEvent(xScene::EVENT_INIT_PREPARED).Send();
    EXPECT_EQ(cursor.digitImage->GetPixels(), nullptr);
}

}  // namespace
