// Plain resources: TUV files, frames from rectangles and the manager's
// folders.
#include <gtest/gtest.h>

#include <string>

#include "../support/log_capture.h"
#include "game/guikit/controls/guikit_platform.h"
#include "game/guikit/guikit_plain_resources_manager.h"
#include "game/guikit/internal/guikit_text_words.h"
#include "memory_files.h"
#include "quad_checks.h"

namespace {

// Two frames side by side, each 64 by 32 pixels, in a picture of 256 by 128. The corners are
// inclusive, hence 63 and 31 rather than 64 and 32.
constexpr const char* kTwoFrames = "TUVTXT\nTUVCOUNT 2\nTUVBASE 256 128\n0 0 63 31\n64 0 127 31\n";

using GuiTest::ExpectBox;

// Goes through the loader without a manager. The frames and the resource are passed separately:
// the first receives the rectangles, the second the base size. The file lives only as long as this
// call.
bool Load(const std::string& text, GUI::PlainResource& resource)
{
    GuiTest::MemoryFiles files;
    files.files["/gui/Frames.tuv"] = text;
    return GUI::PlainResource::DirectLoadTUVArray(resource.frames, resource, "/gui/Frames.tuv", &files);
}

TEST(PlainResource, ANewOneIsTheWholePictureAndRectsTakePixelCentres)
{
    GUI::PlainResource resource;
    EXPECT_EQ(resource.width, 0.0f);
    ASSERT_EQ(resource.frames.size(), 1u);
    ExpectBox(resource.frames[0], 0.0f, 0.0f, 1.0f, 1.0f);
    // Each corner becomes (pixel + 0.5) / size. For x in the first rectangle, 0.5 / 100 = 0.005
    // and 99.5 / 100 = 0.995; for y in the second, 5.5 / 50 = 0.11 and 14.5 / 50 = 0.29. The call
    // replaces the default frame instead of adding to it.
    resource.SetFromRects({100, 50}, {{0, 0, 99, 49}, {10, 5, 19, 14}});
    ASSERT_EQ(resource.frames.size(), 2u);
    ExpectBox(resource.frames[0], 0.005f, 0.01f, 0.995f, 0.99f);
    ExpectBox(resource.frames[1], 0.105f, 0.11f, 0.195f, 0.29f);
    // With a width of zero there is nothing to divide by, and both axes stay in pixels, y too
    // although the height is 50.
    resource.SetFromRects({0, 50}, {{3, 4, 5, 6}});
    ExpectBox(resource.frames[0], 3.0f, 4.0f, 5.0f, 6.0f);
}

TEST(PlainResource, TwoFramesAtTheirBaseSizeOrKeptAsPixels)
{
    GUI::PlainResource resource;
    ASSERT_TRUE(Load(kTwoFrames, resource));
    EXPECT_EQ(resource.width, 256.0f);
    EXPECT_EQ(resource.height, 128.0f);
    ASSERT_EQ(resource.frames.size(), 2u);
    // The same half pixel rule with the size from the file: 0.5 / 256 = 0.001953125 and 63.5 / 256
    // = 0.248046875 across, 0.5 / 128 = 0.00390625 and 31.5 / 128 = 0.24609375 down.
    ExpectBox(resource.frames[0], 0.001953125f, 0.00390625f, 0.248046875f, 0.24609375f);
    ExpectBox(resource.frames[1], 0.251953125f, 0.00390625f, 0.498046875f, 0.24609375f);

    GUI::PlainResource pixels;
    // A base of 0 0 keeps the numbers as they stand. The header words may share a line, and
    // whatever follows the fourth number of a frame is skipped up to the end of that line.
    ASSERT_TRUE(Load("TUVTXT TUVCOUNT 2 TUVBASE 0 0\n0 0 63 31 the rest is skipped\n64 0 127 31", pixels));
    ASSERT_EQ(pixels.frames.size(), 2u);
    ExpectBox(pixels.frames[0], 0.0f, 0.0f, 63.0f, 31.0f);
    ExpectBox(pixels.frames[1], 64.0f, 0.0f, 127.0f, 31.0f);
}

TEST(PlainResource, FilesThatFailAndTheOneFrameShortThatPasses)
{
    struct Case {
        std::string text;
        bool loads;
    };
    // Added to a file that is otherwise good, so its size is the only reason left for the failure.
    const std::string big(GUI::Internal::kMaxTextFileSize, ' ');
    // With a count of 3, two rows pass and one row fails: the file may be one frame short, not
    // two. The last of the oversized counts is 2 to the power 64, one more than 64 bits can hold.
    const Case cases[] = {
        {"TUVTEXT TUVCOUNT 2 TUVBASE 256 128\n0 0 63 31\n64 0 127 31\n", false},
        {"TUVTXT TUVCOUNT 0 TUVBASE 256 128\n", false},
        {"TUVTXT TUVCOUNT -1 TUVBASE 256 128\n0 0 1 1\n", false},
        {"TUVTXT TUVCOUNT 2 TUVSIZE 256 128\n0 0 63 31\n64 0 127 31\n", false},
        {"TUVTXT TUVCOUNT 3 TUVBASE 256 128\n0 0 63 31\n", false},
        {"TUVTXT TUVCOUNT 3 TUVBASE 256 128\n0 0 63 31\n64 0 127 31\n", true},
        // A count the file cannot hold sizes nothing.
        {"TUVTXT TUVCOUNT 4000000000 TUVBASE 256 128\n0 0 63 31\n", false},
        {"TUVTXT TUVCOUNT 18446744073709551616 TUVBASE 256 128\n0 0 63 31\n", false},
        {"", false},
        {std::string(kTwoFrames) + big, false},
    };
    for (const Case& c : cases) {
        GUI::PlainResource resource;
        EXPECT_EQ(Load(c.text, resource), c.loads) << c.text.substr(0, 60);
        if (c.loads) {
            // The only case that loads asks for three frames and has two rows, so the third frame
            // exists and is all zeros.
            ASSERT_EQ(resource.frames.size(), 3u);
            ExpectBox(resource.frames[2], 0.0f, 0.0f, 0.0f, 0.0f);  // not in the file
        }
    }
    GuiTest::MemoryFiles none;
    GUI::PlainResource resource;
    EXPECT_FALSE(GUI::PlainResource::DirectLoadTUVArray(resource.frames, resource, "/gui/Missing.tuv", &none));
}

class PlainResourcesManagerTest : public ::testing::Test {
protected:
    // The manager keeps using files after this, so files is declared before it: members are built
    // in that order and destroyed in reverse.
    PlainResourcesManagerTest() : manager(&files)
    {
        platform.rootPath = "/gui/";
        platform.locPath = "/gui/loc/";
        GUI::Platform::SetCurrentPlatform(&platform);
    }
    // The platform is a member, so the global pointer to it is dropped before it is destroyed.
    ~PlainResourcesManagerTest() override { GUI::Platform::SetCurrentPlatform(nullptr); }

    GUI::Platform platform;
    GuiTest::MemoryFiles files;
    GUI::PlainResourcesManager manager;
};

TEST_F(PlainResourcesManagerTest, ALoadIsHeldOnceAndTheLocalisedFolderServesWhatTheRootLacks)
{
    files.files["/gui/Frames.tuv"] = kTwoFrames;
    files.files["/gui/loc/Local.tuv"] = "TUVTXT TUVCOUNT 1 TUVBASE 0 0 1 2 3 4";
    GUI::PlainResource* frames = manager.GetResource("Frames.tuv");
    ASSERT_NE(frames, nullptr);
    EXPECT_EQ(frames->frames.size(), 2u);
    // GetResource returns the resource already held, while LoadResource only makes new ones and
    // gives null for a name that is held. The check after the release builds on that difference.
    EXPECT_EQ(manager.GetResource("Frames.tuv"), frames);
    EXPECT_EQ(manager.LoadResource("Frames.tuv"), nullptr);
    GUI::PlainResource* local = manager.LoadResource("Local.tuv");
    ASSERT_NE(local, nullptr);
    ExpectBox(local->frames[0], 1.0f, 2.0f, 3.0f, 4.0f);

    // Released, the name loads anew; an unknown resource is ignored.
    GUI::PlainResource stranger;
    // This one is on the stack and not among the manager's own, so the manager must leave it
    // alone. After the next release, frames must not be used again.
    manager.ReleaseResource(&stranger);
    manager.ReleaseResource(frames);
    EXPECT_NE(manager.LoadResource("Frames.tuv"), nullptr);
}

TEST_F(PlainResourcesManagerTest, AFileThatCannotBeReadIsLoggedAssertedAndNotHeld)
{
    OutputFlagsGuard flags(Debug::OUTPUT_MESSAGEBOX | Debug::OUTPUT_LOG);
    LogCapture errors(StdLib::LogManager::CHANNEL_ERROR);
    EXPECT_EQ(manager.GetResource("Missing.tuv"), nullptr);
    // Asserted before the first line is read by index. One failure writes at least two lines: the
    // message itself and the assertion.
    ASSERT_GE(errors.Lines().size(), 2u);
    EXPECT_NE(errors.Lines()[0].find("):   [GUI][LoadResource()] Cannot load resource from  Missing.tuv\r\n"),
              std::string::npos)
        << errors.Lines()[0];
    bool asserted = false;
    for (const std::string& line : errors.Lines())
        asserted = asserted ||
                   line.find("AssertEx failed, false, Cannot load resource from file \"Missing.tuv\"\r") !=
                       std::string::npos;
    EXPECT_TRUE(asserted) << ::testing::PrintToString(errors.Lines());
    // The failed name was not remembered: once the file exists, the same request loads it.
    files.files["/gui/Missing.tuv"] = kTwoFrames;
    EXPECT_NE(manager.GetResource("Missing.tuv"), nullptr);
}

TEST_F(PlainResourcesManagerTest, CreatedResourcesAreHeldByName)
{
    // No file of this name exists, so the later GetResource can only succeed from what the manager
    // holds.
    GUI::PlainResource* made = manager.CreateResource("Made", {100, 50}, {{0, 0, 99, 49}});
    ASSERT_EQ(made->frames.size(), 1u);
    ExpectBox(made->frames[0], 0.005f, 0.01f, 0.995f, 0.99f);
    EXPECT_EQ(manager.GetResource("Made"), made);
}

TEST(PlainResourcesManagerInstance, OneAtATime)
{
    OutputFlagsGuard flags(Debug::OUTPUT_MESSAGEBOX | Debug::OUTPUT_LOG);
    LogCapture errors(StdLib::LogManager::CHANNEL_ERROR);
    GuiTest::MemoryFiles files;
    // Drops an instance that an earlier test may have left, so that the first Create starts with
    // none and logs nothing.
    GUI::PlainResourcesManager::Destroy();
    GUI::PlainResourcesManager::Create(&files);
    GUI::PlainResourcesManager* first = GUI::GetPlainResourcesManager();
    EXPECT_TRUE(errors.Lines().empty());
    // A second Create logs an assertion and keeps the first manager, so pointers to it stay good.
    GUI::PlainResourcesManager::Create(&files);
    EXPECT_EQ(GUI::GetPlainResourcesManager(), first);
    GUI::PlainResourcesManager::Destroy();
    // After Destroy the getter still returns a manager, so another Destroy follows to leave none
    // behind for later tests.
    EXPECT_NE(GUI::GetPlainResourcesManager(), nullptr);
    GUI::PlainResourcesManager::Destroy();
    bool created = false, missing = false;
    // Both texts are looked for in all the lines, so neither their order nor other output matters.
    for (const std::string& line : errors.Lines()) {
        created = created || line.find("manager == NULL") != std::string::npos;
        missing = missing || line.find("manager != NULL") != std::string::npos;
    }
    EXPECT_TRUE(created);
    EXPECT_TRUE(missing);
}

}  // namespace
