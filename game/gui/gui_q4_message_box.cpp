#include "game/gui/gui_q4_message_box.h"

namespace Game::Ui {

bool IsGameMessageBoxOpen()
{
    // The quiet look-up: a match without the box has nothing open.
    const GUI::LogicWindow* box = GUI::LogicWindow::Find(Q4MessageBox::kWindowName);
    return box && box->IsOpened();
}

}  // namespace Game::Ui
