// Screen pixels to the camera's screen space and to the ground under them,
// through the control in force.
#include <gtest/gtest.h>

#include "app/scene_control.h"
#include "support/camera_look_down.h"

namespace {

// A control that picks a fixed point for the screen's right half.
class RightHalf : public xSceneControl::eSceneControl {
public:
    void CameraToWorld(const Vec3& screen, Vec3& world) const override
    {
        if (screen.x > 0)
            world = Vec3(7, 8, 9);
        else
            eSceneControl::CameraToWorld(screen, world);
    }
};

TEST(SceneControlWorldTest, PixelsSpanTheCameraScreenAndFallOnTheGroundBelow)
{
    const xTest::eLookDown look(Vec3(10, 20, 0));  // 100 x 100 pixels, 100 above
    const struct {
        ePoint2Generic<int> pixel;
        float x, y;
    } cases[] = {{{50, 50}, 0, 0}, {{0, 0}, -1, 1}, {{100, 100}, 1, -1}, {{75, 25}, 0.5f, 0.5f}};
    for (const auto& c : cases) {
        const Vec3 screen = xSceneControl::ScreenToCamera(c.pixel);
        EXPECT_FLOAT_EQ(screen.x, c.x) << c.pixel.x;
        EXPECT_FLOAT_EQ(screen.y, c.y) << c.pixel.y;
        EXPECT_EQ(screen.z, 0.0f);
    }
    // No land: the points at height 0 under the view, the edges 100 from
    // its centre at a 90-degree view.
    const Vec3 centre = xSceneControl::ScreenToWorld({50, 50});
    EXPECT_TRUE(centre.IsEqual(Vec3(10, 20, 0), 1e-3f));
    const Vec3 right = xSceneControl::ScreenToWorld({100, 50});
    const Vec3 left = xSceneControl::ScreenToWorld({0, 50});
    EXPECT_NEAR((right - centre).Norm(), 100.0f, 1e-2f);
    EXPECT_TRUE((right + left).IsEqual(centre + centre, 1e-2f));

    // The control in force picks first.
    RightHalf control;
    xSceneControl::Current(&control);
    EXPECT_TRUE(xSceneControl::ScreenToWorld({75, 50}).IsEqual(Vec3(7, 8, 9), 0.0f));
    EXPECT_TRUE(xSceneControl::ScreenToWorld({0, 50}).IsEqual(left, 1e-3f));
    xSceneControl::Current(nullptr);
}

}  // namespace
