#pragma once
// A scene-control bar: a tool panel bound by name to one scene control.
// The control is made with the bar; showing the bar (with all its parents
// shown) makes the control current.
//
//     class eBuildBar : public xSceneControl::eSceneControlBar {
//         const char* SC_Name() const override { return "build"; }
//     };
//     bar->Active(true);   // "build" is current
#include "app/app_api.h"
#include "ui/dialog.h"

namespace xSceneControl {

class eSceneControl;

class APP_API eSceneControlBar : public xUi::eDialog {
public:
    // Hidden and disabled; its control made.
    void Create() override;
    void OnVisible() override;
    // The name of the control the bar drives.
    virtual const char* SC_Name() const = 0;

    eSceneControl* SC() const;
};

}  // namespace xSceneControl
