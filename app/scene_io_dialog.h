#pragma once
// The progress of a scene's load or store shown while the main loop waits:
// a dialog over a box or a plain dialog that redraws the screen at once on
// the scene's step events (13040), at most once an interval, and closes
// itself at the end (13042). The busy cursor is locked while it is made.
// The clock is the coarse one. The interval is 0.06 s; while storing it doubles as long as a redraw
// shows less than half a point of progress and falls back to at most
// 0.06 s after more than five.
//
//     auto* box = new xUi::eDefaultSceneIODialog;
//     xUi::GetDesktop()->InsertChild(box);
//     box->Create();
#include "app/app_api.h"
#include "base/event.h"
#include "ui/box.h"
#include "ui/controls.h"
#include "ui/dialog.h"

namespace xUi {

template <class Base>
class APP_API eSceneIODialog : public Base, public eEventable {
public:
    static constexpr float kInterval = 0.06f;

    eSceneIODialog() = default;
    ~eSceneIODialog() override;

    // The busy cursor, the base, the step and end events; nothing shown yet.
    void Create() override;
    // The cursor unlocked, then the base.
    void Destroy() override;
    void HandleEvent(eEvent& event) override;

    float Interval() const { return interval_; }
    float LastFraction() const { return lastFraction_; }
    eProgress* Bar() const { return bar_; }
    eText* Label() const { return text_; }

protected:
    eProgress* bar_ = nullptr;
    eText* text_ = nullptr;

private:
    // The throttle passed: the bar, the text and a frame at once.
    [[gnu::noinline]] void Redraw(const eEvent& event);
    // The reading from which a step redraws: the last redraw's and the
    // interval; any reading before the first redraw.
    void Rearm();

    // The clock reading of the last redraw; 0 before the first.
    int64_t stopwatch_ = 0;
    float interval_ = kInterval;
    int64_t due_ = 0;
    float lastFraction_ = -1;
    bool locked_ = false;
};

extern template class eSceneIODialog<eBox>;
extern template class eSceneIODialog<eDialog>;

// The small box of any load or store: 400 x 130, a bar and a line of text.
class APP_API eDefaultSceneIODialog : public eSceneIODialog<eBox> {
public:
    void Create() override;
};

// Shows the default box when the outermost load or store begins (13041),
// titled "Loading" or "Saving" with the map and the mission.
class APP_API eDefaultSceneIODetector : public eEventable {
public:
    eDefaultSceneIODetector();
    ~eDefaultSceneIODetector() override;
    void HandleEvent(eEvent& event) override;
};

// " (map:mission)" after "Loading" (type 1), "Saving" (2) or nothing: the
// map's resource name and the title of the mission's.
APP_API string SceneIOTitle(int type, const string& map, const string& mission);

}  // namespace xUi
