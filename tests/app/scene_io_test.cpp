// The progress dialogs of a scene's load or store: the throttled redraw
// and its interval, the bar and the step's text, the end, the busy cursor,
// the default box's title and the load screen's layout and music.
#include <gtest/gtest.h>

#include <vector>

#include "app/scene_io_dialog.h"
#include "app/scene_io_load_game.h"
#include "app/test_application.h"
#include "audio/music_manager.h"
#include "audio/provider_output.h"
#include "base/global_module.h"
#include "base/hr_time.h"
#include "scene/scene/scene_io_progress.h"
#include "scene/scene/scene_manager.h"
#include "support/manual_clock.h"
#include "support/repository_fixture.h"
#include "ui/cursor.h"
#include "ui/dialog_class.h"
#include "ui/ui_frame.h"

namespace {

// Counts the frames rendered at once.
class eCountingApp : public xTest::eTestApplication {
public:
    // Nothing is drawn; a redraw that the dialog forces during a step only shows up in this count.
    void RenderScreen() override { ++frames; }
    int frames = 0;
};

// A progress dialog on a desktop, the clock in the test's hands (ticks of
// a nanosecond) and a progress of 1000 units: one unit is 0.1 point.
class SceneIO : public ::testing::Test {
protected:
    // The rate is saved in the initializer list, before the body overwrites it.
    SceneIO() : rate_(eHRTimeImpl::tickPerMSec)
    {
        eHRTimeImpl::tickPerMSec = 1000000;
        xUi::InstallDesktop(&desktop);
        desktop.Size(1024, 768);
    }
    ~SceneIO() override
    {
        // The progress is process-wide and nests. What a test left open is completed while the
        // desktop still stands, so the dialogs can close on it.
        while (xScene::io_progress.Nesting() > 0)
            xScene::io_progress.Complete();
        // The desktop is a member and is destroyed after this body, so it must not stay installed.
        xUi::InstallDesktop(nullptr);
        GlobalDestroy("mod");
        eHRTimeImpl::tickPerMSec = rate_;
    }
    // Makes the dialog by hand for a progress already under way. The desktop takes the dialog
    // over, so a test never deletes it.
    xUi::eSceneIODialog<xUi::eDialog>* Open(xScene::eIOProgress::eType type)
    {
        xScene::io_progress.Prepare(type);
        xScene::io_progress.AddTotal(1000);
        auto* dialog = new xUi::eSceneIODialog<xUi::eDialog>;
        desktop.InsertChild(dialog);
        dialog->Create();
        return dialog;
    }
    // A step of that many units once the dialog's interval has passed.
    void StepAfterInterval(const xUi::eSceneIODialog<xUi::eDialog>* dialog, float units)
    {
        // Seconds to whole milliseconds. The half rounds to the nearest, as a product just under
        // 60 would otherwise be cut to 59 and fall short of the interval.
        clock.AdvanceMs(int64_t(dialog->Interval() * 1000 + 0.5f));
        xScene::io_progress.Increment("step", units);
    }

    xTest::eManualClock clock;
    eCountingApp app;
    xUi::eDialog desktop;

private:
    int64_t rate_;
};

TEST_F(SceneIO, AStoreOfSlowStepsDoublesTheIntervalFromItsFirstRedraw)
{
    auto* dialog = Open(xScene::eIOProgress::eStore);
    std::vector<float> intervals;
    for (int i = 0; i < 6; ++i) {
        // The wait is as long as the interval has become, so each of the six steps is due for a
        // redraw even as the interval doubles.
        StepAfterInterval(dialog, 1);
        intervals.push_back(dialog->Interval());
    }
    // The first redraw comes from -1: a jump that halves 0.06.
    EXPECT_EQ(intervals, (std::vector<float>{0.03f, 0.06f, 0.12f, 0.24f, 0.48f, 0.96f}));
    EXPECT_EQ(app.frames, 6);
    StepAfterInterval(dialog, 100);
    // 100 units are 10 points at once. Such a jump takes the interval from 0.96 straight back to
    // 0.06, not to half.
    EXPECT_EQ(dialog->Interval(), 0.06f);
}

TEST_F(SceneIO, ALoadKeepsItsIntervalAndStepsWithinItRenderOnce)
{
    auto* dialog = Open(xScene::eIOProgress::eLoad);
    // The same small and large steps that move a store's interval leave a load's at 0.06.
    for (const float units : {1.0f, 1.0f, 100.0f, 1.0f}) {
        StepAfterInterval(dialog, units);
        EXPECT_EQ(dialog->Interval(), 0.06f);
    }
    const int frames = app.frames;
    clock.AdvanceMs(60);
    xScene::io_progress.Increment("first", 1);
    // One millisecond short of the 60 ms interval, so the second step raises no frame of its own.
    clock.AdvanceMs(59);
    xScene::io_progress.Increment("second", 1);
    EXPECT_EQ(app.frames, frames + 1);
}

TEST_F(SceneIO, TheEndClosesTheDialogAndTheBusyCursorIsLockedForItsLife)
{
    // Locks are compared with this count, not with zero, so locks held from elsewhere do not
    // matter.
    const int locks = xUi::xCursor::LockCount();
    Open(xScene::eIOProgress::eLoad);
    EXPECT_EQ(xUi::xCursor::LockCount(), locks + 1);
    EXPECT_EQ(xUi::xCursor::Locked(), xUi::xCursor::BUSY);
    xScene::io_progress.Complete();
    EXPECT_TRUE(desktop.Children().empty());
    EXPECT_EQ(xUi::xCursor::LockCount(), locks);

    // A dialog that goes with its parent gives its lock back too.
    {
        // No progress ends in this block; the lock can only come back through the parent's
        // destructor at its close.
        xUi::eDialog parent;
        auto* dialog = new xUi::eSceneIODialog<xUi::eBox>;
        parent.InsertChild(dialog);
        dialog->Create();
        EXPECT_EQ(xUi::xCursor::LockCount(), locks + 1);
    }
    EXPECT_EQ(xUi::xCursor::LockCount(), locks);
}

TEST_F(SceneIO, TheDefaultBoxShowsTheFractionAndTheStepsText)
{
    // Opens the box by itself when a load is prepared, which is why this test does not call Open.
    xUi::eDefaultSceneIODetector detector;
    xScene::io_progress.PrepareLoad();
    ASSERT_EQ(desktop.Children().size(), 1u);
    auto* box = static_cast<xUi::eDefaultSceneIODialog*>(desktop.Children()[0]);
    // No map or mission is set, so both sides of the colon are empty.
    EXPECT_EQ(box->Title(), "Loading (:)");
    // The box is rendered as it opens, without waiting for an interval or a step.
    EXPECT_EQ(app.frames, 1);
    EXPECT_EQ(box->Width(), 400);
    EXPECT_EQ(box->Bar()->Width(), 360);
    EXPECT_EQ(box->Bar()->Top(), 50);
    EXPECT_TRUE(box->Bar()->Flag(xUi::eDialog::kPassive));
    xScene::io_progress.AddTotal(4);
    xScene::io_progress.Increment("loading/spawning", 1);
    EXPECT_EQ(box->Bar()->Value(), 0.25f);
    EXPECT_EQ(box->Label()->Text(), "loading/spawning");
    EXPECT_EQ(box->Label()->Width(), 360);
    // An inner load makes no second box.
    xScene::io_progress.PrepareLoad();
    // Ends the inner load only. The box belongs to the outer one and goes with the Complete after
    // it.
    xScene::io_progress.Complete();
    EXPECT_EQ(desktop.Children().size(), 1u);
    xScene::io_progress.Complete();
    EXPECT_TRUE(desktop.Children().empty());
}

TEST(SceneIOTitle, NamesTheOperationTheMapAndTheMissionsTitle)
{
    // The title is the mission's file name without folder and extension, its case kept:
    // "x/y/Start.mi" gives "Start".
    EXPECT_EQ(xUi::SceneIOTitle(1, "/map/x/y", "x/y/Start.mi"), "Loading (/map/x/y:Start)");
    EXPECT_EQ(xUi::SceneIOTitle(2, "/map/a", "/map/a/m.mi"), "Saving (/map/a:m)");
    // An operation that is neither 1 nor 2 has no word, but the space before the bracket stays.
    EXPECT_EQ(xUi::SceneIOTitle(0, "", ""), " (:)");
}

TEST_F(SceneIO, ALoadScreenWithoutBackgroundHasOnlyItsBarAndText)
{
    auto* screen = static_cast<xUi::eSceneLoadGame*>(xUi::Dialog("scene_load_game", &desktop));
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->Width(), 1024);
    EXPECT_EQ(screen->Height(), 768);
    EXPECT_TRUE(screen->Flag(xUi::eDialog::kModal | xUi::eDialog::kBackground));
    EXPECT_EQ(screen->Background(), nullptr);
    EXPECT_EQ(screen->GetDialog("shutter_dialog"), nullptr);
    // Just the bar and the label; a background would add itself and the shutter in front of them.
    ASSERT_EQ(screen->Children().size(), 2u);
    EXPECT_EQ(screen->Children()[0], screen->Bar());
    // The screen takes the desktop's size, so the bar is 1024 - 20 = 1004 wide.
    EXPECT_EQ(screen->Bar()->Width(), 1004);
    EXPECT_EQ(screen->Bar()->Top(), 768 - 36);
    // Comes to 10 + 6 = 16.
    EXPECT_EQ(screen->Label()->Left(), 10 + (26 - 14) / 2);
    EXPECT_EQ(screen->Bar()->Palette().Style(), "f(arial_hq)s(9)c(200 200 200)e(shadow)");
    EXPECT_EQ(screen->Label()->Palette().Colour(xUi::SKIN_COLOR_FRAME), eRGBAColor(0x50, 0x50, 0x50, 0xFF));
    // No progress is running that would close the screen at its end, so the test does.
    screen->Close();
}

// Music files and channels on a mounted folder, played through the
// recording output.
class LoadScreenMusic : public RepositoryTest {
protected:
    LoadScreenMusic()
    {
        // Drops what earlier tests left, so that the music manager is made anew from the files
        // written below.
        GlobalDestroy("mod");
        // The content is no real sound or picture; these tests need only that the files are found.
        for (const char* file : {"music/theme.mp3", "music/loading_theme.mp3", "Map/Map1/Background.tga"})
            Write(std::string("d/") + file, "media");
        Write("d/music/music.set", "{channel \"background\"} {channel \"interface\"}");
        xIo::xRepository::Mount(xIo::eName<xIo::eFileNameTag>(temp / "d"), "/", 0);
        // The output is set and started before the manager is first asked for, so the manager
        // finds it in place.
        xAudio::SetProvider(&provider);
        provider.Init(nullptr, nullptr, 16, 44100);
        manager = xAudio::xMusic::eManager::Get();
        xUi::InstallDesktop(&desktop);
    }
    ~LoadScreenMusic() override
    {
        while (xScene::io_progress.Nesting() > 0)
            xScene::io_progress.Complete();
        xUi::InstallDesktop(nullptr);
        // Destroyed while the provider is still set, since the manager plays through it. The
        // provider is a member and goes last.
        GlobalDestroy("mod");
        xAudio::SetProvider(nullptr);
    }
    // Gives the first record whose name contains the text, or null. The pointer leads into the
    // manager's own list, so it is good only while that list is unchanged.
    const xAudio::xMusic::eMusicSample* Record(const char* name) const
    {
        for (const auto& record : manager->Records())
            if (record.name.find(name) != string::npos)
                return &record;
        return nullptr;
    }

    xAudio::eProviderOutput provider;
    xAudio::xMusic::eManager* manager = nullptr;
    xUi::eDialog desktop;
};

TEST_F(LoadScreenMusic, TheFirstStepSwitchesFromTheScenesMusicToTheLoadingTheme)
{
    xAudio::xMusic::eInfo scene;
    // Given without an extension; the record's name ends in theme.mp3.
    scene.name = "/music/theme";
    scene.channel = eTag("background");
    // Marks the sample as the scene's own music, the kind the load screen is to silence.
    scene.flags.Flag(xAudio::xMusic::eInfo::eFlags::eId2("scene"), true);
    ASSERT_GE(xAudio::xMusic::Play(scene), 0);

    xUi::Dialog("scene_load_game", &desktop);
    xScene::io_progress.PrepareLoad();
    xScene::io_progress.AddTotal(2);
    // The switch of music is tied to this first step, so the records are looked up only after it.
    xScene::io_progress.Increment("a", 1);
    // "theme.mp3" is also the end of loading_theme.mp3, so this relies on the scene's record
    // coming first in the list.
    const auto* theme = Record("theme.mp3");
    const auto* loading = Record("loading_theme");
    ASSERT_NE(theme, nullptr);
    ASSERT_NE(loading, nullptr);
    EXPECT_FALSE(theme->playing);
    EXPECT_TRUE(loading->playing);
    EXPECT_EQ(loading->channel->tag.str(), "interface");
    EXPECT_TRUE(loading->loop);
    xScene::io_progress.Complete();
    EXPECT_TRUE(desktop.Children().empty());
}

TEST_F(LoadScreenMusic, ALoadScreenOverABackgroundShowsItUnderTheShutter)
{
    // The working manager, at rest: nothing to process.
    xScene::eManager manager(0);
    // Differs from the 1024 x 768 of the other tests, so the background's size below must come
    // from this desktop.
    desktop.Size(800, 600);
    // A picture that is not there shows nothing.
    manager.Background("/map/map1/missing");
    auto* bare = static_cast<xUi::eSceneLoadGame*>(xUi::Dialog("scene_load_game", &desktop));
    EXPECT_EQ(bare->Background(), nullptr);
    // With no picture there is no shutter either: the two come together.
    EXPECT_EQ(bare->GetDialog("shutter"), nullptr);
    bare->Close();

    // Found although the file was written as Map/Map1/Background.tga: neither its case nor its
    // extension has to be given.
    manager.Background("/map/map1/background");
    auto* screen = static_cast<xUi::eSceneLoadGame*>(xUi::Dialog("scene_load_game", &desktop));
    ASSERT_NE(screen->Background(), nullptr);
    EXPECT_EQ(screen->Background()->Sprite(), "/map/map1/background");
    EXPECT_EQ(screen->Background()->Width(), 800);
    EXPECT_EQ(screen->Background()->Height(), 600);
    // A reference to the screen's own list, so it is not used after Close.
    const auto& children = screen->Children();
    // The order matters: the background comes first, then the shutter over it, then the bar and
    // text, which stay on top.
    ASSERT_EQ(children.size(), 4u);
    EXPECT_EQ(children[0], screen->Background());
    EXPECT_EQ(children[1]->Name(), "shutter");  // the shutter names itself
    EXPECT_EQ(children[2], screen->Bar());
    screen->Close();
}

}  // namespace
