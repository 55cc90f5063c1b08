// A campaign game quick-saved into the active profile and quick-loaded by a
// second process: the test binary runs again over the same profile folder,
// starts its profiles, finds the save and gets the campaign's states, the
// scene and the camera view back.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "game/cameracontrol/cameracontrol_wasd_camera_control.h"
#include "game/campaigns/campaigns_current_campaign.h"
#include "game/gamestates/gamestates_application.h"
#include "game/saveload/saveload_game.h"
#include "game/saveload/saveload_manager.h"
#include "game/sceneextenders/sceneextenders_camera_serializer.h"
#include "game/user/user_campaign_statistics.h"
#include "game/user/user_profile_manager.h"
#include "render/context/camera.h"
#include "scene/entity/entity.h"
#include "scene/scene/scene.h"
#include "scene/scene/scene_manager.h"
#include "tests/game/campaigns/campaign_builder.h"
#include "tests/support/scene_map_fixture.h"

namespace {

namespace fs = std::filesystem;

// Whether this variable is set tells the two processes apart; its value is not looked at.
constexpr const char* kChild = "VARN_ROUND_TRIP_CHILD";

class SaveRoundTripTest : public xTest::eMapFixture {
protected:
    // Both processes run this, so the second has the same campaign and level names for the stored
    // states to be matched with. Without a render camera the fixture's own is put in place, and
    // that has to happen before its contents are copied to saved_.
    SaveRoundTripTest()
    {
        Mount();
        Campaigns::Campaign& north = Manager().Graph().emplace_back();
        campaignTest::Name(north, "North");
        campaignTest::AddLevel(north, "n01", true);
        campaignTest::AddLevel(north, "n02");
        campaignTest::Link(north, "n01", {"n02"});
        if (xRender::cameraPerspective == nullptr)
            xRender::cameraPerspective = &camera_;
        saved_ = *xRender::cameraPerspective;
        ClearSlots();
    }
    // The camera's contents go back while the pointer is still valid. The pointer is then cleared
    // if it leads to camera_, which dies with the fixture.
    ~SaveRoundTripTest() override
    {
        ClearSlots();
        *xRender::cameraPerspective = saved_;
        if (xRender::cameraPerspective == &camera_)
            xRender::cameraPerspective = nullptr;
        Manager().SetCurrentCampaignIndex(-1);
        Manager().Graph().clear();
        Game::Application::Instance().Statistics().Clear();
        Game::SaveLoad::SaveLoadManager::SetLastSaveName(false, "");
        Game::SaveLoad::SaveLoadManager::SetLastSaveName(true, "");
    }
    // In the first process the slots go with their folders; the second
    // leaves them to the first.
    static void ClearSlots()
    {
        // The second process builds and destroys the fixture too. Without this return it would
        // delete the very profile it was started to read.
        if (std::getenv(kChild))
            return;
        for (int i = 0; i < ProfileManager::kMaxProfiles; ++i)
            Profiles().DeleteProfile(i);
    }
    static Game::CampaignsManager& Manager() { return *Game::Application::Instance().GetCampaignsManager(); }
    static ProfileManager& Profiles() { return *Game::Application::Instance().GetProfileManager(); }
    static Campaigns::Campaign& North() { return Manager().Graph().front(); }
    // Written by the first process and read by the second, so both need XDG_DOCUMENTS_DIR set and
    // leading to the same folder.
    static fs::path Expected() { return fs::path(std::getenv("XDG_DOCUMENTS_DIR")) / "round_trip_expected.txt"; }

    // The scene's entities (positions, in order) and the camera view.
    static std::string Describe(const Game::CameraStructure& view)
    {
        std::vector<std::string> entities;
        for (const xEntity::eEntity* entity : xScene::eScene::the->Entities()) {
            char line[128];
            std::snprintf(line, sizeof line, "%.3f %.3f %.3f", entity->Position().x, entity->Position().y,
                          entity->Position().z);
            entities.push_back(line);
        }
        std::sort(entities.begin(), entities.end());
        std::ostringstream text;
        text << ToString(xScene::eScene::the->Location()) << " game mode " << xScene::eScene::the->GameMode() << "\n";
        for (const std::string& entity : entities)
            text << entity << "\n";
        text << "camera " << view.position.x << " " << view.position.y << " " << view.position.z << " " << view.fov
             << " " << view.distance << " " << view.viewAngle << " " << view.yawAngle << "\n";
        return text.str();
    }

    // Used when the renderer has no perspective camera; saved_ holds what the camera contained
    // before the test.
    xRender::eCamera camera_;
    xRender::eCamera saved_;
};

TEST_F(SaveRoundTripTest, AQuickSavedCampaignGameComesBackInASecondProcess)
{
    if (std::getenv(kChild))
        GTEST_SKIP() << "the first process's part";
    // A level of the campaign is won and the states go into the profile.
    ASSERT_TRUE(Profiles().AddProfile("Anna"));
    North().CompleteLevel(campaignTest::LevelOf(North(), "n01").levelName, 3);
    // The states have to be in the statistics before SaveList runs, or the second process would
    // not find the level completed.
    Manager().SaveCampaignStates(Game::Application::Instance().Statistics());
    Profiles().SaveList();

    // The level is played and quick-saved with its camera view.
    Manager().SetCurrentCampaignIndex(0);
    xScene::eManager(xScene::eManager::M_LOAD | xScene::eManager::M_GAME_MODE)
        .Prepare(xScene::eLocation("Map1:Mis"))
        .Process();
    ASSERT_NE(xScene::eScene::the, nullptr);
    Game::CameraStructure view;
    view.position = Vec3(12, 34, 0);
    view.fov = 0.9f;
    // Both height limits come from the present camera, so applying the view does not change them.
    view.maxHeight = xRender::cameraPerspective->MaxHeight();
    view.minHeight = xRender::cameraPerspective->MinHeight();
    view.distance = 30;
    view.viewAngle = 0.6f;
    view.yawAngle = 0.25f;
    Game::ApplyCameraStructure(xRender::cameraPerspective, view);
    // Read back from the camera, so the expected text holds the values it really took and not just
    // those asked for.
    Game::GetCameraStructure(xRender::cameraPerspective, view);
    ASSERT_TRUE(Game::QuickSave());
    // Written once more after the quick save, so that the second process starts from the profile
    // as it stands now.
    Profiles().SaveList();
    // The stream is a temporary and closes at the end of this statement, so the file is complete
    // before the other process reads it.
    std::ofstream(Expected()) << Describe(view);
    xScene::Close();

    const fs::path log = fs::path(std::getenv("XDG_DOCUMENTS_DIR")) / "round_trip_child.log";
    // The variables in front of the program hold for that one process. The binary finds itself
    // through /proc/self/exe, which needs Linux, and the filter names a single test. Both output
    // streams go into the log.
    const std::string command = std::string(kChild) + "=1 VARN_TEST_DOCUMENTS='" + std::getenv("XDG_DOCUMENTS_DIR") +
                                "' '" + fs::read_symlink("/proc/self/exe").string() +
                                "' --gtest_filter=SaveRoundTripTest.TheSecondProcessFindsTheQuickSave > '" +
                                log.string() + "' 2>&1";
    // The call waits for the other process to end, so the slots and the expected text stay in
    // place while it needs them.
    const int status = std::system(command.c_str());
    std::ifstream in(log);
    const std::string output((std::istreambuf_iterator<char>(in)), {});
    EXPECT_EQ(status, 0) << output;
    // Status 0 alone proves little: a filter that matches no test, or a test that skips itself,
    // ends with 0 as well. Hence the count and the search for SKIPPED.
    EXPECT_NE(output.find("[  PASSED  ] 1 test."), std::string::npos) << output;
    EXPECT_EQ(output.find("SKIPPED"), std::string::npos) << output;
}

TEST_F(SaveRoundTripTest, TheSecondProcessFindsTheQuickSave)
{
    // In an ordinary run of the whole binary there is no prepared profile to read.
    if (!std::getenv(kChild))
        GTEST_SKIP() << "run by the first process over its profile folder";
    ASSERT_TRUE(Profiles().Init());
    EXPECT_EQ(Profiles().GetActiveProfileName(), "Anna");
    Manager().LoadCampaignStates(Game::Application::Instance().Statistics());
    // This process never completes a level itself, so the state can have come from the stored
    // profile alone.
    EXPECT_EQ(campaignTest::LevelOf(North(), "n01").state, Campaigns::LEVEL_COMPLETED);
    // The campaign is made current before QuickLoad, as it was when the game was quick-saved.
    Manager().SetCurrentCampaignIndex(0);
    ASSERT_EQ(Profiles().GetSaveLoadManager().Count(), 1u);
    EXPECT_TRUE(Profiles().GetSaveLoadManager()[0].campaign);
    ASSERT_TRUE(Game::QuickLoad());
    ASSERT_NE(xScene::eScene::the, nullptr);
    const Game::CameraSerializer* camera = Game::CameraSerializer::SE_Find();
    ASSERT_NE(camera, nullptr);
    // The view is optional and is dereferenced below, so a missing one has to end the test here.
    ASSERT_TRUE(camera->Stored().has_value());
    std::ifstream in(Expected());
    const std::string expected((std::istreambuf_iterator<char>(in)), {});
    // The view kept by the serializer is compared, not the render camera, together with the
    // location, the game mode and the entities.
    EXPECT_EQ(Describe(*camera->Stored()), expected);
}

}  // namespace
