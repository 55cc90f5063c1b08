#pragma once
// A helper with a place in the scene: a position that follows the land, an
// optional marker model (a bone tree it owns) and the radius within which
// the editor selects it. Reflected as "helper" with the parameter
// "position" (x, y); z is always the land's height there.
//
//     point.Position(Vec3(10, 20, 0));   // z becomes the land's height
//     if (point.IsVisible()) ...          // flagged visible and in the camera
#include <cstdint>

#include "geometry/vec3.h"
#include "scene/helper/helper_helper.h"
#include "scene/scene_api.h"

namespace xBone {
class eBone;
}

namespace xHelper {

class SCENE_API ePointed : public eHelper {
public:
    enum : uint32_t {
        PF_Disabled = 1,
        PF_Visible = 2,
    };

    ePointed();
    // Destroys the marker model with the helper.
    ~ePointed() override;
    ePointed(const ePointed&) = delete;
    ePointed& operator=(const ePointed&) = delete;

    const char* RIX_Name() const override;
    // "position" as (x, y), then the helper's own handling.
    void RIX_Handle() override;
    // The extenders' paint; the select radius once; the marker model drawn
    // into the scene target.
    void Paint() override;

    bool Disabled() const { return (flags_ & PF_Disabled) != 0; }
    void Disabled(bool on) { flags_ = on ? flags_ | PF_Disabled : flags_ & ~uint32_t(PF_Disabled); }
    bool Visible() const { return (flags_ & PF_Visible) != 0; }
    void Visible(bool on) { flags_ = on ? flags_ | PF_Visible : flags_ & ~uint32_t(PF_Visible); }
    const Vec3& Position() const { return position_; }
    // Nothing when p is the position already; otherwise OnPosition.
    void Position(const Vec3& p);
    // 0 until the first paint.
    float SelectRadius() const { return selectRadius_; }
    // Flagged visible and inside the perspective camera's view.
    bool IsVisible() const;
    // z from the land (unless the scene is loading); the marker model placed
    // at the position.
    void UpdatePosition();

    // Takes the marker model over; null for none.
    void ViewSkeleton(xBone::eBone* skeleton);
    xBone::eBone* ViewSkeleton() const { return skeleton_; }

protected:
    // Runs UpdatePosition.
    virtual void OnPosition();

private:
    uint32_t flags_ = 0;
    float selectRadius_ = 0;
    Vec3 position_ = Vec3(0, 0, 0);
    xBone::eBone* skeleton_ = nullptr;
};

}  // namespace xHelper
