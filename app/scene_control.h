#pragma once
// Scene controls: what turns the mouse, the wheel and the keys over the
// scene view into camera motion and a selection frame. Kinds are registered
// by name; a control is made on first use and kept in the control list, and
// at most one is current: only that one gets the view's input and the
// camera step the main loop makes after each quant.
//
//     xSceneControl::Current("free_fly");              // made, then current
//     if (xSceneControl::eSceneControl* control = xSceneControl::Current())
//         control->UpdateCamera(false);
//     const Vec3 ground = xSceneControl::ScreenToWorld(mouse->Position());
#include <cstddef>
#include <cstdint>

#include "app/app_api.h"
#include "app/scene_control_integrator.h"
#include "base/event.h"
#include "base/intrusive_registrator.h"
#include "base/point2.h"
#include "base/schedulable.h"
#include "base/string.h"
#include "geometry/box.h"
#include "geometry/vec2.h"
#include "geometry/vec3.h"
#include "loombase/rect_allocator.h"

namespace xUi {
namespace xInput {
class eEvent;
}
namespace xHint {
struct eInfo;
}
}  // namespace xUi

namespace xSceneControl {

class eSceneControl;
class eSelectionAbstract;
// A control kind's record: its name and what makes one.
using eSceneControlKind = eIntrusiveRegInfo<eSceneControl, const char*>;

// Events a control follows.
enum : uint32_t {
    EVENT_MAIN_WINDOW_ACTIVITY = 18,
    EVENT_CAMERA_REBUILT = 11021,
    EVENT_MOUSE_INSIDE = 12022,
    EVENT_MOUSE_AT_EDGE = 12048,
};

// Selection phases.
enum eSelectionPhase : int32_t {
    SP_IDLE = 0,
    SP_PRESSED = 1,   // begun, no frame shown yet
    SP_FRAMING = 2,
};

class APP_API eSceneControl : public eEventable, public eSchedulable, public eIR_Item<eSceneControl, const char*> {
public:
    eSceneControl();
    eSceneControl(const eSceneControl& other);
    eSceneControl& operator=(const eSceneControl& other);
    ~eSceneControl() override;

    void HandleEvent(eEvent& event) override;
    // Once, right after Get made the control.
    virtual void Create();
    // The control's own camera step; dt counts tens of milliseconds.
    virtual void UpdateCamera(float dt);
    // False on the control that stops being current, true on the new one.
    virtual void Activate(bool on);
    virtual void BeginSelection();
    virtual void EndSelection();
    virtual void Cancel();
    virtual bool OnDragging(int how);
    // Frame tracking, middle-button rotation and grab panning.
    virtual void Scene_MouseMove(const ePoint2Generic<int>& point);
    virtual void OnMouse(const xUi::xInput::eEvent& event);
    // The left button with Space held starts grab panning.
    virtual bool Scene_Keydown(const xUi::xInput::eEvent& event);
    virtual bool Scene_Keyup(const xUi::xInput::eEvent& event);
    // Wheel zoom by notches.
    virtual void OnScroll(int notches);
    virtual bool UpdateCursor();
    virtual void CheckupCursor();
    // Paints when this control is current.
    virtual void Render();
    // The selection frame.
    virtual void Paint();
    virtual void GetHint(xUi::xHint::eInfo* info) const;
    virtual eSelectionAbstract& Selection();
    // The world point seen at a point of the camera's screen space: the
    // first thing the view ray meets, else the ray's point at height 0.
    virtual void CameraToWorld(const Vec3& screen, Vec3& world) const;
    virtual void ExpandSelectionRegion(const ePoint2Generic<int>& point);
    // Whether the frame is filled as well as outlined.
    virtual bool FillSelection() const;

    // The record this control was made from (set by Get); classes
    // registered otherwise answer their own.
    const eSceneControlKind* IR_Info() const override { return kind_; }
    const char* IR_Id() const override { return kind_ != nullptr ? kind_->key : ""; }

    const char* Name() const { return IR_Id(); }
    // Controls enabled and this one current.
    bool Active() const;
    bool IsCurrent() const;
    // The main loop's step after each quant (suppress: none).
    void UpdateCamera(bool suppress);
    // Restarts the averages when they are stale.
    void CreateMouseIntegrator();
    Vec3 ScreenspaceScrollingAnchor() const;
    // The frame on the screen, in whole pixels.
    eRect SelectionRect() const;
    // The frame in the perspective camera's projection space, depth 0 to 1.
    xGeometry::eBoxGeneric<Vec3> SelectionRegion() const;

    eSelectionPhase Phase() const { return phase_; }
    bool Grabbing() const { return grabbing_; }
    const string& CursorName() const { return cursor_; }

protected:
    ePoint2Generic<int> frameStart_;
    ePoint2Generic<int> frameEnd_;
    Vec3 frameStartWorld_{ZERO_VALUE};
    Vec3 frameEndWorld_{ZERO_VALUE};
    eSelectionPhase phase_ = SP_IDLE;
    string cursor_;
    eMouseIntegrator<float> pitch_{3, 0.0f};
    eMouseIntegrator<float> yaw_{3, 0.0f};
    eMouseIntegrator<Vec2> scroll_{3, Vec2(0.0f, 0.0f)};
    bool integratorsStale_ = true;
    ePoint2Generic<int> lastMouse_;
    bool grabbing_ = false;
    Vec3 grabPoint_{ZERO_VALUE};
    float grabHeight_ = 0.0f;

private:
    friend APP_API eSceneControl* Get(const char* name);
    void Listen();
    void RestartIntegrators();
    // Edge scrolling (event 12048).
    void OnEdge(const eEvent& event);

    const eSceneControlKind* kind_ = nullptr;
};

// The listed control of the name, else a new one from the first record of
// the name (Create called, appended to the list). An unknown name is an
// error ("%1%: unknown scene control").
APP_API eSceneControl* Get(const char* name);
// The listed control of the name, or null; makes none.
APP_API eSceneControl* Find(const char* name);
// Get of the name made current; an unknown name changes nothing.
APP_API void Current(const char* name);
// Activate(false) on the current one, the new one current, then its
// Activate(true); the same control again is deactivated and reactivated.
APP_API void Current(eSceneControl* control);
inline void Current(std::nullptr_t) { Current(static_cast<eSceneControl*>(nullptr)); }
// The current control, or null.
APP_API eSceneControl* Current();
// Deletes the listed control of the name; when it is current, none is
// (without Activate(false)).
APP_API void Close(const char* name);
// The switch that disables every control at once.
APP_API void DisableControl(bool disable);
APP_API bool DisableControl();

// A pixel of the perspective camera's view port in the camera's screen
// space, for xRender::eCamera::UnXform: x from -1 at the left edge to 1 at
// the right, y from 1 at the top to -1 at the bottom, depth 0.
APP_API Vec3 ScreenToCamera(const ePoint2Generic<int>& pixel);
// The way back: a point of the screen space to its pixel (not rounded).
APP_API Vec2 CameraToScreen(const Vec3& screen);
// The world point under the pixel: the current control's CameraToWorld,
// without one the view ray's point at height 0.
APP_API Vec3 ScreenToWorld(const ePoint2Generic<int>& pixel);

}  // namespace xSceneControl

INTRUSIVE_REGISTRY_DECLARE(APP_API, xSceneControl::eSceneControlKind, xSceneControl::eSceneControl);
