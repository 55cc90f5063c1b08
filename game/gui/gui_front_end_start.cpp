// The front end's one-time start-up steps.
#include "game/gui/gui_front_end_start.h"

#include "ui/pages.h"

namespace Game {
namespace {

constexpr const char* kMainPage = "main_page";

bool editorModeSet = false;
bool editorMode = false;
int dynamicLoads = 0;

}  // namespace

void StartupSetEditorMode(bool editor)
{
    if (editorModeSet)
        return;
    editorModeSet = true;
    editorMode = editor;
    if (xUi::FindWindow(kMainPage) != nullptr)
        xUi::WindowToggle(kMainPage);
    // The page the start-up showed goes, with its scene view, before the
    // front end's start page is shown anew.
    xUi::xPage::Close(kMainPage);
    // The editor's start page belongs to the editor's front end.
    if (!editor)
        xUi::xPage::Show(kMainPage, false);
}

bool IsStartupEditorMode() { return editorMode; }

void LoadDynamicGUIOnce()
{
    if (dynamicLoads == 0)
        ++dynamicLoads;
}

int DynamicGUILoads() { return dynamicLoads; }

}  // namespace Game
