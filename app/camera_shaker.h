#pragma once
// The camera's tremble after a strong impact seen on screen: an effect at a
// world point starts or strengthens it, every scene quant draws a new offset
// and roll that fade over the shake's length, and the camera control hands
// its look-at point through Apply while a shake lasts.
//
//     xSceneControl::cameraShaker.Effect(impact, 3.f);   // one shared draw
//     if (xSceneControl::cameraShaker.Active())
//         xSceneControl::cameraShaker.Apply(lookAt);     // moved and rolled
//
// The shake's own draws come from a private copy of the generator in force,
// so the game's shared random sequence moves only by Effect's one draw,
// which every participant takes whatever its camera shows.
#include <cstdint>

#include "app/app_api.h"
#include "app/scene_events.h"
#include "base/event.h"
#include "geometry/vec3.h"

namespace xSceneControl {

class APP_API eCameraShaker : public eEventable {
public:
    // Idle; handles the scene's creation, destruction and quant.
    eCameraShaker();
    eCameraShaker(const eCameraShaker& other);
    eCameraShaker& operator=(const eCameraShaker& other);
    ~eCameraShaker() override;

    // Scene created or destroyed: Clear; scene quant: Calculate.
    void HandleEvent(eEvent& event) override;

    // A shake is running.
    bool Active() const { return endTime_ != 0; }
    // Takes one draw of the generator in force, then, with "cam_shake" on,
    // a source inside the view within 100 of the eye (15 below strength 3)
    // restarts the shake with a fresh length and adds 3 x strength to the
    // intensity, at most 1.5.
    void Effect(const Vec3& source, float strength);
    // The perspective camera looks at lookAt, shaken and rolled unless the
    // game is paused.
    void Apply(const Vec3& lookAt) const;

    const Vec3& Offset() const { return offset_; }
    float Intensity() const { return intensity_; }
    // Quant-clock milliseconds; 0 while idle.
    uint32_t EndTime() const { return endTime_; }
    // Seconds.
    float Duration() const { return duration_; }
    // Radians.
    float Roll() const { return roll_; }

protected:
    // Idle, everything zero.
    void Clear();
    // The quant's offset and roll, or Clear once the end time is reached.
    void Calculate();

private:
    Vec3 offset_{ZERO_VALUE};
    float intensity_ = 0;
    uint32_t endTime_ = 0;
    float duration_ = 0;
    float roll_ = 0;
};

// The process's shaker, made after the camera settings and the default
// camera control.
APP_API extern eCameraShaker cameraShaker;

}  // namespace xSceneControl
