// The quest banner manager: registrations counted by name, the marker model
// from its settings file (or none, reported, when the file is missing), the
// dump and its console command.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "game/questmanagement/questmanagement_quest_banner_manager.h"
#include "game/questmanagement/questmanagement_quest_banner_ref_counted.h"
#include "base/debug.h"
#include "io/name.h"
#include "io/repository.h"
#include "loombase/console_script.h"
#include "script/base.h"
#include "tests/game/questmanagement/quest_probes.h"
#include "tests/game/support/extender_scene.h"
#include "tests/game/support/log_capture.h"
#include "tests/support/console_capture.h"
#include "tests/support/repository_fixture.h"

namespace {

using Game::QuestBannerManager;
using QuestProbes::ProbeBanner;

// The manager is reached through the scene, so a test first writes its files, then calls Start,
// and only then has banners to register. Banners are locals of the test and the scene a member of
// the fixture, so the banners go first; the tests unregister them because the manager keeps
// pointers to them.
class QuestBannerManagerTest : public RepositoryTest {
protected:
    // The scene starts once the test has written the settings it needs.
    QuestBannerManager& Start()
    {
        // Mounts the folder "d" as the root: what a test writes as "d/set/BannerManager.set" is
        // read as "/set/BannerManager.set". This has to come before the scene, whose start already
        // looks for that file.
        xIo::xRepository::Mount(xIo::eName<xIo::eFileNameTag>(temp / "d"), "/", 0);
        scene = std::make_unique<ExtenderScene>();
        return *QuestBannerManager::Get();
    }

    std::unique_ptr<ExtenderScene> scene;
};

TEST_F(QuestBannerManagerTest, TheMarkerModelIsTheLastPrimaryQuestEntityOfTheSettings)
{
    // Both spellings of the key are accepted and the later entry replaces the earlier, so
    // "markers/second" wins. The entry "other" is passed over without harm to the rest.
    Write("d/set/BannerManager.set",
          "{PrimaryQuestEntity \"Markers/First\"}\n{other 1 2}\n{primaryquestentity \"markers/second\"}\n");
    QuestBannerManager& banners = Start();
    EXPECT_EQ(banners.Prototype(), xEntity::xRaw::eId("markers/second"));
    ProbeBanner banner("3 ");
    // Registering is what shows the banner, and the model from the settings is handed to it at
    // that moment.
    banners.Register(&banner);
    EXPECT_EQ(banner.fx, xEntity::xRaw::eId("markers/second"));
    EXPECT_TRUE(banner.visible);
    banners.Unregister(&banner);
}

TEST_F(QuestBannerManagerTest, WithoutTheSettingsFileBannersShowWithNoModelAndTheFirstIsReported)
{
    // Another file is written so that the mounted folder exists and only the settings are missing.
    Write("d/set/other.set", "");
    xTest::eConsoleCapture console;
    ReportRecorder reports;
    QuestBannerManager& banners = Start();
    EXPECT_NE(console.Text().find("Can't access file /set/BannerManager.set while loading quest banner mananger!\n"),
              std::string::npos)
        << console.Text();
    // At the start the missing file is told to the console alone. The report waits for the first
    // banner registered, and the second adds no other: two registrations, one line.
    EXPECT_TRUE(reports.lines.empty());
    ProbeBanner first("1 ");
    ProbeBanner second("2 ");
    banners.Register(&first);
    banners.Register(&second);
    EXPECT_TRUE(first.visible);
    // Without a model the prototype id is invalid, yet the banners are shown all the same.
    EXPECT_FALSE(banners.Prototype().Valid());
    EXPECT_EQ(reports.lines, (std::vector<std::string>{"QuestManagement/QuestBannerManager(0) : Can't access file "
                                                        "/set/BannerManager.set while loading quest banner manager!"}));
    banners.Unregister(&first);
    banners.Unregister(&second);
}

TEST_F(QuestBannerManagerTest, RegistrationsAreCountedByNameInOrderAndTheLastGoesHidden)
{
    Write("d/set/BannerManager.set", "{primaryquestentity marker}");
    QuestBannerManager& banners = Start();
    EXPECT_EQ(banners.Dump(), "");
    // Two objects share the name "5 ", which makes them one registration with a count of 2; "6 7 "
    // is a name of its own.
    ProbeBanner a("5 "), same("5 "), b("6 7 ");
    banners.Register(&a);
    banners.Register(&b);
    banners.Register(&same);
    // Entries stand in the order of their first registration: the second "5 " came last but only
    // raised the count of the entry at the front.
    EXPECT_EQ(banners.Dump(), "5 ; ref count 2\n6 7 ; ref count 1\n");
    // The first of a name stands for it: the other is never shown.
    EXPECT_EQ(same.shows, 0);
    ASSERT_EQ(banners.Registrations().size(), 2u);
    EXPECT_EQ(banners.Registrations()[0]->Banner(), &a);
    // A step updates the banner held by each entry once, so the second object of the name gets no
    // update.
    scene->Step(40);
    EXPECT_EQ(a.updates, 1);
    EXPECT_EQ(b.updates, 1);
    EXPECT_EQ(same.updates, 0);
    // Unregistered by name: the other object of the name takes one away.
    banners.Unregister(&same);
    EXPECT_TRUE(a.visible);
    banners.Unregister(&a);
    EXPECT_FALSE(a.visible);
    EXPECT_EQ(banners.Dump(), "6 7 ; ref count 1\n");
    // A warning of level 1: seen once the console shows that level.
    const int32_t level = xDebug::dbg_warning_level;
    // The level is a global of the process, so it is saved before and put back right after the one
    // call that needs it.
    xDebug::dbg_warning_level = 1;
    xTest::eConsoleCapture console;
    // The name has no entry any more: the call warns and leaves the other registration as it was.
    banners.Unregister(&a);
    xDebug::dbg_warning_level = level;
    EXPECT_NE(console.Text().find("Trying to remove not registered quest banner"), std::string::npos)
        << console.Text();
    EXPECT_EQ(banners.Dump(), "6 7 ; ref count 1\n");
    banners.Unregister(&b);
}

TEST_F(QuestBannerManagerTest, TheConsoleCommandWritesTheDumpAsOneLine)
{
    // An empty file is enough: it is found, so nothing is said about a missing one.
    Write("d/set/BannerManager.set", "");
    QuestBannerManager& banners = Start();
    ProbeBanner banner("9 ");
    banners.Register(&banner);
    std::unique_ptr<xScript::eAtom> command(QuestBannerManager::MakeDumpCommand());
    xRix::eValue result;
    // The capture begins after the registration, so the text compared below is the command's own
    // output.
    xTest::eConsoleCapture console;
    command->Eval(&result, nullptr, nullptr, nullptr, nullptr);
    // The dump's line ends with its own line break, and the command adds one more when it writes
    // the whole.
    EXPECT_EQ(console.Text(), "9 ; ref count 1\n\n");
    // Begins at -1, so the 0 compared below must come from the command's result.
    int32_t answer = -1;
    xRix::Unpack(&answer, result);
    EXPECT_EQ(answer, 0);
    // Besides the object made here, the command is also found by name in the console's own base.
    EXPECT_TRUE(xConsole::StaticBase().AtomFind("vhDumpQuestBannerManager") != nullptr);
    banners.Unregister(&banner);
}

}  // namespace
