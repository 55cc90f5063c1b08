// The camera panel's bar.
#include "game/css/css_camera_manager_bar.h"

#include <cmath>
#include <iterator>

#include "base/convert.h"
#include "game/css/css_trajectories.h"
#include "game/gamestates/gamestates_application.h"
#include "game/stdlib/stdlib_report.h"
#include "scene/helper/helper_camera_player.h"
#include "scene/scene/scene_events.h"
#include "ui/controls.h"
#include "ui/input_box.h"
#include "ui/rix_editor.h"

namespace xSceneControl {
namespace {

using xHelper::xCamera::ePlayer;

// Lets the user choose a camera trajectory and one of its key frames, then preview, rescale or
// overwrite them. The controls report to OnNotify, which hands each command to a method. The
// choices are written to panel->trajectory and panel->keyFrame, and the commands read them from
// there, not from the lists. The panel may be null, so it is tested before its trajectory is used.
// Storing the camera or scaling the times changes the trajectory first and refreshes the key-frame
// list afterwards.
constexpr xDebug::eWhere kScaleRefused{"CameraManager", 268};
// The lists' tree order.
constexpr int kSortMode = 3;
constexpr int kKeyFramesGap = 30;

Game::Trajectories* Database() { return Game::Application::Instance().GetTrajectoriesDB(); }

// The scene's camera trajectory player, made on first use; null outside a
// scene.
ePlayer* Player() { return ePlayer::Get(); }

xUi::eRIXEditor* TreeList(xUi::eDialog* bar, int top, int width)
{
    auto* list = new xUi::eRIXEditor(bar);
    list->Create();
    list->Location(eCameraManagerBar::kMargin, top);
    list->Size(width, eCameraManagerBar::kListHeight);
    list->TreeMode(true);
    list->TreeSortMode(kSortMode);
    return list;
}

// The button's name is the key by which Button and Enable find it later, so it must match the
// names passed there.
xUi::eButton* DisabledButton(xUi::eDialog* bar, const char* name, const char* text, int left, int top)
{
    xUi::eButton* button = xUi::TextButton(bar, text, left, top);
    button->Create();
    button->Name(name);
    button->Flag(xUi::eDialog::kEnabled, false);
    return button;
}

}  // namespace

eCameraManagerBar::eCameraManagerBar() = default;

eCameraManagerBar::~eCameraManagerBar() = default;

xUi::eDialog* eCameraManagerBar::Make() { return new eCameraManagerBar; }

void eCameraManagerBar::eSceneRelay::HandleEvent(eEvent& event)
{
    if (event == xScene::EVENT_READY)
        bar_->SceneReady();
}

// The controls are stacked from the top down, each row placed from the bottom of the one above, so
// a change of height moves all that follows.
void eCameraManagerBar::Create()
{
    ePanelEditorBar<VhCameraManager>::Create();
    // A margin is left on both sides: a bar 300 wide gets lists of 290.
    const int width = Width() - 2 * kMargin;
    trajectories = TreeList(this, 0, width);
    Notify(trajectories, this, kTrajectoryChosen, xUi::eRIXEditor::kCurrentChanged);
    const int buttons = trajectories->Bottom() + kMargin;
    xUi::eButton* preview = DisabledButton(this, "preview", "Preview", kMargin, buttons);
    Notify(preview, this, kPreview, xUi::eDialog::kClicked);
    xUi::eButton* scale = DisabledButton(this, "timescale", "Timescale...", preview->Width() + 10, buttons);
    Notify(scale, this, kTimeScale, xUi::eDialog::kClicked);
    xUi::eText* caption = xUi::Text(this, "Key frames:", kMargin, scale->Bottom() + kKeyFramesGap);
    keyFrames = TreeList(this, caption->Bottom() + kMargin, width);
    Notify(keyFrames, this, kKeyFrameEdited, xUi::eRIXEditor::kChanged);
    Notify(keyFrames, this, kKeyFrameChosen, xUi::eRIXEditor::kCurrentChanged);
    xUi::eButton* update = DisabledButton(this, "kf_update", "Update", kMargin, keyFrames->Bottom() + kMargin);
    update->Hint("Store camera to selected key frame");
    Notify(update, this, kStoreCamera, xUi::eDialog::kClicked);
    // Listening starts only now that both lists exist, because SceneReady uses them without a null
    // test.
    relay_.Listen();
    // Sent to the relay alone, this fills the lists by the same path as a scene that becomes ready
    // later.
    eEvent(xScene::EVENT_READY).Send(&relay_);
}

void eCameraManagerBar::SceneReady()
{
    if (ePlayer* player = Player())
        player->Stop();
    // The trajectories are listed anew from the data base, and the key-frame list is emptied since
    // no trajectory is chosen yet.
    trajectories->Setup(Database());
    keyFrames->Setup(nullptr);
}

void eCameraManagerBar::OnVisible()
{
    ePanelEditorBar<VhCameraManager>::OnVisible();
    // The base's Create hides the bar before the lists are made.
    if (trajectories == nullptr || keyFrames == nullptr)
        return;
    if (IsVisible()) {
        if (keyFrames->Server() != nullptr)
            keyFrames->Refresh(true);
        else
            ReadTrajectoryChoice();
    }
    ReadTrajectoryChoice();
}

// Codes are settled before the switch: a confirmation from the scale box is renamed in place, and
// a rebuilt list's notice is sent to the base. Codes the switch does not know go to the base too.
void eCameraManagerBar::OnNotify(xUi::eNotifyInfo& info)
{
    // The time-scale box's confirmation reaches the bar unmapped.
    if (info.sender != nullptr && info.sender == scaleBox && info.code == xUi::eInputBox::kConfirmed)
        info.code = kTimeScaleConfirmed;
    // A list built again says so with the number of the time-scale
    // command: not a command.
    const bool list = info.sender != nullptr && (info.sender == trajectories || info.sender == keyFrames);
    // The sender has to be tested as well as the code, since the same number from the Timescale
    // button must still reach the switch.
    if (list && info.code == xUi::eRIXEditor::kTreeChanged) {
        ePanelEditorBar<VhCameraManager>::OnNotify(info);
        return;
    }
    switch (info.code) {
    case kTrajectoryChosen:
        ReadTrajectoryChoice();
        return;
    case kPreview:
        Preview();
        return;
    case kStopPreview:
        if (ePlayer* player = Player())
            player->Stop();
        return;
    case kKeyFrameChosen:
        // Preview clears the list's selection itself; that change must not count as the user's
        // choice.
        if (!muted_)
            ReadKeyFrameChoice();
        return;
    case kKeyFrameEdited:
        // The edited values shape the curve; no key frame takes the camera.
        if (panel != nullptr && panel->trajectory != nullptr && panel->trajectory->Size() > 0)
            panel->trajectory->Build();
        return;
    case kStoreCamera:
        // A negative index stands for the key frame chosen in the panel.
        StoreCamera(-1);
        return;
    case kTimeScale:
        OpenTimeScale();
        return;
    case kTimeScaleConfirmed:
        ScaleTimes();
        return;
    default:
        ePanelEditorBar<VhCameraManager>::OnNotify(info);
    }
}

// Turns the list's selection into panel->trajectory. No selection, a group line, a missing data
// base or an unknown name all come out as null, and the key-frame list is then set up with
// nothing.
void eCameraManagerBar::ReadTrajectoryChoice()
{
    const xUi::eRIXEditor::eTreeEntry* entry = trajectories->Selection();
    Game::Trajectories* database = Database();
    xHelper::xCamera::eTrajectory* chosen =
        entry != nullptr && !entry->group && database != nullptr ? database->Find(entry->name) : nullptr;
    if (panel != nullptr)
        panel->trajectory = chosen;
    // The new key frames must be in the list before the choice is read, or the index would belong
    // to the earlier trajectory.
    keyFrames->Setup(chosen);
    // A key frame of the trajectory shown before is no choice now.
    ReadKeyFrameChoice();
    Enable("preview", true);
    Enable("timescale", true);
}

void eCameraManagerBar::ReadKeyFrameChoice()
{
    const xUi::eRIXEditor::eTreeEntry* entry = keyFrames->Selection();
    // -1 means no key frame: choosing the entry with item 2 stores 2 and enables the update
    // button, while a group line stores -1 and disables it.
    const int index = entry != nullptr && !entry->group ? entry->item : -1;
    if (panel != nullptr)
        panel->keyFrame = index;
    Enable("kf_update", index >= 0);
}

void eCameraManagerBar::Preview()
{
    xHelper::xCamera::eTrajectory* trajectory = panel != nullptr ? panel->trajectory : nullptr;
    // The return comes before Stop, so asking for a preview without key frames leaves a running
    // one alone.
    if (trajectory == nullptr || trajectory->Size() == 0)
        return;
    // The selection is dropped for the preview, yet panel->keyFrame keeps its value because the
    // notice is ignored while muted_ is set.
    muted_ = true;
    keyFrames->TreeSelect(-1);
    muted_ = false;
    if (ePlayer* player = Player()) {
        // A preview already under way is ended first, so pressing the button again starts the path
        // afresh.
        player->Stop();
        player->Start(trajectory, 0);
    }
}

void eCameraManagerBar::StoreCamera(int index)
{
    xHelper::xCamera::eTrajectory* trajectory = panel != nullptr ? panel->trajectory : nullptr;
    if (trajectory == nullptr)
        return;
    // The panel cannot be null here, since the trajectory was taken from it.
    if (index < 0)
        index = panel->keyFrame;
    // Tested after the replacement above, so it also catches a missing choice and an index left
    // from a longer path. With 3 key frames, 0 to 2 pass and 3 is refused.
    if (index < 0 || index >= trajectory->Size())
        return;
    trajectory->Update(index);
    keyFrames->Refresh(true);
}

void eCameraManagerBar::OpenTimeScale()
{
    if (scaleBox != nullptr)
        scaleBox->Close();
    scaleBox = xUi::InputBox(this, "Scale times of whole path", "1");
}

void eCameraManagerBar::ScaleTimes()
{
    xUi::eInputBox* box = scaleBox;
    // A confirmation without an open box has no text to read and is dropped.
    if (box == nullptr)
        return;
    // Cleared before Close, so that a notice sent while the box closes no longer matches scaleBox
    // in OnNotify.
    scaleBox = nullptr;
    // The text is copied while the box is still open, as both the conversion and the error message
    // need it later.
    const string text = box->Text();
    // The box is done with; nothing of it is used after its confirmation.
    box->Close();
    const float scale = FromString<float>(text);
    // Zero would put every key frame at 0, a negative number reverse the
    // path, an infinity or not-a-number leave no times at all.
    if (!std::isfinite(scale) || scale <= 0) {
        Game::ReportError(kScaleRefused, "Time scale must be a positive number: \"" + text + "\"");
        return;
    }
    // This test follows the number's check, so a bad number is reported even when no trajectory is
    // chosen.
    if (panel == nullptr || panel->trajectory == nullptr)
        return;
    // The scale multiplies the times: with 2, a key frame at 3 moves to 6.
    panel->trajectory->TimeScale(scale);
    keyFrames->Refresh(true);
}

// A name without a matching button is passed over silently.
void eCameraManagerBar::Enable(const char* button, bool on) const
{
    if (xUi::eButton* found = Button(button))
        found->Flag(xUi::eDialog::kEnabled, on);
}

xUi::eButton* eCameraManagerBar::Button(const char* name) const
{
    // The cast gives null both for a missing child and for one that is not a button.
    return dynamic_cast<xUi::eButton*>(GetDialog(name));
}

}  // namespace xSceneControl
