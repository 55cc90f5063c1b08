// A ground sprite over a map's land: on the land where it is dry, lifted
// onto the water surface where the land is water, its offset added after.
#include <gtest/gtest.h>

#include <memory>

#include "base/global_module.h"
#include "render/device/render_device.h"
#include "scene/land/land_queries.h"
#include "scene/view/view_sprite.h"
#include "tests/scene/land/land_support.h"
#include "tests/support/sdl_text.h"
#include "tests/support/throwing_handler.h"

namespace {

// Map1's land: water where x < 2 with its surface at 1.5 over ground
// rising 0.2 a unit along x.
class SpriteOverLand : public xTest::eLandMap {
protected:
    ~SpriteOverLand() override { GlobalDestroy("mod"); }

    xTest::eThrowingHandlerGuard guard;
    xRender::eHeadlessDevice device;
};

TEST_F(SpriteOverLand, AGroundSpriteSitsOnTheWaterSurfaceOrTheLandPlusItsOffset)
{
    Load();
    ASSERT_TRUE(xScene::WaterAltitude() == 1.5f);
    xTest::eTextReader r("{sprite \"mark\"} {ground 1} {offset 0.5 0 0.25}");
    auto view = std::make_unique<eSpriteView>();
    view->Load(r.reader);
    const struct {
        float x;
        float z;
    } cases[] = {
        {1.0f, 1.5f + 0.25f},           // over water: the ground at 0.3 lies below the surface
        {8.5f, 0.2f * 9.0f + 0.25f},    // dry land
    };
    for (const auto& c : cases) {
        Matrix34 m = Matrix34::ID;
        m.Position() = Vec3(c.x, 5, 40);
        Matrix34* extra = nullptr;
        ASSERT_TRUE(view->GetMatrix(&m, extra));
        EXPECT_NEAR(m.Position().x, c.x + 0.5f, 1e-5f);
        EXPECT_NEAR(m.Position().z, c.z, 0.011f) << c.x;
    }
}

}  // namespace
