#pragma once
// The mission editor's camera panel (panel "mission_editor/camera", order
// 9.0), the bar of the game's camera manager: the trajectories of the data
// base, the chosen trajectory's key frames, and buttons to preview the
// path, scale the times of the whole path and store the camera into the
// chosen key frame.
//
//     bar->Create();                               // lists filled at once (13062)
//     bar->trajectories->TreeSelect(bar->trajectories->TreeFind("intro"));
//     bar->Button("timescale")->Click();           // "Scale times of whole path", "1"
//     bar->scaleBox->Text("2");
//     bar->scaleBox->Confirm();                    // every key frame's time doubled
#include "base/event.h"
#include "editor/panel_editor_bar.h"
#include "game/css/css_camera_manager.h"
#include "game/game_api.h"
#include "scene/scene/scene_events.h"

namespace xUi {
class eButton;
class eInputBox;
class eRIXEditor;
}  // namespace xUi

namespace xSceneControl {

class GAME_API eCameraManagerBar : public ePanelEditorBar<VhCameraManager> {
public:
    // The bar's commands.
    enum : int {
        kTrajectoryChosen = 260,
        kPreview = 261,
        kStopPreview = 262,
        kKeyFrameChosen = 264,
        kKeyFrameEdited = 265,
        kStoreCamera = 266,
        kTimeScale = 267,
        kTimeScaleConfirmed = 268,
    };
    static constexpr const char* kGroup = "mission_editor";
    static constexpr const char* kTitle = "camera";
    static constexpr const char* kPath = "mission_editor/camera";
    static constexpr float kOrder = 9.0f;
    static constexpr int kListHeight = 240;
    static constexpr int kMargin = 5;

    eCameraManagerBar();
    eCameraManagerBar(const eCameraManagerBar&) = delete;
    eCameraManagerBar& operator=(const eCameraManagerBar&) = delete;

    // The manager and the base's Create, the controls and their commands,
    // then 13062 to itself: the lists filled at once.
    void Create() override;
    // The base's (the manager current when seen); seen: the key frames
    // refreshed when a trajectory is shown; then the trajectory's choice
    // read again.
    void OnVisible() override;
    // The commands; others to the base.
    void OnNotify(xUi::eNotifyInfo& info) override;
    // The key frame at the index (the chosen one when negative) takes the
    // camera; the trajectory is built again. Nothing without a trajectory
    // or with an index outside it.
    void StoreCamera(int index);

    // The child button of the name ("preview", "timescale", "kf_update").
    xUi::eButton* Button(const char* name) const;
    // A new bar, not created: the panel record's creator.
    static xUi::eDialog* Make();

    xUi::eRIXEditor* trajectories = nullptr;
    xUi::eRIXEditor* keyFrames = nullptr;
    // The open time-scale box; null when none is.
    xUi::eInputBox* scaleBox = nullptr;

protected:
    ~eCameraManagerBar() override;

private:
    // 13062: the player stopped, the data base listed, no key frames.
    class GAME_LOCAL eSceneRelay : public eEventable {
    public:
        explicit eSceneRelay(eCameraManagerBar* bar) : bar_(bar) {}
        void Listen() { SetHandler(xScene::EVENT_READY); }
        void HandleEvent(eEvent& event) override;

    private:
        eCameraManagerBar* bar_;
    };

    GAME_LOCAL void SceneReady();
    GAME_LOCAL void ReadTrajectoryChoice();
    GAME_LOCAL void ReadKeyFrameChoice();
    GAME_LOCAL void Preview();
    GAME_LOCAL void OpenTimeScale();
    GAME_LOCAL void ScaleTimes();
    GAME_LOCAL void Enable(const char* button, bool on) const;

    eSceneRelay relay_{this};
    // While set, the key-frame list's choice is not read.
    bool muted_ = false;
};

}  // namespace xSceneControl
