// The weather's particles from its own seeded sequence inside a moving
// view: where they are spawned, how many, how they land, and how they are
// carried when the camera moves.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "env_weather_support.h"
#include "geometry/frustum.h"
#include "loombase/randomizer.h"
#include "scene/env/env_visualizer.h"
#include "scene/env/internal/env_visualizer_math.h"

namespace {

using xScene::xEnvironment::eVisualizer;
using xWeatherTest::WeatherTest;

int Live(const eVisualizer& v)
{
    int live = 0;
    for (const auto& p : v.Particles())
        live += p.Alive() ? 1 : 0;
    return live;
}

bool InBox(const xGeometry::eBox3& box, const Vec3& p)
{
    return p.x >= box.min.x && p.x <= box.max.x && p.y >= box.min.y && p.y <= box.max.y && p.z >= box.min.z &&
           p.z <= box.max.z;
}

// Inside the camera's view, with a little to spare for rounding.
bool InView(const Vec3& p)
{
    for (const auto& plane : xRender::cameraPerspective->Frustum().planes)
        if (plane.Distance(p) > 1e-3f)
            return false;
    return true;
}

class WeatherParticles : public WeatherTest {
protected:
    WeatherParticles()
    {
        Effect("Rain.FX", xWeatherTest::kRain);
        Effect("Dry.fx", "{snow {stage ground \"flake\"}}");
        Mount();
    }
    // One quant of 40 ms.
    static void Quant(eVisualizer& v)
    {
        eQuantImpl::current += 40;
        v.Update();
    }
};

TEST_F(WeatherParticles, TheTargetIsTheBoxAreaTimesDensityWithinThePool)
{
    using xScene::xEnvironment::xInternal::TargetCount;
    const xGeometry::eBox3 box{Vec3(0, 0, 0), Vec3(10, 20, 5)};
    const float inf = std::numeric_limits<float>::infinity();
    const struct {
        float density;
        int target;
    } cases[] = {{0, 0},        {1, 4},     {0.5f, 2},   {2.49f, 9},   {1000, 2000},
                 {inf, 2000},   {-1, 0},    {-inf, 0},   {std::nanf(""), 0}, {1e30f, 2000}};
    for (const auto& c : cases)
        EXPECT_EQ(TargetCount(box, c.density, 2000), c.target) << c.density;
    // An endless region fills the pool; one that is not a number gives
    // nothing: neither becomes an integer it cannot be.
    EXPECT_EQ(TargetCount({Vec3(-inf, 0, 0), Vec3(inf, 1, 0)}, 1, 2000), 2000);
    EXPECT_EQ(TargetCount({Vec3(inf, 0, 0), Vec3(inf, 1, 0)}, 1, 2000), 0);
}

TEST_F(WeatherParticles, TheRegionIsTheShortenedFootprintWithTheCameraHeights)
{
    const eVisualizer rain(1, "rain");
    const xGeometry::eBox3& box = rain.Box();
    const Vec3* g = rain.GroundPoints();
    // A view angle below 60 degrees keeps 20 units of each side line.
    EXPECT_NEAR((g[3] - g[0]).Norm(), 20, 1e-3f);
    EXPECT_NEAR((g[2] - g[1]).Norm(), 20, 1e-3f);
    EXPECT_FLOAT_EQ(box.min.z, std::fmin(0, xRender::cameraPerspective->MinHeight()));
    EXPECT_FLOAT_EQ(box.max.z, xRender::cameraPerspective->MaxHeight());
    for (int i = 0; i < 4; ++i)
        EXPECT_TRUE(InBox(box, g[i])) << i;
    const int area = int((box.max.x - box.min.x) * (box.max.y - box.min.y) * 0.02f);
    EXPECT_EQ(rain.Target(), area);

    // Wider views keep a share of the rest as well.
    Look(Vec3(100, 100, 0), 1.6f);
    const eVisualizer wide(1, "rain");
    EXPECT_GT((wide.GroundPoints()[3] - wide.GroundPoints()[0]).Norm(), 20.5f);
}

TEST_F(WeatherParticles, AJumpFillsTheWholeBoxAStillCameraOnlyTheTopInView)
{
    // The camera at the origin is where the new visualizer thinks it was.
    Look(Vec3(0, 0, 0));
    eVisualizer rain(3, "rain");
    Quant(rain);
    const int still = Live(rain);
    EXPECT_GT(still, 0);
    EXPECT_LT(still, rain.Target());
    for (const auto& p : rain.Particles()) {
        if (!p.Alive())
            continue;
        EXPECT_TRUE(InView(p.position)) << p.position.x << " " << p.position.y << " " << p.position.z;
        EXPECT_LE(p.position.z, rain.Box().max.z);
        EXPECT_GE(p.position.z, rain.Box().max.z - 50);
    }

    // After a jump every wanted particle is there, anywhere in the box.
    Look(Vec3(40, 10, 0));
    Quant(rain);
    EXPECT_EQ(Live(rain), rain.Target());
    float lowest = rain.Box().max.z;
    for (const auto& p : rain.Particles())
        if (p.Alive())
            lowest = std::fmin(lowest, p.position.z);
    EXPECT_LT(lowest, rain.Box().max.z - 5);
}

TEST_F(WeatherParticles, DensityZeroSpawnsNothingAndAHugeOneFillsThePool)
{
    eVisualizer none(0, "rain");
    Quant(none);
    EXPECT_EQ(none.Target(), 0);
    EXPECT_EQ(Live(none), 0);

    eVisualizer full(1e6f, "rain");
    Quant(full);
    EXPECT_EQ(full.Target(), eVisualizer::kPoolSize);
    EXPECT_EQ(Live(full), eVisualizer::kPoolSize);
    EXPECT_EQ(full.Particles().size(), size_t(eVisualizer::kPoolSize));
}

TEST_F(WeatherParticles, TheOwnSequenceRepeatsAndLeavesTheSharedOneAlone)
{
    eVisualizer a(2, "rain");
    eVisualizer b(2, "rain");
    xRnd::eRandomizer* saved = xRnd::randomizer;
    xRnd::synced.state = 77;
    xRnd::randomizer = &xRnd::synced;
    const xRnd::eRandomizer before = xRnd::synced;
    Quant(a);
    xRnd::synced.Next();  // other code drawing between the two
    b.Update();
    EXPECT_EQ(xRnd::synced.count, before.count + 1);
    EXPECT_EQ(xRnd::randomizer, &xRnd::synced);
    xRnd::randomizer = saved;
    EXPECT_NE(a.Seed(), eVisualizer::kSeed);
    EXPECT_EQ(a.Seed(), b.Seed());
    ASSERT_GT(Live(a), 0);
    for (size_t i = 0; i < a.Particles().size(); ++i) {
        const auto& pa = a.Particles()[i];
        const auto& pb = b.Particles()[i];
        ASSERT_EQ(pa.Alive(), pb.Alive()) << i;
        EXPECT_EQ(pa.position, pb.position) << i;
        EXPECT_EQ(pa.velocity, pb.velocity) << i;
        EXPECT_EQ(pa.phase, pb.phase) << i;
    }
}

TEST_F(WeatherParticles, RainLandsOnWaterOrGroundAndItsSplashesRunOut)
{
    eVisualizer rain(2, "rain");
    bool sawWater = false, sawGround = false;
    std::vector<eVisualizer::eParticle> before;
    for (int quant = 0; quant < 60; ++quant) {
        before = rain.Particles();
        Quant(rain);
        for (size_t i = 0; i < before.size(); ++i) {
            const auto& p = rain.Particles()[i];
            if (!p.Alive())
                continue;
            if (p.stage == eVisualizer::STAGE_WATER) {
                sawWater = true;
                EXPECT_LT(p.position.x, 100);
                EXPECT_FLOAT_EQ(p.position.z, 2.05f);
            } else if (p.stage == eVisualizer::STAGE_GROUND) {
                sawGround = true;
                EXPECT_GE(p.position.x, 100);
                EXPECT_FLOAT_EQ(p.position.z, 0.05f);
            }
            // A splash lasts its animation time, counted from landing.
            if (p.stage != eVisualizer::STAGE_AIR) {
                EXPECT_LT(eQuantImpl::current - p.birth, 200u);
                EXPECT_FLOAT_EQ(p.lifetime, 0.2f);
            }
            // A stage change starts the stage again.
            if (before[i].Alive() && before[i].stage != p.stage) {
                EXPECT_EQ(p.birth, eQuantImpl::current);
            }
        }
    }
    EXPECT_TRUE(sawWater);
    EXPECT_TRUE(sawGround);
}

TEST_F(WeatherParticles, AStageWithoutSpriteEndsItsParticles)
{
    eVisualizer dry(2, "dry");
    Quant(dry);
    EXPECT_GT(dry.Target(), 0);
    EXPECT_EQ(Live(dry), 0);
}

// The camera carries an air particle so that it keeps its place on the
// screen; it does not go to the mirrored place.
TEST_F(WeatherParticles, ACameraMoveCarriesAirParticlesAtTheirScreenPlace)
{
    using xScene::xEnvironment::xInternal::CarryWithView;
    const Vec3 p(95, 110, 6);
    const Vec3 seen = xRender::cameraPerspective->Xform(p);
    ASSERT_GT(std::fabs(seen.x), 0.05f);
    const Matrix44 previous = xRender::cameraPerspective->XFormMatrix();
    Look(Vec3(130, 90, 0));
    const Vec3 carried = CarryWithView(p, previous, xRender::cameraPerspective->UnxformMatrix());
    const Vec3 now = xRender::cameraPerspective->Xform(carried);
    EXPECT_NEAR(now.x, seen.x, 1e-3f);
    EXPECT_NEAR(now.y, seen.y, 1e-3f);
    EXPECT_NEAR(now.z, seen.z, 1e-4f);

    // The same through the visualizer's quant.
    Look(Vec3(100, 100, 0));
    eVisualizer rain(1, "rain");
    Quant(rain);
    Quant(rain);  // the camera still: nothing carried
    const std::vector<eVisualizer::eParticle> before = rain.Particles();
    const Matrix44 view = xRender::cameraPerspective->XFormMatrix();
    Look(Vec3(103, 98, 0));
    Quant(rain);
    int checked = 0;
    for (size_t i = 0; i < before.size(); ++i) {
        const auto& was = before[i];
        const auto& p2 = rain.Particles()[i];
        if (!was.Alive() || !p2.Alive() || was.stage != eVisualizer::STAGE_AIR || p2.stage != eVisualizer::STAGE_AIR)
            continue;
        const Vec3 fallen = was.position + was.velocity + rain.Sway();
        const Vec3 expected = view.Xform(fallen);
        const Vec3 got = xRender::cameraPerspective->Xform(p2.position);
        EXPECT_NEAR(got.x, expected.x, 1e-3f) << i;
        EXPECT_NEAR(got.y, expected.y, 1e-3f) << i;
        ++checked;
    }
    EXPECT_GT(checked, 0);
}

}  // namespace
