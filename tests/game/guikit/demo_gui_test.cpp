// The GUI starts on the demo set's own files: its settings, skins, window
// registry, templates and windows, read through the repository. (Beside the
// GUI's tests: start-up makes the game's logic windows, which the game's own
// GUI start-up, tested earlier, registers.)
#include <gtest/gtest.h>

#include "tests/game/demo/demo_data_fixture.h"
#include "game/guikit/binding/guikit_vh_file_stream_provider.h"
#include "game/guikit/controls/guikit_control_classes.h"
#include "game/guikit/controls/guikit_platform.h"
#include "game/guikit/guikit_color_table.h"
#include "game/guikit/guikit_application.h"
#include "game/guikit/guikit_base_component.h"
#include "game/guikit/guikit_templates_manager.h"
#include "game/guikit/guikit_visual_window.h"
#include "tests/game/support/log_capture.h"
#include "tests/game/support/still_cursor.h"

namespace {

// The application keeps its cursor: it lives as long.
StillCursor demoCursor;

class DemoGui : public DemoDataSet {
protected:
    DemoGui()
    {
        Build(temp / "bin");
        MountPackage(temp / "bin");
        platform.rootPath = "/interface/trellis/";
        platform.commonPath = "/interface/trellis/common/";
        GUI::Platform::SetCurrentPlatform(&platform);
    }
    ~DemoGui() override
    {
        GUI::GetApplication().UnloadWindows();
        GUI::TemplatesManager::GetTemplatesManager().Clear();
        GUI::Platform::SetCurrentPlatform(nullptr);
        // Start-up made the colour table: the next test makes its own.
        if (Dwcolors::ColorTable::Exists())
            Dwcolors::ColorTable::Destroy();
    }

    GUI::Platform platform;
};

TEST_F(DemoGui, StartUpLoadsEveryWindowOfTheSetsSkin)
{
    GUI::Application& app = GUI::GetApplication();
    GUI::RegisterControlClasses(app);
    ReportRecorder reports;
    ASSERT_TRUE(app.Init(true, true, &demoCursor, &Game::Vh_FileStreamProvider::Instance()))
        << (reports.lines.empty() ? "" : reports.lines[0]);
    EXPECT_TRUE(reports.lines.empty()) << reports.lines[0];
    EXPECT_EQ(app.GetCurrentSkinName(), "demo");
    for (const char* window : {"MENU_MAIN", "SYSTEM_MSG", "HINT", "GAME_WINDOW", "main_page"}) {
        SCOPED_TRACE(window);
        GUI::VisualWindow* loaded = app.GetVisualWindow(window);
        ASSERT_NE(loaded, nullptr);
        EXPECT_EQ(loaded->GetRoot()->GetName(), window);
        EXPECT_EQ(loaded->GetRoot()->GetClassName(), "Panel");
    }
}

}  // namespace
