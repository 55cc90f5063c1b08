#pragma once
// The perspective camera pointed straight down for the life of a scope, and
// given back as it was when the scope ends.
//
//     xTest::eLookDown look(Vec3(5, 5, 0));   // 90 degrees, 100 above (5, 5, 0)
//     ...                                     // draw, cull, test the view
#include "geometry/vec2.h"
#include "geometry/vec3.h"
#include "render/context/camera.h"

namespace xTest {

// Points the perspective camera straight down at `at` from 100 above, with
// a 90-degree view on a 100 x 100 view port.
class eLookDown {
public:
    explicit eLookDown(const Vec3& at) : saved_(*xRender::cameraPerspective) { Look(at); }
    ~eLookDown() { *xRender::cameraPerspective = saved_; }
    eLookDown(const eLookDown&) = delete;
    eLookDown& operator=(const eLookDown&) = delete;

    static void Look(const Vec3& at)
    {
        xRender::eCamera& camera = *xRender::cameraPerspective;
        camera.DisableUpdate(true);
        camera.WideScreenCorrect(false);
        camera.NearZOverride(0);
        camera.FarZOverride(0);
        camera.FOV(1.5707964f);
        camera.ViewPortSize(Vec2(100, 100));
        camera.Position(at);
        camera.Distance(100);
        camera.YawAngle(0);
        camera.ViewAngle(1.5707964f);
        camera.DisableUpdate(false);
        camera.Update(nullptr);
    }

private:
    xRender::eCamera saved_;
};

}  // namespace xTest
