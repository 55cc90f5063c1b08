// How audible a positional sound is at its distance from the camera.
#include <gtest/gtest.h>

#include <cmath>

#include "game/sound/sound_audibility.h"
#include "render/context/camera.h"
#include "tests/game/support/extender_scene.h"

namespace {

using Game::Sound::AudibilityOf;

TEST(AudibilityTest, ItFadesInTheSquaredDistanceAndEqualDistancesCutAtTheShortest)
{
    // Without a scene everything is heard.
    EXPECT_EQ(AudibilityOf(Vec3(1000, 0, 0), 1.0f, 2.0f), 1.0f);
    ExtenderScene scene;
    xRender::eCamera camera;
    // The camera pointer is global and the camera it gets here dies with the test, so the old
    // pointer is kept for the end.
    xRender::eCamera* saved = xRender::cameraPerspective;
    xRender::cameraPerspective = &camera;
    camera.SetView(Vec3(0, 0, 0), Vec3(0, 1, 0), 0.0f, false);
    ASSERT_EQ(camera.Origin(), Vec3(0, 0, 0));
    // The square of this distance, about 36.06, is 1300, so the fade gives (2500 - 1300) / (2500 -
    // 100) = 0.5.
    const float halfway = std::sqrt((10.0f * 10.0f + 50.0f * 50.0f) / 2.0f);
    struct Case {
        float distance, min, max, expected;
    };
    // Where min equals max there is no fade: 10 is heard in full and 11 not at all. With max 4
    // below min 10, distance 5 still gives 1, so being within min decides first.
    for (const Case& c : {Case{10, 10, 50, 1}, Case{3, 10, 50, 1}, Case{halfway, 10, 50, 0.5f}, Case{50, 10, 50, 0},
                          Case{80, 10, 50, 0}, Case{10, 10, 10, 1}, Case{11, 10, 10, 0}, Case{5, 10, 4, 1},
                          Case{0, 0, 0, 1}}) {
        EXPECT_NEAR(AudibilityOf(Vec3(0, c.distance, 0), c.min, c.max), c.expected, 1e-5f)
            << c.distance << " " << c.min << " " << c.max;
    }
    // Without a perspective camera as well.
    xRender::cameraPerspective = nullptr;
    EXPECT_EQ(AudibilityOf(Vec3(1000, 0, 0), 1.0f, 2.0f), 1.0f);
    xRender::cameraPerspective = saved;
}

}  // namespace
