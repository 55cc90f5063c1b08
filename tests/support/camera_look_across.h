#pragma once
// The perspective camera of the screen cases for the life of a scope: 30
// from (0, 0, 2), pitched 0.6 from straight down, a 1-radian view on a
// square view port; given back as it was when the scope ends.
//
//     xTest::eLookAcross look(256);   // a 256 x 256 picture
//     ...                             // paint, draw, read back
#include <cstdint>

#include "geometry/vec2.h"
#include "geometry/vec3.h"
#include "render/context/camera.h"

namespace xTest {

class eLookAcross {
public:
    explicit eLookAcross(uint32_t side) : saved_(*xRender::cameraPerspective)
    {
        xRender::eCamera& camera = *xRender::cameraPerspective;
        camera = xRender::eCamera();
        camera.DisableUpdate(true);
        camera.WideScreenCorrect(false);
        camera.NearZOverride(0);
        camera.FarZOverride(0);
        camera.FOV(1.0f);
        camera.ViewPortSize(Vec2(float(side), float(side)));
        camera.Position(Vec3(0, 0, 2));
        camera.Distance(30);
        camera.YawAngle(0);
        camera.ViewAngle(0.6f);
        camera.MinHeight(0);
        camera.MaxHeight(10);
        camera.DisableUpdate(false);
        camera.Update(nullptr);
    }
    ~eLookAcross() { *xRender::cameraPerspective = saved_; }
    eLookAcross(const eLookAcross&) = delete;
    eLookAcross& operator=(const eLookAcross&) = delete;

private:
    xRender::eCamera saved_;
};

}  // namespace xTest
