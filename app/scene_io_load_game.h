#pragma once
// The load screen ("scene_load_game"): a modal, full-screen progress dialog
// over the working scene manager's background picture (with the shutter
// dialog above it) when that picture exists, a bar along its bottom with
// the step's text inside it. Its first step stops the scene's music and
// plays the loading music on the "interface" channel; it fades that out
// when it goes.
//
//     xUi::Dialog("scene_load_game", xUi::GetDesktop());   // before the load
#include "app/app_api.h"
#include "app/scene_io_dialog.h"
#include "ui/controls.h"

namespace xUi {

class APP_API eSceneLoadGame : public eSceneIODialog<eDialog> {
public:
    eSceneLoadGame() = default;
    ~eSceneLoadGame() override;

    void Create() override;
    // The loading music stopped (a 2-second fade), then the template's.
    void Destroy() override;
    void HandleEvent(eEvent& event) override;

    // Null without a background.
    ePicture* Background() const { return background_; }

private:
    ePicture* background_ = nullptr;
    bool switchMusic_ = true;
};

}  // namespace xUi
