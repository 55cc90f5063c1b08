#pragma once
// The scene view: the full-screen dialog ("scene_view") the scene is
// painted in, through which the mouse and the keys reach the current scene
// control. One at a time; it owns the shutter ("shutter"), whose parameters
// it serves under the level "shutter" ("shutter/on").
//
//     xSceneControl::ViewCreate(desktop);
//     xUi::SetCapture(xSceneControl::View());
//     xSceneControl::ViewDestroy();
#include "app/app_api.h"
#include "base/event.h"
#include "rix/server.h"
#include "ui/dialog.h"

namespace xSceneControl {

class APP_API eSceneView : public xUi::eDialog, public eEventable, public xRix::eServer {
public:
    eSceneView() = default;
    ~eSceneView() override;

    // 12050 fits it to the desktop; 12027 offers it as the keyboard focus's
    // holder; 12041 has the current control check its cursor; 13059 and
    // 13062 are taken.
    void HandleEvent(eEvent& event) override;
    // Becomes the view: id "scene_view", locked, fitted to the desktop, the
    // shutter made as its child and switched off.
    void Create() override;
    void OnDragging(int how) override;
    void OnMouseMove() override;
    bool OnMouse(const xUi::xInput::eEvent& event) override;
    // A mouse button first takes the keyboard focus from where it is.
    bool OnKeyDown(const xUi::xInput::eEvent& event) override;
    bool OnKeyUp(const xUi::xInput::eEvent& event) override;
    // The scene when it is ready or spawning, then every listed control's
    // Render.
    void OnPaint() override;
    void OnScroll(int notches) override;
    void GetHint(xUi::xHint::eInfo* info) override;
    bool UpdateCursor() override;
    void Destroy() override;

    const char* RIX_Name() const override { return "eSceneView"; }
    void RIX_Handle() override;
};

// A scene view made as a child of the parent (which may be null).
APP_API void ViewCreate(xUi::eDialog* parent);
// The scene view, or null.
APP_API xUi::eDialog* View();
// Closes the scene view when there is one.
APP_API void ViewDestroy();

}  // namespace xSceneControl
