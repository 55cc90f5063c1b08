// Particle flows as the GL back end draws them: a fixed scene (camera,
// quant step, seed) painted into 256 x 256 and compared with its picture,
// and probed where the flows fix the colour. The sprites of two flows share
// a texture of the bitmap group "add" and are depth-sorted together; the
// points take their colours from the channels.
#include <gtest/gtest.h>

#include <string>

#include "flowfx/manager.h"
#include "flowfx/point_renderer.h"
#include "flowfx/random.h"
#include "flowfx/view.h"
#include "loombase/quant.h"
#include "render/context/primitive.h"
#include "scene/bone/bone_skeleton.h"
#include "scene/entity/entity.h"
#include "scene/entity/entity_raw.h"
#include "scene/scene/scene.h"
#include "scene/view/view_sprite.h"
#include "sprite_screen.h"
#include "start_once.h"
#include "test_paths.h"
#include "tests/support/gl_required.h"
#include "tests/support/screen_compare.h"
#include "tests/support/sdl_text.h"
#include "tests/support/setting_guard.h"

namespace xParticleFlow {
namespace {

using namespace xRender;
using namespace xTestSupport;

constexpr uint32_t kSize = eSpriteScreen::side;
constexpr D3DCOLOR kSky = eSpriteScreen::sky;

class FlowScreen : public testing::Test {
protected:
    static void SetUpTestSuite() { xTestSupport::StartModulesOnce(); }
    void SetUp() override
    {
        REQUIRE_GL(screen_.gl.Factory() != nullptr);
        ASSERT_TRUE(screen_.Open());
        xTest::eSetting<int> slots("g_FLOWFXMaxParticles", 1024);
        scene_.Create();
        eQuantImpl::current = 5000;
        eQuantImpl::delta = 0.05f;
        SeedGenerator() = eRandomSource();
        opened_ = true;
    }
    void TearDown() override
    {
        if (!opened_)
            return;
        for (eView* view : views_)
            ReleaseReference(view);
        scene_.Destroy();
        screen_.Close();
    }

    void Emitter(const std::string& text)
    {
        auto* view = static_cast<eView*>(::eView::IR_Create("particle_flow"));
        xTest::eTextReader r(text);
        view->Load(r.reader);
        view->Animation(1);
        views_.push_back(view);
    }
    // The flows' quant, then one frame of their paint.
    xTest::eScreen Frame()
    {
        eManager* manager = eManager::SE_Find();
        manager->Quant();
        return screen_.Shot([&] {
            manager->Paint();
            if (ePointRenderer* points = ePointRenderer::Get())
                points->Paint();
        });
    }
    static std::string Reference(const char* name)
    {
        return std::string(VARN_TEST_DATA) + "/screens/" + name + ".png";
    }

    eSpriteScreen screen_;
    xScene::eScene scene_;
    std::vector<eView*> views_;
    bool opened_ = false;
};

// Orange sparks on the left and tinted green ones on the right, both of the
// grouped texture adding light, sorted together into the alpha layer.
TEST_F(FlowScreen, SpritesOfTwoFlowsSortedTogether)
{
    const std::string shape = "{\"shape.sprite\" {sprite \"/tex/Spark\"} {blend_mode ADD}} {\"effect.scale\" 2}";
    Emitter("{birth {limit 40}} {offset -5 0 2} {init {\"effect.move\" {x 0 3} {y 0 3} {z 0 3}}} {common " + shape +
            "}");
    Emitter("{birth {limit 40}} {offset 5 0 2} {init {\"effect.move\" {x 0 3} {y 0 3} {z 0 3}}} {common " + shape +
            " {\"effect.red\" 0.25} {\"effect.blue\" 0.35}}");
    const xTest::eScreen shot = Frame();
    EXPECT_EQ(eManager::SE_Find()->GetDump(), "(vis/total): 80 / 80");
    // The left half holds orange light, the right half green light and no
    // orange: the tint darkened red and blue.
    const auto orange = [](uint32_t t) { return Red(t) > Green(t) + 30 && Red(t) > 120; };
    const auto green = [](uint32_t t) { return Green(t) > Red(t) + 30 && Green(t) > 100; };
    xTest::eScreen left = shot, right = shot;
    for (uint32_t y = 0; y < kSize; ++y)
        for (uint32_t x = 0; x < kSize; ++x)
            (x < kSize / 2 ? right : left).texels[size_t(y) * kSize + x] = kSky;
    EXPECT_GT(Count(left, orange), 100);
    EXPECT_EQ(Count(right, orange), 0);
    EXPECT_GT(Count(right, green), 100);
    EXPECT_TRUE(xTest::MatchesScreen(shot, Reference("flowfx_sprites"), "flowfx_sprites"));
}

// Points of random red and a fixed green, blue by the flow: the flow on
// the left draws them without blue, the one on the right with full blue.
TEST_F(FlowScreen, ColouredPoints)
{
    const std::string move = "{init {\"effect.move\" {x 0 4} {y 0 4} {z 0 4}}}";
    Emitter("{birth {limit 300}} {offset -5 0 2} " + move +
            " {common {\"shape.point\"} {\"effect.red\" \"0 1\"} {\"effect.green\" 0.8} {\"effect.blue\" 0}}");
    Emitter("{birth {limit 300}} {offset 5 0 2} " + move +
            " {common {\"shape.point\"} {\"effect.red\" \"0 1\"} {\"effect.green\" 0} {\"effect.blue\" 1}}");
    const xTest::eScreen shot = Frame();
    EXPECT_EQ(eManager::SE_Find()->GetDump(), "(vis/total): 600 / 600");
    ASSERT_NE(ePointRenderer::Get(), nullptr);
    EXPECT_EQ(ePointRenderer::Get()->Dropped(), 0u) << ePointRenderer::Get()->Capacity();
    const auto greenish = [](uint32_t t) { return Green(t) > 190 && Blue(t) < 10; };
    const auto bluish = [](uint32_t t) { return Blue(t) > 245 && Green(t) < 10; };
    EXPECT_GT(Count(shot, greenish), 100);
    EXPECT_GT(Count(shot, bluish), 100);
    EXPECT_TRUE(xTest::MatchesScreen(shot, Reference("flowfx_points"), "flowfx_points"));
}

// Skeletons drawn at the particles of one flow: a prototype whose skeleton
// carries a gold sprite facing the camera, one shared instance placed at
// each particle in turn.
TEST_F(FlowScreen, SkeletonsAtParticles)
{
    auto* torch = new xEntity::eEntity;
    torch->CreateSkeleton();
    auto* glow = new eSpriteView;
    {
        xTest::eTextReader r("{sprite \"/tex/Spark\"}");
        glow->Load(r.reader);
    }
    torch->Skeleton()->AddView(glow);
    glow->Flag(::eView::F_ACTIVE, true);
    glow->Preload();
    xEntity::xRaw::eDescriptors::Get()->Map()[xEntity::xRaw::eId("flowfx_screen_torch")].prototype = torch;
    Emitter("{birth {limit 40}} {offset 0 0 2} {init {\"effect.move\" {x 0 7} {y 0 4} {z 0 2}}} "
            "{common {\"shape.skeleton\" \"flowfx_screen_torch\"}}");
    const xTest::eScreen shot = Frame();
    EXPECT_EQ(eManager::SE_Find()->GetDump(), "(vis/total): 40 / 40");
    const auto orange = [](uint32_t t) { return Red(t) > Green(t) + 30 && Red(t) > 120; };
    EXPECT_GT(Count(shot, orange), 300);
    EXPECT_TRUE(xTest::MatchesScreen(shot, Reference("flowfx_skeletons"), "flowfx_skeletons"));
    xEntity::xRaw::eDescriptors::Get()->Map().erase(xEntity::xRaw::eId("flowfx_screen_torch"));
    torch->Destroy();
}

}  // namespace
}  // namespace xParticleFlow
