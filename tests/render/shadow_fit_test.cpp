#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "base/set.h"
#include "render/context/camera.h"
#include "render/light/internal/shadow_fit.h"
#include "render/light/internal/shadow_map.h"
#include "render/light/light.h"
#include "render/light/shadow.h"

namespace {

using xRender::eCamera;
using xRender::xInternal::ShadowMap;

constexpr float kDegree = 3.14159265f / 180;

// The scene camera 100 from the origin at a pitch, and the shadow camera
// placed along a slanted sun as the caster layer places it each frame.
class ShadowFit : public ::testing::Test {
protected:
    void SetUp() override
    {
        saved_ = *xRender::cameraPerspective;
        savedType_ = xRender::xShadow::type;
        xRender::xShadow::type = 2;
        xRender::xShadow::xSingle::castingVolumes.clear();
        xRender::xShadow::xSingle::OnSceneInit(0);
    }
    void TearDown() override
    {
        *xRender::cameraPerspective = saved_;
        xRender::xShadow::type = savedType_;
        xRender::xShadow::xSingle::castingVolumes.clear();
        Setting("r_tsmMoveTopLine") = true;
    }

    // A sun toward the camera shines back at the viewer.
    static eCamera& Looking(float pitchDegrees, float near = 0, float far = 0, bool towardCamera = false)
    {
        eCamera& camera = *xRender::cameraPerspective;
        camera.DisableUpdate(true);
        camera.WideScreenCorrect(false);
        camera.NearZOverride(near);
        camera.FarZOverride(far);
        camera.FOV(1);
        camera.ViewPortSize(Vec2(100, 100));
        camera.Position(Vec3(0, 0, 0));
        camera.Distance(100);
        camera.YawAngle(0.3f);
        camera.ViewAngle(pitchDegrees * kDegree);
        camera.MinHeight(0);
        camera.MaxHeight(10);
        camera.DisableUpdate(false);
        camera.Update(nullptr);
        const Vec3& f = camera.Parameters().Direction;
        xRender::xLight::Direction(towardCamera ? Vec3(-f.x, -f.y, -1.5f) : Vec3(-1, -0.5f, -1.5f));
        const Vec3& d = xRender::xLight::Direction();
        eCamera& light = ShadowMap().camera;
        light.ViewPortSize(Vec2(1024, 1024));
        const Vec3 target = camera.Position();
        light.SetView(Vec3(target.x - 50 * d.x, target.y - 50 * d.y, target.z - 50 * d.z), target, 0, false);
        return camera;
    }
    static const Matrix44& Fit()
    {
        xRender::xInternal::FitTrapezoid();
        return ShadowMap().lightTransform;
    }
    // The orthographic fit leaves the transform affine; the warp does not.
    static bool Affine(const Matrix44& m) { return m.e[3] == 0 && m.e[7] == 0 && m.e[11] == 0 && m.e[15] == 1; }
    static bool Finite(const Matrix44& m)
    {
        for (float e : m.e)
            if (!std::isfinite(e))
                return false;
        return true;
    }
    static xSet::eSet<bool>& Setting(const char* name)
    {
        if (xSet::Find(name, &typeid(bool)) == nullptr)
            Fit();  // registered the first time the fit reads them
        return *static_cast<xSet::eSet<bool>*>(xSet::Find(name, &typeid(bool)));
    }

private:
    eCamera saved_;
    int savedType_ = 0;
};

// Almost straight down, almost level, or no band on the far side: the
// orthographic fit; in between the trapezoidal warp.
TEST_F(ShadowFit, OrthographicWhereNoTrapezoidFits)
{
    const struct {
        float pitch;
        float near, far;  // 0: the camera's own
        bool affine;
    } cases[] = {
        {89, 0, 0, true},
        {1, 0, 0, true},
        {45, 0, 0, false},
        {45, 20, 40, true},  // the whole view volume above the band: no point on the far side
    };
    for (const auto& c : cases) {
        Looking(c.pitch, c.near, c.far);
        const Matrix44& m = Fit();
        EXPECT_EQ(Affine(m), c.affine) << c.pitch << " " << c.far;
        EXPECT_TRUE(Finite(m)) << c.pitch;
    }
}

// The orthographic fit takes the band's ground into -1..1 and, in the
// ground shadow map, the casters' depth into 0..1; without casting boxes the
// band's own depth is taken (no degenerate scale) by both fits.
TEST_F(ShadowFit, DepthFromTheCastersOrTheBand)
{
    xRender::xShadow::type = 1;
    for (const float pitch : {89.0f, 45.0f}) {
        Looking(pitch);
        EXPECT_TRUE(Finite(Fit())) << pitch;
        Vec3 p;
        p.SetXform(ShadowMap().lightTransform, Vec3(0, 0, 0));
        EXPECT_GT(p.z, -0.01f) << pitch;
        EXPECT_LT(p.z, 1.01f) << pitch;
    }
    Looking(89);
    xRender::xShadow::xSingle::castingVolumes = {{Vec3(-5, -5, 0), Vec3(5, 5, 8)}};
    const Matrix44& m = Fit();
    float low = 1e38f, high = -1e38f;
    for (int i = 0; i < 8; ++i) {
        Vec3 p;
        p.SetXform(m, Vec3((i & 1) ? 5 : -5, (i & 2) ? 5 : -5, (i & 4) ? 8 : 0));
        low = std::fmin(low, p.z);
        high = std::fmax(high, p.z);
    }
    EXPECT_NEAR(low, 0, 1e-4f);
    EXPECT_NEAR(high, 1, 1e-4f);
    Vec3 ground;
    ground.SetXform(m, Vec3(0, 0, 0));
    EXPECT_LT(std::fabs(ground.x), 1);
    EXPECT_LT(std::fabs(ground.y), 1);
}

// With "r_tsmMoveTopLine" off the trapezoid's top line runs through the
// middle of the screen's bottom edge on the ground, which then lands on the
// map's edge; moved, the top line comes nearer and that point lies inside.
TEST_F(ShadowFit, TopLineThroughTheBottomEdgeUnlessMoved)
{
    const auto bottomMiddle = [] {
        const eCamera& camera = *xRender::cameraPerspective;
        Vec3 left(-1, -1, 0), right(1, -1, 0);
        camera.UnXform(left, 0);
        camera.UnXform(right, 0);
        Vec3 middle = left + right;
        middle *= 0.5f;
        Vec3 p;
        p.SetXform(ShadowMap().lightTransform, middle);
        return p.y;
    };
    Setting("r_tsmMoveTopLine") = false;
    Looking(40, 0, 0, true);
    Fit();
    EXPECT_NEAR(std::fabs(bottomMiddle()), 1, 1e-3f);
    Setting("r_tsmMoveTopLine") = true;
    Fit();
    EXPECT_LT(std::fabs(bottomMiddle()), 0.999f);
}

// An edge outside the band gives nothing, a level one its first point, a
// crossing one the two points where it enters and leaves, in its own order.
TEST(ClipEdgeToSlab, PointsInsideTheBand)
{
    const struct {
        Vec3 a, b;
        std::vector<Vec3> points;
    } cases[] = {
        {Vec3(0, 0, 12), Vec3(4, 0, 20), {}},
        {Vec3(0, 0, -1), Vec3(4, 0, -3), {}},
        {Vec3(1, 2, 5), Vec3(4, 0, 5.00005f), {Vec3(4, 0, 5.00005f)}},
        {Vec3(0, 0, 20), Vec3(0, 20, 0), {Vec3(0, 10, 10), Vec3(0, 20, 0)}},
        {Vec3(0, 20, 0), Vec3(0, 0, 20), {Vec3(0, 20, 0), Vec3(0, 10, 10)}},
        {Vec3(0, 0, -10), Vec3(0, 40, 30), {Vec3(0, 10, 0), Vec3(0, 20, 10)}},
    };
    for (const auto& c : cases) {
        Vec3 out[2];
        const int n = xRender::xInternal::ClipEdgeToSlab(c.a, c.b, 0, 10, out);
        ASSERT_EQ(n, int(c.points.size())) << c.a.z << " " << c.b.z;
        for (int i = 0; i < n; ++i)
            EXPECT_TRUE(out[i].IsEqual(c.points[size_t(i)], 1e-4f)) << c.a.z << " " << c.b.z << " " << i;
    }
}

}  // namespace
