#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "platform/render_recorder.h"
#include "render/context/operation_id.h"
#include "render/device/render_device.h"
#include "render/draw/line.h"
#include "render/light/light_local.h"
#include "tests/support/drawn_lines.h"

namespace {

using namespace xRender;
using namespace xRender::xLight;

const Vec3 kAt(5, -2, 1);

// The segments a light draws for its reach, on the recorder.
std::vector<xTest::eSegment> Painted(int type, const Vec3& direction)
{
    eHeadlessDevice headless;
    xTest::eDrawnLines drawn(headless.Device());
    eLight light;
    light.desc.type = type;
    light.desc.position = kAt;
    light.desc.direction = direction;
    light.desc.radius = 3;
    light.desc.angle = 1.2f;
    light.desc.angle0 = 0.4f;
    {
        xLine::eLiner liner(L_DEBUG, true);
        light.DebugPaint(liner);
    }
    return drawn();
}

Vec3 End(const float* p) { return Vec3(p[0], p[1], p[2]) - kAt; }

// A point light draws a yellow sphere of its reach around its position.
TEST(LightDebugPaint, PointSphere)
{
    const auto lines = Painted(LT_POINT, Vec3(0, 0, -1));
    ASSERT_FALSE(lines.empty());
    for (const auto& line : lines) {
        EXPECT_NEAR(std::sqrt(End(line.to).Norm2()), 3.f, 1e-4f);
        EXPECT_EQ(line.color, 0xFFFFFF00u);
    }
}

// A spot draws its outer cone in magenta, then its inner cone in yellow,
// both opening along its direction: also straight back along -x, where
// the shortest arc has no axis of its own.
TEST(LightDebugPaint, SpotConesAlongTheDirection)
{
    for (const Vec3& direction : {Vec3(0, 0.6f, 0.8f), Vec3(-1, 0, 0), Vec3(1, 0, 0)}) {
        const auto lines = Painted(LT_SPOT, direction);
        ASSERT_EQ(lines.size(), 242u);
        for (size_t i = 0; i < lines.size(); ++i) {
            const Vec3 end = End(lines[i].to);
            const float along = end.x * direction.x + end.y * direction.y + end.z * direction.z;
            // Every end lies within the outer cone: cos(0.6) of the reach.
            EXPECT_GE(along, 3 * std::cos(0.6f) - 1e-3f) << i;
            EXPECT_EQ(lines[i].color, i < 121 ? 0xFFFF00FFu : 0xFFFFFF00u) << i;
        }
    }
}

TEST(LightDebugPaint, DirectionalDrawsNothing) { EXPECT_TRUE(Painted(LT_DIRECTIONAL, Vec3(0, 0, -1)).empty()); }

}  // namespace
