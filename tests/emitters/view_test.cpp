// The "particle_system" view: its items and their errors, instances with a
// generator of their own and the mover shared, and emission while it
// animates until its generator runs out.
#include "emitters/view.h"

#include <gtest/gtest.h>

#include "emitters/generator.h"
#include "emitters/manager.h"
#include "emitters/mover.h"
#include "emitters/visualizer.h"
#include "loombase/quant.h"
#include "render/device/render_device.h"
#include "scene/bone/bone.h"
#include "scene/scene/scene.h"
#include "support/sdl_text.h"
#include "support/setting_guard.h"
#include "support/start_modules.h"
#include "support/throwing_handler.h"

namespace xParticleSystem {
namespace {

// Builds views from text through the view registry and checks what loading, instancing and
// animating leave in them. Read returns a view that the caller must release or hand to a bone. A
// view's generator holds the state of one emission and can run out, so an instance gets its own,
// while mover and visualizer are common to prototype and instances. Once the view is on a bone and
// animating, the manager's Quant() is enough to make it emit.
struct SystemView : ::testing::Test {
    static void SetUpTestSuite()
    {
        static const bool started = (xTest::CreateStartModules(), true);
        (void)started;
    }
    SystemView()
    {
        xTest::eSetting<int> slots("g_FLOWFXMaxParticles", 64);
        scene.Create();
        eQuantImpl::current = 5000;
        eQuantImpl::delta = 0.1f;
    }
    ~SystemView() override { scene.Destroy(); }

    static eView* Read(const string& text)
    {
        auto* view = static_cast<eView*>(::eView::IR_Create("particle_system"));
        xTest::eTextReader r(text);
        view->Load(r.reader);
        return view;
    }

    xRender::eHeadlessDevice headless;
    xScene::eScene scene;
};

TEST_F(SystemView, ASecondPartOrAnOffsetBeforeTheGeneratorIsAnError)
{
    // Makes a reported error leave Load as an exception, whose text ErrorTextOf then returns.
    xTest::eThrowingHandlerGuard guard;
    // Both kinds of generator fill the same place in the view, so either one after the other is an
    // error, named after the second. The number in brackets is compared as well, so a change to it
    // in the view's messages must be repeated here.
    const struct {
        const char* text;
        const char* error;
    } cases[] = {
        {"{generator {totalparticles 1}} {generator {totalparticles 2}}",
         "Multiply definition of generator (view, 57)"},
        {"{mover {damping 1}} {mover {damping 2}}", "Multiply definition of mover (view, 66)"},
        {"{visualizer} {visualizer}", "Multiply definition of visualizer (view, 75)"},
        {"{generator {totalparticles 1}} {entitygenerator {totalparticles 2}}",
         "Multiply definition of entity generator (view, 61)"},
        {"{entitygenerator {totalparticles 1}} {generator {totalparticles 2}}",
         "Multiply definition of generator (view, 57)"},
        {"{offset 0 0 1} {generator {totalparticles 1}}", "Generator must be defined before 'offset' (view, 84)"},
    };
    for (const auto& c : cases) {
        const string text = xTest::ErrorTextOf([&] {
            // Let go of also when the load throws.
            struct eHeld {
                ::eView* view = ::eView::IR_Create("particle_system");
                // Runs during unwinding too, so the half-loaded view is released in each of these
                // cases.
                ~eHeld() { ReleaseReference(view); }
            } held;
            xTest::eTextReader r(c.text);
            held.view->Load(r.reader);
        });
        // Compares the first line only; without a line break find gives npos and substr keeps the
        // whole text.
        EXPECT_EQ(text.substr(0, text.find('\n')), c.error) << c.text;
    }
}

TEST_F(SystemView, AnInstanceHasAGeneratorOfItsOwnAndSharesTheMoverAndTheVisualizer)
{
    eView* prototype = Read("{generator {particlesinblock 3} {color 0xFF102030}} {offset 1 2 3} {mover {damping 4}}"
                            " {visualizer {stage dying {flags killparticle}}}");
    EXPECT_EQ(prototype->Type(), eView::particle_type);
    auto* instance = static_cast<eView*>(prototype->GetInstance(1));
    ASSERT_NE(instance->Generator(), nullptr);
    EXPECT_NE(instance->Generator(), prototype->Generator());
    // The offset is kept in the generator, which is why the item must come after it; the
    // instance's own generator has to carry it over.
    EXPECT_EQ(instance->Generator()->offset, Vec3(1, 2, 3));
    EXPECT_EQ(instance->Generator()->colours.size(), 1u);
    EXPECT_EQ(instance->Mover(), prototype->Mover());
    // Checked first, since two null visualizers would also compare equal.
    ASSERT_NE(instance->Visualizer(), nullptr);
    EXPECT_EQ(instance->Visualizer(), prototype->Visualizer());
    ReleaseReference(instance);
    ReleaseReference(prototype);
}

TEST_F(SystemView, ItEmitsWhileAnimatingUntilItsGeneratorRunsOut)
{
    auto* bone = new xBone::eBone;
    // The particles' life of 60 far exceeds the generator's 0.25, so they are still there to
    // inspect after it has ended.
    eView* view = Read("{generator {timetolive 0.25} {emissionarea {speed 20}} {particleinit {lifetime 60}}}"
                       " {mover {gravity {value 1}}}");
    bone->AddView(view);
    view->Animation(1);
    eManager* manager = eManager::Get();
    ASSERT_NE(manager, nullptr);
    // Five quants of 0.1 make 0.5, well past the 0.25 the generator lives.
    for (int i = 0; i < 5; ++i)
        manager->Quant();
    // The view drops a generator that has run out, so Generator() can be null on a view that was
    // loaded with one.
    EXPECT_EQ(view->Generator(), nullptr);
    EXPECT_TRUE(view->Flag(::eView::F_DEAD));
    // With nothing left to emit the view has also left the quant distributor, so later quants no
    // longer reach it.
    EXPECT_EQ(view->State(), xScene::eQuantDistributor::eClient::eOutside);
    ASSERT_GT(manager->Count(), 0);
    // Births are given the view's mover itself, not a copy.
    EXPECT_EQ(manager->Newest()->mover, view->Mover());
    delete bone;
}

}  // namespace
}  // namespace xParticleSystem
