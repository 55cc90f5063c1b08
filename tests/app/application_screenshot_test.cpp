/*
 * Checks how a screenshot gets its name and what file then appears in the profile's screenshots
 * folder. The time-stamped form picks a name and passes it to the form that takes one; the first
 * is tested with a subclass that only notes names, the second with a recording device whose back
 * buffer can be read. The tests share that folder on disk, so the fixture removes it after each of
 * them.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <vector>

#include "app/profile_on_disk.h"
#include "app/test_application.h"
#include "base/event.h"
#include "io/folders.h"
#include "platform/render_recorder.h"
#include "render/device/screen.h"
#include "render/device/screen_info.h"
#include "support/console_capture.h"
#include "support/setting_guard.h"
#include "support/temp_folder.h"
#include "support/throwing_handler.h"

namespace {

using xRender::screen;

// Year counts from 1900 and month from 0, so these fields give "091116-1530" in the name. The 42
// seconds do not show up there: a number tells apart the shots of one minute.
std::tm Shot1530()
{
    std::tm time{};
    time.tm_year = 109;  // 2009
    time.tm_mon = 10;    // November
    time.tm_mday = 16;
    time.tm_hour = 15;
    time.tm_min = 30;
    time.tm_sec = 42;
    return time;
}

string ShotsFolder() { return xTest::ProfileOnDisk() + "screenshots/"; }

// Notes the names the time-stamped screenshot chooses.
class eNamingApp : public xTest::eTestApplication {
public:
    using eApplication::ScreenShot;
    // Writes nothing, so a name counts as taken only when the test itself puts a file there.
    void ScreenShot(const string& name) override { names.push_back(name); }
    std::vector<string> names;
};

class Screenshots : public ::testing::Test {
protected:
    ~Screenshots() override { std::filesystem::remove_all(ShotsFolder()); }
    xTest::eThrowingHandlerGuard guard;
};

TEST_F(Screenshots, TheTimeStampedNameIsTheFirstFreeOfTheMinute)
{
    eNamingApp app;
    app.LocalTime(&Shot1530);
    app.ScreenShot();
    WriteFileBytes(ShotsFolder() + "091116-1530-00.jpg", "x");
    app.ScreenShot();
    EXPECT_EQ(app.names, (std::vector<string>{"091116-1530-00", "091116-1530-01"}));

    // Together with the 00 written above, this takes all hundred numbers of the minute. The next
    // shot finds none free and is dropped, without overwriting an old one.
    for (int n = 1; n < 100; ++n) {
        char name[32];
        std::snprintf(name, sizeof(name), "091116-1530-%02d.jpg", n);
        WriteFileBytes(ShotsFolder() + name, "x");
    }
    app.names.clear();
    app.ScreenShot();
    EXPECT_TRUE(app.names.empty());
    // The extension the settings give counts: with JPEG off, TGA files.
    xTest::eSetting<bool> jpg("s_shotJpg", false);
    // The hundred files end in .jpg, so none of them blocks a TGA name and the numbering starts at
    // 00 again.
    app.ScreenShot();
    EXPECT_EQ(app.names, (std::vector<string>{"091116-1530-00"}));
}

// Over the recording machine, whose back buffer reads back.
class ScreenshotFiles : public Screenshots {
protected:
    void SetUp() override
    {
        screen.Create(new xPlatform::eRecordingFactory());
        xRender::eWindowCreated created(nullptr);
        eEvent(21, &created).Send();
        ASSERT_NE(screen.D3D(), nullptr);
        ASSERT_TRUE(screen.SetMode(*xRender::screen_info.ModeInfo(-1), false));
    }
    void TearDown() override { screen.Destroy(); }
    xTest::eTestApplication app;
};

TEST_F(ScreenshotFiles, AnExtensionGivenIsKeptWhateverTheSettings)
{
    xTest::eSetting<bool> jpg("s_shotJpg", true);
    app.ScreenShot("x.bmp");
    const string bytes = ReadFileBytes(ShotsFolder() + "x.bmp");
    ASSERT_GE(bytes.size(), 2u);
    EXPECT_EQ(bytes.substr(0, 2), "BM");
    // The JPEG setting must not add a second extension to a name that has one.
    EXPECT_FALSE(FileExists(ShotsFolder() + "x.bmp.jpg"));
}

TEST_F(ScreenshotFiles, WithoutAnExtensionTheSettingMakesAJpegFile)
{
    xTest::eSetting<bool> jpg("s_shotJpg", true);
    app.ScreenShot("y");
    const string bytes = ReadFileBytes(ShotsFolder() + "y.jpg");
    ASSERT_GE(bytes.size(), 4u);
    // These three bytes open a JPEG file, so the content and not just the extension is checked.
    EXPECT_EQ(bytes.substr(0, 3), "\xFF\xD8\xFF");
}

TEST_F(ScreenshotFiles, AFailedWriteLeavesNoFile)
{
    screen.Destroy();  // nothing to read back
    app.ScreenShot("gone.bmp");
    EXPECT_FALSE(FileExists(ShotsFolder() + "gone.bmp"));
}

TEST_F(Screenshots, ANameOutsideTheFolderIsRefused)
{
    // No screen is made for this test, so a missing file alone would prove little; the console
    // text is what tells a refused name from a failed write. The second name enters a folder
    // before climbing out, so looking only at the first part of the path would miss it.
    xTest::eTestApplication app;
    for (const char* name : {"../escape.bmp", "a/../../escape.bmp", "/tmp/escape.bmp", "..\\escape.bmp", ""}) {
        xTest::eConsoleCapture capture;
        app.ScreenShot(string(name));
        EXPECT_NE(capture.Text().find("is not a name inside the screenshots folder"), string::npos) << name;
    }
    EXPECT_FALSE(FileExists(xTest::ProfileOnDisk() + "escape.bmp"));
}

}  // namespace
