// The progress dialogs' throttled redraw, the default box and its detector.
#include "app/scene_io_dialog.h"

#include <algorithm>
#include <limits>

#include "app/application.h"
#include "base/event_value.h"
#include "base/format.h"
#include "base/hr_time.h"
#include "io/name.h"
#include "platform/clock.h"
#include "scene/scene/scene_events.h"
#include "scene/scene/scene_io_progress.h"
#include "scene/scene/scene_manager.h"
#include "ui/cursor.h"
#include "ui/ui_frame.h"

namespace xUi {

namespace {

// Points of progress (hundredths) below which a store's interval doubles,
// and above which it falls back.
constexpr float kSlow = 0.5f;
constexpr float kJump = 5.0f;

constexpr uint32_t kBarColour = 0xA00A3B76;

// Draws a frame inside the caller's own call, since the main loop is not running to do it; without
// an application it does nothing.
void RenderNow()
{
    if (xApp::eApplication::current != nullptr)
        xApp::eApplication::current->RenderScreen();
}

}  // namespace

template <class Base>
eSceneIODialog<Base>::~eSceneIODialog()
{
    // A dialog deleted without Destroy still gives its lock back.
    if (locked_)
        xCursor::Unlock();
}

template <class Base>
void eSceneIODialog<Base>::Create()
{
    xCursor::Lock(xCursor::BUSY);
    locked_ = true;
    Base::Create();
    SetHandler(xScene::EVENT_PROGRESS_STEP);
    SetHandler(xScene::EVENT_PROGRESS_COMPLETE);
    // Starting below zero makes the first redraw count as a jump: a fraction of 0 is then 100
    // points of progress. For a store, that halves the interval from 0.06 to 0.03 s.
    lastFraction_ = -1;
    Rearm();
}

template <class Base>
void eSceneIODialog<Base>::Destroy()
{
    if (locked_) {
        xCursor::Unlock();
        // Cleared so that the destructor does not unlock the cursor a second time.
        locked_ = false;
    }
    Base::Destroy();
}

template <class Base>
void eSceneIODialog<Base>::HandleEvent(eEvent& event)
{
    if (uint32_t(event) == xScene::EVENT_PROGRESS_STEP) {
        // Every step asks: the coarse clock and one comparison keep that
        // cheap beside the step; the redraw is out of this path.
        if (int64_t(xPlatform::CoarseCounter()) >= due_)
            Redraw(event);
        return;
    }
    if (uint32_t(event) == xScene::EVENT_PROGRESS_COMPLETE)
        this->Close();
}

template <class Base>
void eSceneIODialog<Base>::Redraw(const eEvent& event)
{
    const float fraction = xScene::io_progress.Percent();
    const float points = (fraction - lastFraction_) * 100.0f;
    float candidate = interval_;
    // Slow redraws take the interval from 0.06 to 0.12 and then 0.24 s. A jump at 0.24 gives 0.06,
    // since half of it is still above the cap, and progress between the two limits changes
    // nothing.
    if (points < kSlow)
        candidate = interval_ * 2;
    else if (points > kJump)
        candidate = std::min(kInterval, interval_ / 2);
    lastFraction_ = fraction;
    // A load keeps its interval.
    if (xScene::io_progress.Type() == xScene::eIOProgress::eStore)
        interval_ = candidate;
    if (bar_ != nullptr && bar_->Value() != lastFraction_)
        bar_->Value(lastFraction_);
    if (text_ != nullptr) {
        const auto* step = static_cast<const eEventValue<const char*>*>(event.Data());
        // The event's value is itself a pointer to the text, so each level is tested before it is
        // read; a step without text empties the label.
        const char* label = step != nullptr && step->value != nullptr && *step->value != nullptr ? *step->value : "";
        if (text_->Text() != label)
            text_->Text(label);
    }
    RenderNow();
    // Read after the frame is drawn, so the interval counts from the end of the redraw and a slow
    // frame does not make the very next step draw again. Rearm needs both this reading and the new
    // interval.
    stopwatch_ = int64_t(xPlatform::CoarseCounter());
    Rearm();
}

template <class Base>
void eSceneIODialog<Base>::Rearm()
{
    // Before the first redraw the due time is the lowest value there is, so the first step draws
    // at once.
    due_ = stopwatch_ == 0 ? std::numeric_limits<int64_t>::min() : stopwatch_ + eHRTimeImpl::FromSecond(interval_);
}

// The template's bodies are in this source and the header declares these two as extern, so another
// base needs its own line here to link.
template class eSceneIODialog<eBox>;
template class eSceneIODialog<eDialog>;

void eDefaultSceneIODialog::Create()
{
    eSceneIODialog<eBox>::Create();
    Size(400, 130);
    // Placed after Size because the width is taken from the box: 400 leaves a bar of 360.
    bar_ = Progress(this, false, kBarColour, Width() - 40, 30, 20, kCentred);
    bar_->Flag(kPassive, true);
    text_ = Text(this, "", 30, 0);
    text_->AutoSize(Width() - 40, kFromContent);
    text_->Location(30, kCentred);
}

string SceneIOTitle(int type, const string& map, const string& mission)
{
    const char* what = type == xScene::eIOProgress::eLoad ? "Loading" : type == xScene::eIOProgress::eStore ? "Saving" : "";
    // The format supplies the space after the verb: map "a" with mission title "b" gives "Loading
    // (a:b)" for a load.
    return what + (format(" (%1%:%2%)") % map % xIo::GetItem(mission, xIo::eItemTitle)).str();
}

eDefaultSceneIODetector::eDefaultSceneIODetector() { SetHandler(xScene::EVENT_PROGRESS_START); }

eDefaultSceneIODetector::~eDefaultSceneIODetector() = default;

void eDefaultSceneIODetector::HandleEvent(eEvent& event)
{
    if (uint32_t(event) != xScene::EVENT_PROGRESS_START)
        return;
    const xScene::eManager* manager = xScene::WorkingManager();
    const string title = SceneIOTitle(xScene::io_progress.Type(), manager ? string(manager->MapFile()) : string(),
                                      manager ? string(manager->MissionFile()) : string());
    auto* box = new eDefaultSceneIODialog;
    if (eDialog* desktop = GetDesktop())
        desktop->InsertChild(box);
    box->Create();
    box->Title(title);
    // Shows the box before the first step arrives. The detector keeps no pointer to it, as the box
    // closes itself on the completion event.
    RenderNow();
}

}  // namespace xUi
