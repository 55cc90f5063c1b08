// The frame seen from the world: a point's test gives what projecting it
// and testing the frame gives, on either side of every edge and for points
// the projection cannot place.
#include "app/internal/frame_bounds.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "app_scene.h"
#include "geometry/matrix44.h"
#include "render/context/camera.h"
#include "support/camera_look_down.h"

namespace {

using eFrame = xGeometry::eBoxGeneric<Vec3>;

bool Projected(const Matrix44& m, const eFrame& frame, const Vec3& p)
{
    const Vec3 q = m.Xform(p);
    return q.x >= frame.min.x && q.x <= frame.max.x && q.y >= frame.min.y && q.y <= frame.max.y &&
           q.z >= frame.min.z && q.z <= frame.max.z;
}

class FrameBounds : public testing::Test {
protected:
    FrameBounds() : look_(Vec3(3, -2, 0)) {}

    xAppTest::eScene scene_;
    xTest::eLookDown look_;
};

TEST_F(FrameBounds, APointIsHeldExactlyAsItsProjectionLies)
{
    const xRender::eCamera& camera = *xRender::cameraPerspective;
    const Matrix44& m = camera.XFormMatrix();
    const eFrame frames[] = {
        {Vec3(-0.5f, -0.5f, 0), Vec3(0.5f, 0.5f, 1)},
        {Vec3(0, -1, 0.9f), Vec3(0.25f, 0, 0.99f)},
        {Vec3(0, 0, 0), Vec3(0.5f, 0.5f, 1)},  // bounds at 0, where signs of 0 meet
    };
    for (const eFrame& frame : frames) {
        const xSceneControl::xInternal::eFrameBounds bounds(m, frame);
        const float low[] = {frame.min.x, frame.min.y, frame.min.z};
        const float high[] = {frame.max.x, frame.max.y, frame.max.z};
        for (int edge = 0; edge < 6; ++edge) {
            int held = 0, notHeld = 0;
            for (int sample = 0; sample < 8; ++sample) {
                // A screen point on the edge, inside the frame along the
                // other two axes, taken back into the world and then moved
                // by a few steps of the last digit along each axis.
                float s[3];
                for (int i = 0; i < 3; ++i)
                    s[i] = low[i] + (high[i] - low[i]) * (float(sample) + 0.5f) / 8;
                s[edge / 2] = edge % 2 ? high[edge / 2] : low[edge / 2];
                const Vec3 on = camera.UnxformMatrix().Xform(Vec3(s[0], s[1], s[2]));
                for (int dx = -3; dx <= 3; ++dx)
                    for (int dy = -3; dy <= 3; ++dy)
                        for (int dz = -3; dz <= 3; ++dz) {
                            const auto step = [](float v, int n) {
                                for (; n > 0; --n)
                                    v = std::nextafter(v, std::numeric_limits<float>::infinity());
                                for (; n < 0; ++n)
                                    v = std::nextafter(v, -std::numeric_limits<float>::infinity());
                                return v;
                            };
                            const Vec3 p(step(on.x, dx), step(on.y, dy), step(on.z, dz));
                            const bool expected = Projected(m, frame, p);
                            ASSERT_EQ(bounds.Holds(p), expected) << edge << " " << p.x << " " << p.y << " " << p.z;
                            ++(expected ? held : notHeld);
                        }
            }
            // The points straddle the edge.
            EXPECT_GT(held, 0) << edge;
            EXPECT_GT(notHeld, 0) << edge;
        }
    }
    // Points the projection guards or cannot place.
    const float inf = std::numeric_limits<float>::infinity();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const eFrame screen{Vec3(-1, -1, -1e30f), Vec3(1, 1, 1e30f)};
    const xSceneControl::xInternal::eFrameBounds bounds(m, screen);
    for (const Vec3& p : {camera.Origin(), camera.Origin() + Vec3(0, 0, 50), Vec3(3, -2, 1e30f), Vec3(1e30f, 0, 0),
                          Vec3(inf, 0, 0), Vec3(0, -inf, 0), Vec3(nan, 0, 0), Vec3(0, 0, nan), Vec3(3, -2, 0),
                          Vec3(3, -2, 99.99999f), Vec3(3, -2, 100.00001f)})
        EXPECT_EQ(bounds.Holds(p), Projected(m, screen, p)) << p.x << " " << p.y << " " << p.z;
}

}  // namespace
