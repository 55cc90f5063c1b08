#pragma once
// The game's standard camera control, over the engine's: a band of view
// angles that depends on the camera distance, with a default view at 80 % of
// the distance range; the map shuffle (a timed glide to a point); reactions
// to the game's events (look at, follow, re-initialise) and the game-pad;
// and the scrolling by mouse, keys and map grab in Update.
//
//     auto* control = new Game::VhCameraControl;   // made by the game flow
//     xSceneControl::eCameraControl::Current(control);
//     control->Update(false, 1.6f);                 // once a frame
#include <cstdint>

#include "app/camera_control.h"
#include "game/game_api.h"
#include "geometry/vec2.h"
#include "geometry/vec3.h"

namespace xHid {
class eKeyboard;
class eMouse;
}  // namespace xHid

namespace Game {

class GAME_API VhCameraControl : public xSceneControl::eCameraControl {
public:
    // The game's events the control hears or sends.
    enum : uint32_t {
        EVENT_QUANT_TICK = 7000064,    // eEventValue<float>: the quant's seconds
        EVENT_GRAB_STARTED = 7000293,  // the map grab began
        EVENT_GRAB_ENDED = 7000294,
        EVENT_SHUFFLE_TO = 7000295,    // eEventValue<Vec3>: glide to the point
        EVENT_SPEED_CHANGED = 7000296, // CameraSpeedData
        EVENT_LOOK_AT = 7000297,       // LookAtData
        EVENT_KEEP_VIEW = 7000299,     // keep the view at the next default view
        EVENT_ENTITY_GONE = 7000366,   // xEntity::eEntityEventData
        EVENT_KEY_SCROLLED = 7200069,  // the camera was scrolled by keys
    };

    // The glide of the map shuffle.
    struct GAME_API Shuffle {
        float elapsed = 0;
        float duration = 0;
        Vec3 from{0, 0, 0};
        Vec3 to{0, 0, 0};
        bool active = false;

        // Over |to - from| * 0.01 * "cam_mapShuffleTime"; a glide of almost
        // no time is reset instead.
        void Start(const Vec3& start, const Vec3& end);
        // The point after step more; past the end the record is reset and
        // the point is the goal.
        Vec3 Step(float step);
        void Reset() { *this = Shuffle(); }
    };

    // Registers its events, resets, and says so on the console.
    VhCameraControl();
    ~VhCameraControl() override;
    VhCameraControl(const VhCameraControl&) = delete;
    VhCameraControl& operator=(const VhCameraControl&) = delete;

    void HandleEvent(eEvent& event) override;
    // Scrolling, the map grab, the view limit, the base's step and the lift.
    void Update(bool useOwnTime, float step) override;

    // The default view, or, once after EVENT_KEEP_VIEW, the present view half
    // a degree steeper. A target puts the camera at its door point (facing
    // it) or at its position.
    void SetDefaultCameraPosition(xEntity::eEntity* target);
    // Mouse scrolling off, the key speed 0, the default view.
    void ResetControl();
    // A camera key of the workspace: 4097/4098 the forward axis, 4099/4100
    // the sideways one; flags bit 0 pressed, bit 1 released.
    void OnKeyAxis(int code, uint8_t flags);
    // The angle to use for the view at the distance: kept in the band that
    // the distance allows, and where it lay in it.
    float LimitViewAngle(float angle, float distance);
    // Mouse motion (dx, dy) of event 12048.
    void OnMouseMotion(int dx, int dy);
    void ResetMouseScroll();
    // Whether the player may move the camera now.
    bool IsInputAllowed() const;

    const Shuffle& CurrentShuffle() const { return shuffle_; }
    bool KeepView() const { return keepView_; }
    float BandPosition() const { return bandPosition_; }
    bool MouseScrollActive() const { return mouseScrollActive_; }
    float KeyScrollSpeed() const { return keyScrollSpeed_; }

protected:
    // The default view at 80 % of the distance range; its view angle.
    float ApplyDefaultView();
    // The camera over the auto-lifting volumes (clipping on, auto lift off).
    void LiftToVolumes();
    void StepShuffle(float step);

private:
    void OnQuantTick(float step);
    void OnGamepad(uint32_t code, int pad);
    void UpdateMouseScroll(bool useOwnTime, float step);
    void UpdateKeyboardScroll(const xHid::eKeyboard* keyboard, float step);
    void UpdateMapGrab(const xHid::eMouse& mouse);
    void DragMap();

    float lastViewAngle_ = -1.0f;
    float lastDistance_ = -1.0f;
    bool limitsValid_ = true;
    float bandPosition_ = 0;
    Vec2 mouseScrollDirection_{0, 0};
    float mouseScrollSpeed_ = 0;
    float mouseScrollDelay_ = 0;
    float keyScrollSpeed_ = 0;
    float keyScrollDelay_ = 0;
    bool mouseScrollActive_ = false;
    float padZoomIn_ = 0;
    float padZoomOut_ = 0;
    float padRotateX_ = 0;
    float padRotateY_ = 0;
    float keyAxisX_ = 0;
    float keyAxisY_ = 0;
    bool keepView_ = false;
    Shuffle shuffle_;
};

// 7000297: the entity to look at (null: only the move stops), and whether
// to follow it.
struct GAME_API LookAtData : eEventData {
    LookAtData(xEntity::eEntity* entity, bool follow) : entity(entity), follow(follow) {}
    xEntity::eEntity* entity;
    bool follow;
};

// 7000296: the control whose speed changed.
struct GAME_API CameraSpeedData : eEventData {
    explicit CameraSpeedData(xSceneControl::eCameraControl* control) : control(control) {}
    xSceneControl::eCameraControl* control;
};

}  // namespace Game
