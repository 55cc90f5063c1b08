#pragma once
// The camera control: what moves the scene's perspective camera for the
// player: edge and key scrolling over the ground, zoom, pitch and yaw within
// limits, following an entity, short flights, keeping the look-at point in
// the player's area and lifting the camera over high ground. It also places
// the sound listener. The control holds only motion state; every camera
// quantity lives in the render camera. One control is current at a time;
// with none set the process's default one answers.
//
//     xSceneControl::eCameraControl* control = xSceneControl::eCameraControl::Current();
//     control->Scroll(Vec2(0, -1));      // forward, until Scroll(0, 0)
//     control->UpdateListener();
//     control->Update(false, 1.6f);      // 16 ms of motion
//     control->Follow(unit, 0);          // keeps the offset to the unit
#include <cstdint>
#include <memory>
#include <vector>

#include "app/app_api.h"
#include "app/camera_shaker.h"
#include "base/color.h"
#include "base/event.h"
#include "base/point2.h"
#include "geometry/vec2.h"
#include "geometry/vec3.h"
#include "loombase/soft_link.h"

namespace xEntity {
class eEntity;
}
namespace xHelper::xCamera {
class eTrajectory;
}

namespace xSceneControl {

class APP_API eCameraControl : public eEventable {
public:
    // 1: look at the entity from a fixed eye point; else keep the offset.
    using eFollowMode = int;
    static constexpr eFollowMode FM_OFFSET = 0;
    static constexpr eFollowMode FM_LOOK_AT = 1;
    // Sent with an xEntity::eEntityEventData when an entity's animation
    // moved it.
    static constexpr uint32_t EVENT_ENTITY_MOVED = 13026;

    // The smoothing of the look-at height: heights in world units, the
    // velocity in height per Integrate.
    struct APP_API eAltitudeIntegrator {
        float velocity = 0;
        float current = 0;
        float target = 0;

        // At rest at h.
        void Init(float h);
        void Clear();
        void Target(float h) { target = h; }
        // At h, at rest.
        void Set(float h);
        float Current() const { return current; }
        // One step toward the target with dt's acceleration and speed
        // limit, at rest inside the steady band; whether the height moved.
        bool Integrate(float dt);
    };

    // A linear motion of the look-at point in the integrator's time unit.
    struct APP_API eMoveIntegrator {
        Vec2 from{0, 0};
        Vec2 to{0, 0};
        float duration = 0;
        float elapsed = 0;

        void Clear();
        // From the camera's look-at point.
        void Start(const Vec2& to, float duration);
        bool Active() const;
        // The point after dt more; the end clears the integrator and gives
        // exactly the goal.
        Vec2 Integrate(float dt);
    };

    // The sample pattern of the ground height around the eye: rings of 1,
    // 7, 13, 19, 25 and 30 points on the lower half of an ellipsoid of
    // horizontal semi-axis 5 and vertical semi-axis 1.
    struct APP_API eAutoLiftingVolume {
        eAutoLiftingVolume();
        // The highest ground or water under the pattern scaled by the radius
        // around the point; −1e38 for no pattern.
        float Depth(const Vec3& point, float radius) const;
        // Three axis lines at every pattern point, on the debug layer.
        void Paint(const Vec3& point, float radius, const eRGBAColor& colour) const;

        std::vector<Vec3> points;
    };

    // Not following, not moving, the height at 0.
    eCameraControl();
    // Every member; the follow link joins the entity's links.
    eCameraControl(const eCameraControl& other);
    eCameraControl& operator=(const eCameraControl& other);
    // Stops being current.
    ~eCameraControl() override;
    // 13026 of the followed entity: the offset is taken again. Derived
    // controls register for it themselves.
    void HandleEvent(eEvent& event) override;
    // The scroll direction changed: the move ends and the flight stops.
    virtual void OnMapMotion();
    // One step of the camera; dt counts tens of milliseconds. The flag is
    // the derived controls'. Runs outside the game's quants.
    virtual void Update(bool immediate, float dt);
    // Follows the entity (null: none) in the mode, from the present offset.
    virtual void Follow(xEntity::eEntity* entity, eFollowMode mode);
    // Back to the user's own view; nothing here.
    virtual void RestoreUserView();

    // The current control: the one set, else the default one.
    static eCameraControl* Current();
    // Sets the current control (null: the default one answers).
    static void Current(eCameraControl* control);
    static float ScrollSpeed() { return scroll_speed; }
    static void ScrollSpeed(float speed) { scroll_speed = speed; }
    static bool InvertMouseWheel() { return invert_mouse_wheel; }
    static void InvertMouseWheel(bool invert) { invert_mouse_wheel = invert; }
    // "cam_clip": the look-at point kept in the user's area, zoom and pitch
    // limited, the height smoothed and lifted.
    static bool ClipMotion();
    // A different value is stored and told to the setting's observers.
    static void ClipMotion(bool clip);

    // The perspective camera's look-at point, pitch, yaw, distance and
    // field of view.
    const Vec3& Position() const;
    void Position(const Vec3& lookAt) const;
    float ViewAngle() const;
    void ViewAngle(float radians) const;
    float YawAngle() const;
    void YawAngle(float radians) const;
    float Distance() const;
    void Distance(float distance) const;
    float FOV() const;
    // Stores and updates the camera.
    void FOV(float radians) const;
    void DisableUpdate(bool disable) const;
    void Update(const char* reason) const;

    // The scroll direction in screen steps; (0, 0) when not scrolling.
    ePoint2Generic<int> MapMotion() const { return mapMotion_; }
    // A new direction is stored and told to OnMapMotion.
    void MapMotion(ePoint2Generic<int> motion);
    // MapMotion of the components truncated toward zero.
    void Scroll(const Vec2& motion);
    // Moves the look-at point to the goal: directly within a total dt of
    // 10, or as a flight of 2 seconds from the camera.
    void MotionStart(const Vec2& goal, bool direct);
    // Ends the move and the flight.
    void MotionStop();
    // Ends scrolling and puts the look-at point at p; a followed entity is
    // followed from there.
    void Move(const Vec2& p);
    // The look-at point moves by a screen step at once (no bounds).
    void MoveScreenSpace(const ePoint2Generic<int>& delta);
    // The camera's distance changes by delta, within the allowed range.
    void Zoom(float delta) const;
    // Pitch up by dPitch (within the allowed range), yaw by −dYaw.
    void Rotate(float dPitch, float dYaw);
    // Ends the move; the height at rest at the look-at height.
    void Reset();
    // Places the sound listener between eye and target, at most every
    // 0.05 s.
    void UpdateListener();
    // The followed entity or null.
    xEntity::eEntity* Follow() const;

    // The class data, under the names the game reads.
    static eCameraControl* current_cc;
    static eCameraControl default_cc;
    static float scroll_speed;
    static bool invert_mouse_wheel;

protected:
    // The look-at point at p on the ground (the height 0 over land), shaken
    // while a shake runs.
    void SetCameraPosition(const Vec2& p);
    // The ground step of a scroll motion over dt.
    Vec2 CalculateScroll(const ePoint2Generic<int>& motion, float dt) const;
    // Lifts the look-at height over the ground under the eye.
    void ApplyAutolifting();

    eSoftLink<xEntity::eEntity> follow_;
    eFollowMode followMode_ = FM_OFFSET;
    ePoint2Generic<int> mapMotion_{0, 0};
    Vec3 followOffset_{ZERO_VALUE};
    eAltitudeIntegrator altitude_;
    eAutoLiftingVolume liftingVolume_;
    eMoveIntegrator move_;

private:
    // The scene's flight player stops, when there is one.
    static void StopPlayer();

    // UpdateListener's last run in time-stamp ticks; 0 before the first.
    uint64_t listenerStamp_ = 0;
    // The flight handed to the player, kept while it may play.
    std::shared_ptr<xHelper::xCamera::eTrajectory> flight_;
};

// The default control under the name the scene controls use.
APP_API extern eCameraControl& cameraControl;

}  // namespace xSceneControl
