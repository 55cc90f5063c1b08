// The main page: the scene view's parent, and its editor state.
#include "game/gui/gui_main_page.h"

#include "app/scene_view.h"
#include "game/gui/gui_entity_selection_control.h"

namespace Game {
namespace {

bool editorShown = false;

}  // namespace

xUi::eDialog* guiMainPage::Make(xUi::eDialog* parent)
{
    auto* page = new guiMainPage(parent);
    page->Name(kPageName);
    if (parent != nullptr)
        page->Size(parent->Width(), parent->Height());
    page->Create();
    return page;
}

void guiMainPage::Create()
{
    eDialog::Create();
    if (xSceneControl::View() == nullptr)
        xSceneControl::ViewCreate(this);
    // The level's input goes to the game's own control.
    xSceneControl::Current(GameEntitySelectionControl::ir_info.key);
}

bool guiMainPage::IsEditorShown() { return editorShown; }

void guiMainPage::ShowEditor(bool shown) { editorShown = shown; }

}  // namespace Game
