// The saves of one profile written from a running scene, listed, replaced,
// refused outside game mode and loaded back; folders that are no saves of
// the profile's stay out of the list and are never deleted.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "base/event_value.h"
#include "base/set.h"
#include "game/campaigns/campaigns_current_campaign.h"
#include "game/gamestates/gamestates_application.h"
#include "game/saveload/saveload_manager.h"
#include "game/saveload/saveload_minimap_listener.h"
#include "io/folders.h"
#include "platform/file_system.h"
#include "scene/scene/scene.h"
#include "scene/scene/scene_manager.h"
#include "tests/game/campaigns/campaign_builder.h"
#include "tests/support/console_capture.h"
#include "tests/support/scene_map_fixture.h"
#include "tests/support/sdl_text.h"

namespace {

namespace fs = std::filesystem;
using Game::SaveLoad::SaveLoadInfo;
using Game::SaveLoad::SaveLoadManager;

// The save root as the manager takes it, below the profile path; Disk gives the same folder as a
// path for std::filesystem.
constexpr const char* kRoot = "@/manager_saves/";

// A global, because the setting is given a plain function to call. The test that uses it sets it
// to 0 right before measuring.
int settingChanges = 0;
void CountChange() { ++settingChanges; }

class SaveLoadManagerTest : public xTest::eMapFixture {
protected:
    // Leftovers of an earlier run are removed before Init scans the root, or they would be listed
    // as saves. The scene is loaded here because Save refuses to work without one in game mode.
    SaveLoadManagerTest()
    {
        Mount();
        Clear();
        LoadGame();
        saves.Init(kRoot);
    }
    // The last save names are static and the campaigns belong to the application, so both would
    // leak into later tests. The campaign index is reset before the graph it points into is
    // emptied.
    ~SaveLoadManagerTest() override
    {
        Campaigns().SetCurrentCampaignIndex(-1);
        Campaigns().Graph().clear();
        SaveLoadManager::SetLastSaveName(false, "");
        SaveLoadManager::SetLastSaveName(true, "");
        Clear();
    }
    static void Clear()
    {
        // With the error code a failed removal does not throw, which matters because the
        // destructor calls Clear too.
        std::error_code error;
        fs::remove_all(Disk(""), error);
    }
    // The map's mission loaded in game mode.
    static void LoadGame()
    {
        xScene::eManager(xScene::eManager::M_LOAD | xScene::eManager::M_GAME_MODE)
            .Prepare(xScene::eLocation("Map1:Mis"))
            .Process();
        // A failed ASSERT returns from this function alone; the caller carries on.
        ASSERT_NE(xScene::eScene::the, nullptr);
        ASSERT_TRUE(xScene::eScene::the->GameMode());
    }
    // The disk path below the root, spelt as the disk holds it.
    static fs::path Disk(const std::string& below)
    {
        // The part below the root is used letter for letter. Folders made by hand are spelt
        // "Save0" here, those written by the manager "save0".
        return fs::path(xPlatform::ResolvePath(std::string(xIo::ProfilePath()))) / "manager_saves" / below;
    }
    // A file that cannot be opened gives an empty string, not an error.
    static std::string Bytes(const fs::path& file)
    {
        std::ifstream in(file, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    static Game::CampaignsManager& Campaigns() { return *Game::Application::Instance().GetCampaignsManager(); }
    // Index 0 is the new campaign only while the graph was empty before, so call this once in a
    // test.
    static void MakeCampaignCurrent()
    {
        Campaigns::Campaign& north = Campaigns().Graph().emplace_back();
        campaignTest::Name(north, "North");
        Campaigns().SetCurrentCampaignIndex(0);
        ASSERT_NE(Campaigns().GetCurrentCampaignPtr(), nullptr);
    }
    // A save folder with an "info.sav" of the name, made by hand.
    static void WriteInfo(const std::string& folder, const std::string& name)
    {
        // The name is the single entry written, which is enough for a scan to list the folder as a
        // save.
        fs::create_directories(Disk("singles/" + folder));
        std::ofstream(Disk("singles/" + folder + "/info.sav")) << "{name \"" << name << "\"}\r\n";
    }

    SaveLoadManager saves;
};

// The paths the picture requests carried, copied while they live.
class PictureRequests : public eEventable {
public:
    // Requests are heard from construction on, so the object has to exist before the first Save
    // whose picture is to be counted.
    PictureRequests() { SetHandler(Game::SaveLoad::SceneSaveMiniMapListener::kScreenshotRequest); }
    void HandleEvent(eEvent& event) override
    {
        // An event with another kind of value, or with a null path, is passed over.
        if (const auto* path = dynamic_cast<const eEventValue<const string>*>(event.Data()); path && path->value)
            paths.push_back(*path->value);
    }
    std::vector<std::string> paths;
};

TEST_F(SaveLoadManagerTest, OutsideGameModeNothingIsWritten)
{
    // Three grounds for refusal follow in turn: a scene out of game mode, no scene, and a good
    // scene with a manager that was never given a root by Init.
    xScene::eScene::the->GameMode(false);
    EXPECT_FALSE(saves.Save("Ford", 2));
    EXPECT_TRUE(saves.IsEmpty());
    EXPECT_FALSE(fs::exists(Disk("singles/save0")));
    xScene::Close();
    EXPECT_FALSE(saves.Save("Ford", 2));
    // A manager without a save folder writes nowhere.
    LoadGame();
    EXPECT_FALSE(SaveLoadManager().Save("Ford", 2));
}

TEST_F(SaveLoadManagerTest, OneNameInBothModesGivesTwoSavesEachFoundInItsOwnMode)
{
    // No campaign is current yet, so this is a single save. The same call after
    // MakeCampaignCurrent writes a campaign save; the mode comes from the current campaign and not
    // from an argument.
    ASSERT_TRUE(saves.Save("Ford", 2));
    EXPECT_EQ(SaveLoadManager::LastSaveName(false), "Ford");
    EXPECT_EQ(SaveLoadManager::LastSaveName(true), "");
    MakeCampaignCurrent();
    ASSERT_TRUE(saves.Save("Ford", 2));
    EXPECT_EQ(SaveLoadManager::LastSaveName(true), "Ford");
    ASSERT_EQ(saves.Count(), 2u);
    EXPECT_FALSE(saves[0].campaign);
    EXPECT_TRUE(saves[1].campaign);
    EXPECT_EQ(saves[0].folder, "Save0");
    // Both modes count their folders on their own, so the campaign save starts at Save0 again.
    EXPECT_EQ(saves[1].folder, "Save0");
    for (const char* file : {"map.sav", "mission.sav", "state.sav", "info.sav"}) {
        EXPECT_TRUE(fs::is_regular_file(Disk(std::string("singles/save0/") + file))) << file;
        EXPECT_TRUE(fs::is_regular_file(Disk(std::string("campaigns/save0/") + file))) << file;
    }
    EXPECT_NE(saves.Find("Ford", false), saves.Saves().end());
    EXPECT_NE(saves.Find("Ford", true), saves.Saves().end());
    // Names are matched with their case, and a search without a match gives the end of the list.
    EXPECT_EQ(saves.Find("ford", false), saves.Saves().end());
    // The written record reads back: the profile has no entry for the
    // campaign, so its save lists as a single one after a new scan.
    SaveLoadInfo made = saves[0];
    // The day of the week is not stored.
    made.time.dayOfWeek = 0;
    saves.Init(kRoot);
    ASSERT_EQ(saves.Count(), 2u);
    EXPECT_EQ(saves[0].name, "Ford");
    EXPECT_EQ(ToString(saves[0].origin), "map1:mis");
    EXPECT_EQ(saves[0].time, made.time);
    EXPECT_EQ(saves[0].method, 2);
    // Two empty times would be equal as well, so this makes sure that the save was really given
    // one.
    EXPECT_NE(saves[0].time.month, 0);
}

TEST_F(SaveLoadManagerTest, TheFirstFolderWithoutInfoIsTheNewOneAndItIsToldOncePerScan)
{
    WriteInfo("Save0", "First");
    WriteInfo("Save2", "Third");
    fs::create_directories(Disk("singles/Save1"));
    // Neither a file nor a folder of another name is a save.
    std::ofstream(Disk("singles/Save5")) << "{name \"File\"}";
    WriteInfo("extra", "Other");
    // The capture has to stand before Init, since the scan writes its line right away.
    xTest::eConsoleCapture capture;
    saves.Init(kRoot);
    // The exact list also shows that the file Save5 and the folder "extra" are passed over without
    // a word.
    EXPECT_EQ(capture.Lines(), strings{"Save info Save1 not found\n"});
    ASSERT_EQ(saves.Count(), 2u);
    // Save0 and Save2 are taken, so the gap at Save1 is the first number without an info file.
    EXPECT_EQ(saves.NewFolderName(), "Save1");
    capture.Clear();
    // A new scan tells of the same folder again; the line is held back within one scan, not for
    // good.
    saves.Refresh();
    EXPECT_EQ(capture.Lines(), strings{"Save info Save1 not found\n"});
    saves.Init(kRoot);
    ASSERT_TRUE(saves.Save("Second", 2));
    // A new record goes to the end of the list, although its folder number lies between the two
    // others.
    EXPECT_EQ(saves.Saves().back().folder, "Save1");
    // The folder is written under its name as paths use it.
    EXPECT_TRUE(fs::is_regular_file(Disk("singles/save1/info.sav")));
    EXPECT_FALSE(fs::exists(Disk("singles/Save1")));
    // With 0, 1 and 2 taken the next free number is 3.
    EXPECT_EQ(saves.NewFolderName(), "Save3");
}

TEST_F(SaveLoadManagerTest, SavingAgainReplacesTheSaveInItsFolderAndAsksForItsPicture)
{
    PictureRequests pictures;
    ASSERT_TRUE(saves.Save("Ford", 2));
    ASSERT_TRUE(saves.Save("Bridge", 1));
    // Ford got Save0 and Bridge Save1. Saving Ford again reuses Save0 but moves its record behind
    // Bridge, so the list order no longer follows the folder numbers.
    ASSERT_TRUE(saves.Save("Ford", 0));
    ASSERT_EQ(saves.Count(), 2u);
    EXPECT_EQ(saves[0].name, "Bridge");
    EXPECT_EQ(saves[1].name, "Ford");
    EXPECT_EQ(saves[1].folder, "Save0");
    EXPECT_EQ(saves[1].method, 0);
    // The new save is built beside the old one, and neither helper folder may remain after a good
    // save.
    EXPECT_FALSE(fs::exists(Disk("singles/save0.new")));
    EXPECT_FALSE(fs::exists(Disk("singles/save0.old")));
    // Each save asks for one picture, with the folder in lower case. The third path is the first
    // one again because Ford kept its folder.
    EXPECT_EQ(pictures.paths, (std::vector<std::string>{"@/manager_saves/singles/save0/sshot.dds",
                                                         "@/manager_saves/singles/save1/sshot.dds",
                                                         "@/manager_saves/singles/save0/sshot.dds"}));
    saves.Init(kRoot);
    ASSERT_EQ(saves.Count(), 2u);
    // Looked up by name, since the order of the list after a new scan is not what is tested here.
    EXPECT_EQ(saves.Find("Ford", false)->method, 0);
}

TEST_F(SaveLoadManagerTest, AStoreThatFailsKeepsTheOldSaveWhole)
{
    ASSERT_TRUE(saves.Save("Ford", 2));
    // Read before the failing save, so both files can be compared byte for byte afterwards.
    const std::string info = Bytes(Disk("singles/save0/info.sav"));
    const std::string state = Bytes(Disk("singles/save0/state.sav"));
    // A file stands where the new save would be written.
    std::ofstream(Disk("singles/save0.new")) << "in the way";
    EXPECT_FALSE(saves.Save("Ford", 1));
    EXPECT_EQ(Bytes(Disk("singles/save0/info.sav")), info);
    EXPECT_EQ(Bytes(Disk("singles/save0/state.sav")), state);
    ASSERT_EQ(saves.Count(), 1u);
    // The record in memory has to stay as well: still method 2 and not the 1 of the refused save.
    EXPECT_EQ(saves[0].method, 2);
    EXPECT_EQ(SaveLoadManager::LastSaveName(false), "Ford");
}

TEST_F(SaveLoadManagerTest, ALinkedSaveFolderIsNeitherListedNorDeleted)
{
    // A neighbour of the save root, so Clear does not reach it; the test removes it itself, before
    // and after.
    const fs::path outside = Disk("../manager_outside");
    std::error_code error;
    fs::remove_all(outside, error);
    fs::create_directories(outside);
    std::ofstream(outside / "info.sav") << "{name \"Elsewhere\"}";
    std::ofstream(outside / "keep.txt") << "keep";
    WriteInfo("Save0", "Ford");
    fs::create_directory_symlink(outside, Disk("singles/Save3"));
    saves.Init(kRoot);
    ASSERT_EQ(saves.Count(), 1u);
    SaveLoadInfo linked;
    linked.name = "Elsewhere";
    linked.folder = "Save3";
    // Refused because the list has no such record. With the record pushed in below, the refusal
    // has to come from the link itself.
    EXPECT_FALSE(saves.Delete(linked));
    // A record that names the link is not followed either.
    saves.Saves().push_back(linked);
    EXPECT_FALSE(saves.Delete(linked));
    // One record that cannot be deleted is enough to make the whole call report failure.
    EXPECT_FALSE(saves.DeleteAll());
    EXPECT_TRUE(fs::exists(outside / "keep.txt"));
    EXPECT_TRUE(fs::is_symlink(Disk("singles/Save3")));
    // A linked mode folder is not scanned at all.
    fs::remove(Disk("singles/Save3"));
    // The name has to be free before a link can take its place.
    fs::remove_all(Disk("singles"));
    fs::create_directory_symlink(outside.parent_path() / "manager_outside", Disk("singles"));
    saves.Init(kRoot);
    EXPECT_TRUE(saves.IsEmpty());
    // Removing a symbolic link takes away the link and leaves its target, which is why the folder
    // outside needs a removal of its own.
    fs::remove(Disk("singles"));
    fs::remove_all(outside, error);
}

TEST_F(SaveLoadManagerTest, DeletingRemovesTheFolderAndTheRecord)
{
    // An empty list counts as success: nothing was left undeleted.
    EXPECT_TRUE(saves.DeleteAll());
    ASSERT_TRUE(saves.Save("Ford", 2));
    ASSERT_TRUE(saves.Save("Bridge", 2));
    SaveLoadInfo other;
    other.name = "Ford";
    other.campaign = true;
    // Delete goes by mode and name, so a campaign record named Ford does not touch the single save
    // Ford.
    EXPECT_FALSE(saves.Delete(other));
    // The argument is an element of the list that shrinks; afterwards Bridge in save1 is the one
    // record left.
    EXPECT_TRUE(saves.Delete(saves[0]));
    EXPECT_FALSE(fs::exists(Disk("singles/save0")));
    ASSERT_EQ(saves.Count(), 1u);
    EXPECT_TRUE(saves.DeleteAll());
    EXPECT_TRUE(saves.IsEmpty());
    EXPECT_FALSE(fs::exists(Disk("singles/save1")));
}

TEST_F(SaveLoadManagerTest, ASaveLoadsBackIntoANewSceneInGameMode)
{
    ASSERT_TRUE(saves.Save("Ford", 2));
    // Counted before Close, as the scene is gone after it.
    const size_t entities = xScene::eScene::the->Entities().size();
    xScene::Close();
    SaveLoadInfo unknown;
    unknown.name = "Nowhere";
    EXPECT_FALSE(saves.Load(unknown));
    // A refused load must not leave a half-made scene behind. It also shows that the scene checked
    // below was made by Load.
    EXPECT_EQ(xScene::eScene::the, nullptr);
    ASSERT_TRUE(saves.Load(saves[0]));
    ASSERT_NE(xScene::eScene::the, nullptr);
    EXPECT_TRUE(xScene::eScene::the->GameMode());
    EXPECT_EQ(ToString(xScene::eScene::the->Location()), "map1:mis");
    EXPECT_EQ(xScene::eScene::the->Entities().size(), entities);
}

TEST_F(SaveLoadManagerTest, TheLastSavesGoToTheProfileAndComeBackToldOnlyWhenChanged)
{
    auto& setting = *xSet::Search("lastSingleSaveName", &typeid(string));
    // Just the single save's setting is watched; a change of the campaign name does not count.
    setting.NotifyAdd(&CountChange);
    SaveLoadManager::SetLastSaveName(false, "Ford");
    SaveLoadManager::SetLastSaveName(true, "Bridge");
    const std::string text = xTest::Written([&](auto& w) { saves.StoreLastSaves(w); });
    EXPECT_EQ(text, "{single \"Ford\"}\r\n{campaign \"Bridge\"}\r\n");
    // The two calls above may have counted already, so the measuring starts here.
    settingChanges = 0;
    xTest::eTextReader same("{other 1} {single \"Ford\"}");
    saves.LoadLastSaves(same.reader);
    // The text holds the value already set, so nothing is told; the unknown entry in front is
    // skipped.
    EXPECT_EQ(settingChanges, 0);
    xTest::eTextReader changed("{campaign \"Keep\"} {single \"Hill\"}");
    saves.LoadLastSaves(changed.reader);
    // Both names change and the count is 1, as one of the two settings is watched. The entries
    // come in the reverse of the stored order.
    EXPECT_EQ(settingChanges, 1);
    EXPECT_EQ(SaveLoadManager::LastSaveName(false), "Hill");
    EXPECT_EQ(SaveLoadManager::LastSaveName(true), "Keep");
    // The setting outlives the test and would go on calling CountChange.
    setting.NotifyRemove(&CountChange);
}

}  // namespace
