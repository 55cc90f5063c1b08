// The reflection window: its editor as described.
#include "ui/rix_server_window.h"

namespace xUi {

void eRIXServerWindow::Create()
{
    eBox::Create();
    InitDialogs();
}

void eRIXServerWindow::InitDialogs()
{
    if (editor_)
        return;
    Title(description_.caption);
    editor_ = new eRIXEditor(this);
    editor_->Size(description_.width, description_.height);
    editor_->Create();
    editor_->Setup(server_);
}

}  // namespace xUi
