// The demo road on the demo data set: the set's start-up script names the
// level, and the pilot takes the game from the first start's profile screen
// through the menu and the mission selection into it.
#include <gtest/gtest.h>

#include "app/scene_view.h"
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

}  // namespace
