// Particle systems as the GL back end draws them: a fixed scene (camera,
// quant step, seed) painted into 256 x 256 and compared with its picture.
// Sprites fall and bounce on flat land, changing sprite as they land; and
// translucent sprites of a particle system and of a particle flow, of one
// grouped texture, are depth-sorted together.
#include <gtest/gtest.h>

#include <string>

#include "emitters/manager.h"
#include "emitters/view.h"
#include "flowfx/manager.h"
#include "flowfx/sprite_screen.h"
#include "flowfx/view.h"
#include "loombase/quant.h"
#include "loombase/randomizer.h"
#include "scene/bone/bone.h"
#include "scene/land/land_extender.h"
#include "scene/scene/scene.h"
#include "test_paths.h"
#include "tests/support/gl_required.h"
#include "tests/support/screen_compare.h"
#include "tests/support/sdl_text.h"
#include "tests/support/setting_guard.h"
#include "tests/support/start_modules.h"

namespace xParticleSystem {
namespace {

using namespace xRender;
using namespace xParticleFlow::xTestSupport;

float Flat(const Vec2&) { return 0; }

class SystemScreen : public testing::Test {
protected:
    static void SetUpTestSuite()
    {
        static const bool started = (xTest::CreateStartModules(), true);
        (void)started;
    }
    void SetUp() override
    {
        REQUIRE_GL(screen_.gl.Factory() != nullptr);
        ASSERT_TRUE(screen_.Open());
        xTest::eSetting<int> slots("g_FLOWFXMaxParticles", 1024);
        scene_.Create();
        xScene::xLand::PrecisedAltitude(&Flat);
        eQuantImpl::current = 5000;
        eQuantImpl::delta = 0.05f;
        *xRnd::randomizer = xRnd::eRandomizer();
        opened_ = true;
    }
    void TearDown() override
    {
        if (!opened_)
            return;
        for (::eView* view : flows_)
            ReleaseReference(view);
        delete bone_;
        bone_ = nullptr;
        xScene::xLand::PrecisedAltitude(nullptr);
        scene_.Destroy();
        screen_.Close();
    }
    ~SystemScreen() override { delete bone_; }

    void System(const std::string& text)
    {
        auto* view = static_cast<eView*>(::eView::IR_Create("particle_system"));
        xTest::eTextReader r(text);
        view->Load(r.reader);
        bone_->AddView(view);
        view->Animation(1);
    }
    void Flow(const std::string& text)
    {
        ::eView* view = ::eView::IR_Create("particle_flow");
        xTest::eTextReader r(text);
        view->Load(r.reader);
        view->Animation(1);
        flows_.push_back(view);
    }
    // Quants of both managers without painting.
    void Quants(int n)
    {
        for (int i = 0; i < n; ++i) {
            eManager::Get()->Quant();
            if (auto* flows = xParticleFlow::eManager::SE_Find())
                flows->Quant();
            eQuantImpl::current += 50;
        }
    }
    // One frame of both managers' paint.
    xTest::eScreen Frame()
    {
        return screen_.Shot([] {
            eManager::Get()->Paint();
            if (auto* flows = xParticleFlow::eManager::SE_Find())
                flows->Paint();
        });
    }
    static std::string Reference(const char* name)
    {
        return std::string(VARN_TEST_DATA) + "/screens/" + name + ".png";
    }

    eSpriteScreen screen_;
    xScene::eScene scene_;
    xBone::eBone* bone_ = new xBone::eBone;
    std::vector<::eView*> flows_;
    bool opened_ = false;
};

// Blue smoke thrown up in a cone falls back onto flat land; each landing
// sprite becomes an orange spark lying on the ground and bounces lower.
TEST_F(SystemScreen, SpritesBounceOnFlatLand)
{
    System("{generator {particlesinblock 40} {totalparticles 40} {axisz}"
           " {emissionarea {radius 2} {alpha0 5} {alpha1 40}} {particleinit {speed 6 2} {lifetime 60}}}"
           " {offset 0 0 1} {mover {gravity {value 9.8}} {collisions {precised} {restitution 0.5}}}"
           " {visualizer {stage initial {sprite \"/tex/Smoke\"}} {stage collided dying {flags ground}"
           " {sprite \"/tex/Spark\"}}}");
    Quants(30);
    int landed = 0;
    for (const eParticle* p = eManager::Get()->Newest(); p; p = p->next)
        landed += p->Stage() == eParticle::stageCollided;
    EXPECT_EQ(eManager::Get()->Count(), 40);
    EXPECT_GT(landed, 0);
    EXPECT_LT(landed, 40);
    const xTest::eScreen shot = Frame();
    EXPECT_EQ(eManager::Get()->GetDump(), "vis: 40 / total: 40 / env: 0 / square: 0");
    const auto orange = [](uint32_t t) { return Red(t) > Blue(t) + 60 && Red(t) > 120; };
    const auto blue = [](uint32_t t) { return Blue(t) > Red(t) + 60 && Blue(t) > 120; };
    EXPECT_GT(Count(shot, orange), 20);
    EXPECT_GT(Count(shot, blue), 20);
    EXPECT_TRUE(xTest::MatchesScreen(shot, Reference("emitters_bounce"), "emitters_bounce"));
}

// Sparks of the grouped texture from a particle system on the left and a
// particle flow on the right, both in the alpha layer, sorted together.
TEST_F(SystemScreen, TranslucentSpritesOfBothKindsSortedTogether)
{
    System("{generator {particlesinblock 40} {totalparticles 40} {axisz} {emissionarea {radius 3} {alpha1 90}}"
           " {particleinit {speed 0.5} {lifetime 60}}} {offset -5 0 2}"
           " {visualizer {stage {sprite \"/tex/Spark\"}}}");
    Flow("{birth {limit 40}} {offset 5 0 2} {init {\"effect.move\" {x 0 3} {y 0 3} {z 0 3}}} {common"
         " {\"shape.sprite\" {sprite \"/tex/Spark\"} {blend_mode ADD}} {\"effect.scale\" 2}"
         " {\"effect.red\" 0.25} {\"effect.blue\" 0.35}}");
    Quants(2);
    const xTest::eScreen shot = Frame();
    EXPECT_EQ(eManager::Get()->GetDump(), "vis: 40 / total: 40 / env: 0 / square: 0");
    EXPECT_EQ(xParticleFlow::eManager::SE_Find()->GetDump(), "(vis/total): 40 / 40");
    const auto orange = [](uint32_t t) { return Red(t) > Green(t) + 30 && Red(t) > 120; };
    const auto green = [](uint32_t t) { return Green(t) > Red(t) + 30 && Green(t) > 100; };
    EXPECT_GT(Count(shot, orange), 20);
    EXPECT_GT(Count(shot, green), 20);
    EXPECT_TRUE(xTest::MatchesScreen(shot, Reference("emitters_mixed"), "emitters_mixed"));
}

}  // namespace
}  // namespace xParticleSystem
