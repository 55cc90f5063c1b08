// The fuzz target's seeds read as views do: whole, without an error, and
// emitting.
#include <gtest/gtest.h>

#include <memory>

#include "flowfx/birth.h"
#include "flowfx/loading.h"
#include "flowfx/manager.h"
#include "flowfx/quant_time.h"
#include "flowfx/view.h"
#include "support/fuzz_seed.h"
#include "support/sdl_text.h"
#include "support/setting_guard.h"
#include "support/throwing_handler.h"
#include "test_paths.h"

namespace xParticleFlow {
namespace {

// Reads the named seed from the "corpus_flow_block" directory under the test data.
string Seed(const char* name) { return xTest::FuzzSeed(VARN_TEST_DATA, "corpus_flow_block", name); }

TEST(FlowSeeds, EachSeedLoadsAndEmits)
{
    xTest::eThrowingHandlerGuard guard;
    for (const char* name : {"full.flow", "local.flow", "motion.flow", "steer.flow"}) {
        const string text = Seed(name);
        // Ends the whole test, so the seeds after an empty one are not tried.
        ASSERT_FALSE(text.empty()) << name;
        auto* view = static_cast<eView*>(::eView::IR_Create("particle_flow"));
        xTest::eTextReader r(text);
        view->Load(r.reader);
        EXPECT_TRUE(loading.passStack.empty());
        std::unique_ptr<eManager> manager;
        {
            // The override lasts for this scope only, so the manager has to be created inside it
            // to get its 16 slots.
            xTest::eSetting<int> slots("g_FLOWFXMaxParticles", 16);
            manager.reset(static_cast<eManager*>(
                xScene::eExtender::E_SafeCreateObject([] { return eManager::static_info.create(); })));
        }
        now = 1000;
        dt = 0.05f;
        EXPECT_TRUE(view->Emit(*manager)) << name;
        EXPECT_GT(view->Birth()->liveCount, 0) << name;
        // The particles go while the view, and with it the birth that counts them, is still held.
        // Only after the view's release is loading.flow expected to be null, so the next seed
        // starts without a flow left over.
        manager->Destroy();
        ReleaseReference(view);
        EXPECT_EQ(loading.flow, nullptr);
    }
}

}  // namespace
}  // namespace xParticleFlow
