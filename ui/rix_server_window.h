#pragma once
// A window with a reflection editor over one server. Its editor's
// description is at hand from construction; Create makes the editor
// (InitDialogs), sets it up over the server and puts the window where its
// state (class "rix_window", ui/dialog_state.h) says; Destroy stores its
// place and size there.
//
//     auto* window = new xUi::eRIXServerWindow(&options);
//     window->EditorDescription().caption = "Options";
//     xUi::Desktop()->InsertChild(window);
//     window->Create();
#include "base/string.h"
#include "ui/box.h"
#include "ui/rix_editor.h"
#include "ui/ui_api.h"

namespace xUi {

class UI_API eRIXServerWindow : public eBox {
public:
    explicit eRIXServerWindow(xRix::eServer* server) : server_(server) {}

    void Create() override;
    // StoreState.
    void Destroy() override;
    // Makes the editor as described, over the server.
    virtual void InitDialogs();
    // The window's place and size from its state, or into it.
    virtual void RestoreState();
    virtual void StoreState();
    // "rix_window".
    const char* StateClass() const override;

    eRIXEditor::eDescription& EditorDescription() { return description_; }
    // Null before InitDialogs.
    eRIXEditor* Editor() const { return editor_; }
    xRix::eServer* Server() const { return server_; }

private:
    xRix::eServer* server_;
    eRIXEditor::eDescription description_;
    eRIXEditor* editor_ = nullptr;
};

}  // namespace xUi
