// The reflection window: its editor as described.
#include "ui/rix_server_window.h"

#include "ui/dialog_state.h"

namespace xUi {
namespace {

constexpr const char* kStateClass = "rix_window";

// The state made here has to be an eWindowState: RestoreState and StoreState cast to it and do
// nothing for another type.
const eDialogStateClass stateClass(kStateClass, []() -> eDialogState* { return new eWindowState; });

}  // namespace

void eRIXServerWindow::Create()
{
    eBox::Create();
    InitDialogs();
    RestoreState();
}

void eRIXServerWindow::Destroy()
{
    // Stored before the base class tears the window down.
    StoreState();
    eBox::Destroy();
}

void eRIXServerWindow::RestoreState()
{
    if (auto* state = dynamic_cast<eWindowState*>(GetState()))
        state->Restore(this);
}

void eRIXServerWindow::StoreState()
{
    if (auto* state = dynamic_cast<eWindowState*>(GetState()))
        state->Store(this);
}

const char* eRIXServerWindow::StateClass() const { return kStateClass; }

void eRIXServerWindow::InitDialogs()
{
    // A second call keeps the editor already made.
    if (editor_)
        return;
    // Caption, width and height are read only here, so they must be set before Create.
    Title(description_.caption);
    editor_ = new eRIXEditor(this);
    editor_->Size(description_.width, description_.height);
    editor_->Create();
    editor_->Setup(server_);
}

}  // namespace xUi
