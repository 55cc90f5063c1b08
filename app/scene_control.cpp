// The control registry and list, the current control, and the base
// control's life and events.
#include "app/scene_control.h"

#include <algorithm>
#include <cstring>

#include "app/camera_control.h"
#include "app/scene_control_list.h"
#include "app/selection_abstract.h"
#include "base/debug.h"
#include "base/format.h"
#include "base/intrusive_registrator_head.h"
#include "scene/scene/scene_events.h"
#include "ui/desktop.h"

// Defines the registry that the header declares; Get walks its records to find a control's maker.
INTRUSIVE_REGISTRY(APP_API, xSceneControl::eSceneControlKind, xSceneControl::eSceneControl);

namespace xSceneControl {

namespace {

constexpr xDebug::eWhere kUnknownControl{"sc", 90};

eSceneControl* current = nullptr;
// Kept apart from current: disabling makes Active() false but leaves the current control in place,
// so enabling again needs no Activate call.
bool disabled = false;

}  // namespace

eSceneControl::eSceneControl()
{
    Listen();
    CreateMouseIntegrator();
}

// The copy registers for the events itself, but does not enter the control list or become current.
// It takes over the averages and their stale flag as they are, so CreateMouseIntegrator is not
// called.
eSceneControl::eSceneControl(const eSceneControl& other)
    : eEventable(other), eSchedulable(other), eIR_Item(other), frameStart_(other.frameStart_),
      frameEnd_(other.frameEnd_), frameStartWorld_(other.frameStartWorld_), frameEndWorld_(other.frameEndWorld_),
      phase_(other.phase_), cursor_(other.cursor_), pitch_(other.pitch_), yaw_(other.yaw_), scroll_(other.scroll_),
      integratorsStale_(other.integratorsStale_), lastMouse_(other.lastMouse_), grabbing_(other.grabbing_),
      grabPoint_(other.grabPoint_), grabHeight_(other.grabHeight_), kind_(other.kind_)
{
    Listen();
}

// Copies the control's own fields and leaves the base classes alone, so the target keeps its own
// event handlers and timers. A new field has to be added both here and in the copy constructor.
eSceneControl& eSceneControl::operator=(const eSceneControl& other)
{
    if (this == &other)
        return *this;
    frameStart_ = other.frameStart_;
    frameEnd_ = other.frameEnd_;
    frameStartWorld_ = other.frameStartWorld_;
    frameEndWorld_ = other.frameEndWorld_;
    phase_ = other.phase_;
    cursor_ = other.cursor_;
    pitch_ = other.pitch_;
    yaw_ = other.yaw_;
    scroll_ = other.scroll_;
    integratorsStale_ = other.integratorsStale_;
    lastMouse_ = other.lastMouse_;
    grabbing_ = other.grabbing_;
    grabPoint_ = other.grabPoint_;
    grabHeight_ = other.grabHeight_;
    kind_ = other.kind_;
    return *this;
}

eSceneControl::~eSceneControl()
{
    // Activate(false) is not called: in a destructor a virtual call no longer reaches the derived
    // class's override.
    if (current == this)
        current = nullptr;
    PurgeTimers();
    RemoveHandlers();
}

void eSceneControl::Listen()
{
    // The same six events have their cases in HandleEvent; a new one needs an entry in both.
    for (uint32_t id : {uint32_t(EVENT_CAMERA_REBUILT), uint32_t(xScene::EVENT_READY), uint32_t(xScene::EVENT_DESTROYED),
                        uint32_t(EVENT_MOUSE_AT_EDGE), uint32_t(EVENT_MOUSE_INSIDE), uint32_t(EVENT_MAIN_WINDOW_ACTIVITY)})
        SetHandler(id);
}

void eSceneControl::RestartIntegrators()
{
    pitch_.Restart();
    yaw_.Restart();
    scroll_.Restart();
}

void eSceneControl::CreateMouseIntegrator()
{
    if (!integratorsStale_)
        return;
    integratorsStale_ = false;
    lastMouse_ = xUi::MousePosition();
    RestartIntegrators();
}

void eSceneControl::HandleEvent(eEvent& event)
{
    switch (uint32_t(event)) {
    case xScene::EVENT_DESTROYED:
    case xScene::EVENT_READY:
        // Without the flag, CreateMouseIntegrator below would return at once and lastMouse_ would
        // keep its old place.
        integratorsStale_ = true;
        RestartIntegrators();
        if (phase_ != SP_IDLE)
            EndSelection();
        CreateMouseIntegrator();
        cursor_.clear();
        break;
    case EVENT_MAIN_WINDOW_ACTIVITY:
        // The event's payload is not read: the scroll stops both when the window comes to the
        // front and when it leaves it.
        scroll_.Restart();
        eCameraControl::Current()->Scroll(Vec2(0.0f, 0.0f));
        break;
    case EVENT_CAMERA_REBUILT:
        // The camera may now show something else under a mouse that has not moved, so the region
        // is worked out again at the same pixel.
        ExpandSelectionRegion(xUi::MousePosition());
        break;
    case EVENT_MOUSE_INSIDE:
        if (eCameraControl* camera = Active() ? eCameraControl::Current() : nullptr) {
            scroll_.Restart();
            const ePoint2Generic<int> motion = camera->MapMotion();
            if (motion.x != 0 || motion.y != 0) {
                camera->MapMotion(ePoint2Generic<int>{});
            }
        }
        break;
    case EVENT_MOUSE_AT_EDGE:
        OnEdge(event);
        break;
    default:
        break;
    }
}

void eSceneControl::Create() {}
void eSceneControl::UpdateCamera(float) {}
void eSceneControl::Activate(bool) {}
void eSceneControl::Cancel() {}
bool eSceneControl::OnDragging(int) { return false; }
void eSceneControl::OnMouse(const xUi::xInput::eEvent&) {}
void eSceneControl::CheckupCursor() {}
void eSceneControl::GetHint(xUi::xHint::eInfo*) const {}
bool eSceneControl::FillSelection() const { return false; }

eSelectionAbstract& eSceneControl::Selection()
{
    // One object shared by the controls that do not override this; a change made through the
    // reference shows in all of them.
    static eSelectionAbstract none;
    return none;
}

bool eSceneControl::Active() const { return !disabled && current == this; }

bool eSceneControl::IsCurrent() const { return current == this; }

eSceneControl* Find(const char* name)
{
    if (name == nullptr)
        return nullptr;
    // Looking up makes no list; without one there is no control to find.
    eControls* controls = eControls::Find();
    if (controls == nullptr)
        return nullptr;
    for (eSceneControl* control : *controls)
        if (std::strcmp(control->Name(), name) == 0)
            return control;
    return nullptr;
}

eSceneControl* Get(const char* name)
{
    if (eSceneControl* listed = Find(name))
        return listed;
    eSceneControl* made = nullptr;
    if (name != nullptr)
        for (const eSceneControlKind& kind : eSceneControlKind::Instances())
            if (xIntrusive::SameKey(kind.key, name)) {
                made = kind.creator();
                // Name() reads its text from this record. Without it the name would be empty, Find
                // would miss the control, and the next Get would make a second one. A record that
                // the creator has set stays.
                if (made != nullptr && made->kind_ == nullptr)
                    made->kind_ = &kind;
                // The first record of the name decides, even when its creator returns null; that
                // case ends in the error below.
                break;
            }
    if (made == nullptr)
        xDebug::Error(kUnknownControl, format("%1%: unknown scene control") % (name != nullptr ? name : ""));
    // Runs before the control is listed, so a Find of its name from within Create does not see it
    // yet.
    made->Create();
    eControls::Get()->push_back(made);
    return made;
}

void Current(const char* name)
{
    // An unknown name is reported before anything changes.
    Current(Get(name));
}

// During Activate(false) Current() still answers the old control, during Activate(true) already
// the new one. Null just deactivates.
void Current(eSceneControl* control)
{
    if (current != nullptr)
        current->Activate(false);
    current = control;
    if (current != nullptr)
        current->Activate(true);
}

eSceneControl* Current() { return current; }

void Close(const char* name)
{
    eSceneControl* control = Find(name);
    if (control == nullptr)
        return;
    if (current == control)
        current = nullptr;
    eControls* controls = eControls::Find();
    // Find has returned the control from this list, so the list exists and the search hits. The
    // entry goes before the object does, which leaves no dangling pointer for a later Find to
    // follow.
    controls->erase(std::find(controls->begin(), controls->end(), control));
    delete control;
}

void DisableControl(bool disable) { disabled = disable; }

bool DisableControl() { return disabled; }

}  // namespace xSceneControl
