// The console's dump of how the selected entity is drawn.
#include <gtest/gtest.h>

#include <string>

#include "base/convert.h"
#include "game/engine_control/engine_control_registration.h"
#include "game/gui/gui_main_game_window.h"
#include "loombase/console_script.h"
#include "scene/entity/entity_api.h"
#include "scene/entity/entity_opacity.h"
#include "support/console_capture.h"
#include "tests/game/support/extender_scene.h"

namespace {

TEST(SelRenderInfoTest, TheSelectedEntitysLinesOrOneLineWithoutASelection)
{
    Game::RegisterAll();
    ExtenderScene scene;
    Game::Ui::MainGameWindow window;
    {
        xTest::eConsoleCapture capture;
        xConsole::ExecString("vhDumpSelRenderInfo", nullptr);
        EXPECT_EQ(capture.Lines(), strings{"Selected entity is NULL!\n"});
    }
    xEntity::eEntity* unit = scene.Entity({});
    // Half seen: the opacity is written as it is, not as zero.
    *xEntity::xOpacity::Get(&window, unit) = 0.5f;
    window.SetSelectedEntity(unit);
    xTest::eConsoleCapture capture;
    xConsole::ExecString("vhDumpSelRenderInfo", nullptr);
    // Not linked, the entity stands for itself as its uplink.
    const string name = xEntity::Name(unit);
    const string id = ToString(int(unit->Id().Get()));
    EXPECT_EQ(capture.Lines(), (strings{"***** Dump entity name=" + name + " id=" + id + "\n",
                                        string("e->Visible()=") + (unit->Visible() ? "1" : "0") + "\n",
                                        "VisibleByUser(e)=1\n", "uplink name=" + name + " id=" + id + "\n",
                                        "IsZero(opacity)=0 opacity=0.5\n", "currentLOD=NULL", "\n",
                                        "***** Dump end\n"}));
    xEntity::xOpacity::Release(&window, unit);
}

}  // namespace
