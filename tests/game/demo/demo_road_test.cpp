// The demo road on the demo data set: the set's start-up script names the
// level, and the pilot takes the game from the first start's profile screen
// through the menu and the mission selection into it.
#include <gtest/gtest.h>

#include "app/scene_view.h"
#include "game/gui/gui_find_castle.h"
#include "game/world/world_player_manager.h"
#include "render/context/camera.h"
#include "scene/entity/entity.h"
#include "scene/scene/scene_manager.h"
#include "demo_road_fixture.h"
#include "scene/scene/scene.h"

namespace {

class DemoRoadTest : public DemoRoad {};

TEST_F(DemoRoadTest, TheSetsStartupNamesTheLevelAndThePilotEntersIt)
{
    EXPECT_EQ(GameStates::DemoPilotSettings::vhDemoLevel, "demo:demo");
    ASSERT_TRUE(ReachLevel()) << tree.Active();
    EXPECT_TRUE(pilot->Finished());
    ASSERT_NE(xScene::eScene::the, nullptr);
    EXPECT_EQ(xScene::eScene::the->Location().Map(), "demo");
    EXPECT_EQ(xScene::eScene::the->Location().Mission(), "demo");
    // The start-up showed the main page, which holds the view the level is
    // painted in.
    ASSERT_NE(xSceneControl::View(), nullptr);
    ASSERT_NE(xSceneControl::View()->Parent(), nullptr);
    EXPECT_EQ(xSceneControl::View()->Parent()->Name(), "main_page");
    EXPECT_TRUE(xSceneControl::View()->Parent()->Flag(xUi::eDialog::kVisible));
}

// The level starts with the camera over the player's castle: it is placed
// before the level makes the player, from the castle of the kingdom a human
// plays; once the player is made, the castle of the player's own kingdom.
TEST_F(DemoRoadTest, TheCameraStartsOverThePlayersCastle)
{
    ASSERT_TRUE(ReachLevel()) << tree.Active();
    const xEntity::eEntity* castle = xEntity::Find(xEntity::eEntityId(1));
    ASSERT_NE(castle, nullptr);
    const Vec3& at = xRender::cameraPerspective->Position();
    EXPECT_NEAR(at.x, castle->Position().x, 8.0f);
    EXPECT_NEAR(at.y, castle->Position().y, 8.0f);
    const Game::Player* player = Game::PlayerManager::Get()->GetCurrentPlayer();
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(player->FatherLand().Name(), "player");
    EXPECT_EQ(Game::FindCastle(), castle);
}

}  // namespace
