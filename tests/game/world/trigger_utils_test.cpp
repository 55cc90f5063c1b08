// Named entities and zones as mission triggers ask for them.
#include <gtest/gtest.h>

#include <string>

#include "game/world/world_trigger_utils.h"
#include "scene/helper/helper_zones.h"
#include "support/console_capture.h"
#include "tests/game/support/extender_scene.h"

namespace {

// A name that is not found gives entity id 0, and an entity without a name gives an empty string.
TEST(TriggerUtilsTest, NamesComeFromTheNameExtenderAndZonesAreWarnedOfOnlyWhenMissing)
{
    ExtenderScene scene;
    Game::TriggerSystem::Utils::EntityNameModifier_NameExtender names;
    // The text starts filled, so the empty result shows that GetName clears it.
    string shown = "x";
    names.GetName(shown, Utility::SelectedEntity(scene.Entity({})));
    EXPECT_EQ(shown, string());
    names.GetName(shown, Utility::SelectedEntity());
    EXPECT_EQ(shown, string());
    EXPECT_EQ(Game::TriggerSystem::FindEntityIdByName(names, "nobody"), 0u);

    auto* gate = static_cast<xHelper::eZone*>(xHelper::eMissionZones::Get()->Item_Create("circle"));
    gate->Id(xHelper::eRemapableId("gate"));
    // The capture covers all three calls, and the existing zone must print nothing.
    xTest::eConsoleCapture console;
    Game::TriggerSystem::WarnIfNoZone("gate", "arrival", "");
    EXPECT_EQ(console.Text(), "");
    Game::TriggerSystem::WarnIfNoZone("moat", "arrival", "");
    // An own message replaces the whole standard text, trigger name included; an empty one selects
    // the standard text. Both end in a newline.
    Game::TriggerSystem::WarnIfNoZone("moat", "arrival", "no moat here");
    EXPECT_EQ(console.Lines(), (strings{"<arrival> trigger warning: can't find zone <moat>\n", "no moat here\n"}));
}

}  // namespace
