// The fuzz target's seeds read as views do: whole, without an error, and
// emitting on a bone.
#include <gtest/gtest.h>


#include "emitters/entity_generator.h"
#include "emitters/generator.h"
#include "emitters/manager.h"
#include "emitters/view.h"
#include "loombase/quant.h"
#include "render/device/render_device.h"
#include "scene/bone/bone.h"
#include "scene/scene/scene.h"
#include "support/fuzz_seed.h"
#include "support/sdl_text.h"
#include "support/setting_guard.h"
#include "support/start_modules.h"
#include "support/throwing_handler.h"
#include "test_paths.h"

namespace xParticleSystem {
namespace {

// Loads stored system texts through the registered "particle_system" view and drives their
// generators by hand, calling Start once and then Emit each quant. Seed fetches a text by name.
// The three particle seeds share one scene and one manager, so they are judged by the growth of
// its count, while the entity generator is judged by its own counter and by the return value of
// Emit.
string Seed(const char* name) { return xTest::FuzzSeed(VARN_TEST_DATA, "corpus_particle_system", name); }

TEST(SystemSeeds, EachSeedLoadsAndEmits)
{
    static const bool started = (xTest::CreateStartModules(), true);
    (void)started;
    xTest::eThrowingHandlerGuard guard;
    xRender::eHeadlessDevice headless;
    // The scope ends the setting's override as soon as the scene has been created with it.
    xScene::eScene scene;
    {
        xTest::eSetting<int> slots("g_FLOWFXMaxParticles", 64);
        scene.Create();
    }
    eQuantImpl::delta = 0.05f;
    for (const char* name : {"sphere.system", "bounce.system", "stages.system"}) {
        const string text = Seed(name);
        // Stops here with the seed's name, before an empty text can show up as a puzzling failure
        // further on.
        ASSERT_FALSE(text.empty()) << name;
        auto* view = static_cast<eView*>(::eView::IR_Create("particle_system"));
        xTest::eTextReader r(text);
        view->Load(r.reader);
        auto* bone = new xBone::eBone;
        bone->AddView(view);
        ASSERT_NE(view->Generator(), nullptr) << name;
        view->Generator()->Start(view);
        // Particles of the seeds before may still be alive, so the count is compared with this and
        // not with zero.
        const int before = eManager::Get()->Count();
        for (int quant = 0; quant < 3; ++quant) {
            view->Generator()->Emit(*eManager::Get());
            eManager::Get()->Quant();
        }
        EXPECT_GT(eManager::Get()->Count(), before) << name;
        // The view was handed to the bone and is not released separately.
        delete bone;
    }
    // The entity generator's seed spawns its budget (of prototypes that do
    // not exist here) at its rate, then stops.
    const string text = Seed("debris.system");
    ASSERT_FALSE(text.empty());
    auto* view = static_cast<eView*>(::eView::IR_Create("particle_system"));
    xTest::eTextReader r(text);
    view->Load(r.reader);
    auto* bone = new xBone::eBone;
    bone->AddView(view);
    auto* debris = dynamic_cast<eEntityGenerator*>(view->Generator());
    ASSERT_NE(debris, nullptr);
    EXPECT_EQ(debris->frequencySum, 4);
    debris->Start(view);
    int quants = 0;
    // Counts the calls of Emit that returned true. Ending below 20 therefore means that Emit
    // itself reported the end, and the limit only keeps a generator that does not stop from
    // hanging the test.
    while (quants < 20 && debris->Emit(*eManager::Get()))
        ++quants;
    // Spent in full even though no prototype exists, so the budget counts attempts and not
    // entities made.
    EXPECT_EQ(debris->emitted, 6);
    EXPECT_LT(quants, 20);
    delete bone;
    scene.Destroy();
}

}  // namespace
}  // namespace xParticleSystem
