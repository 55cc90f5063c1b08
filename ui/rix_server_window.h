#pragma once
// A window with a reflection editor over one server. Its editor's
// description is at hand from construction; Create makes the editor
// (InitDialogs) and sets it up over the server.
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
    // Makes the editor as described, over the server.
    virtual void InitDialogs();
    // The name its window state is kept under; "" here.
    virtual const char* StateName() const { return ""; }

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
