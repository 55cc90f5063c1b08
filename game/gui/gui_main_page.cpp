// The main page's editor state.
#include "game/gui/gui_main_page.h"

namespace Game {
namespace {

bool editorShown = false;

}  // namespace

bool guiMainPage::IsEditorShown() { return editorShown; }

void guiMainPage::ShowEditor(bool shown) { editorShown = shown; }

}  // namespace Game
