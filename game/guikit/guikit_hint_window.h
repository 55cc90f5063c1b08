#pragma once
// The floating hint, the window "HINT": on entering a component it shows
// the component's hint beside it (or in the component's own window, when
// that window's root has a "hint_text"), sized to the text and kept inside
// the screen; on leaving it closes. The game switches it off with enabled.
//
//     GUI::HintWindow hint;                 // made once by the window manager
//     stack.AddListener(&hint);             // done by the constructor
//     hint.OnMouseEnter(button);            // opens on layer 0 beside it
#include "base/string.h"
#include "game/game_api.h"
#include "game/guikit/controls/guikit_visual_component.h"
#include "game/guikit/guikit_dialog.h"
#include "game/guikit/guikit_window_action.h"

namespace GUI {

class GAME_API HintWindow : public WindowParent<HintWindow>, public IWindowAction {
public:
    static constexpr const char* kWindowName = "HINT";

    // Binds the loaded "HINT", else a bare panel added under that name.
    HintWindow();
    ~HintWindow() override;
    void OnMouseEnter(BaseComponent* component) override;
    void OnMouseExit(BaseComponent* component) override;
    // The hint's rectangle beside the component, reading the screen size.
    ScreenRect Place(const string& text, BaseComponent& root, const VisualComponent& component);
    // (0, 0, width, height) of the text in the root's "hint_text" label;
    // the root's "width" becomes the width.
    ScreenRect ComputeSize(const string& text, BaseComponent& root);

    int screenWidth = 0;
    int screenHeight = 0;
    bool screenFlag = false;
    float splitX = 0.5f;
    float splitY = 0.5f;
    bool enabled = true;
};

}  // namespace GUI
