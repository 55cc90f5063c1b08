/*
 * Drives emitter views from a text description through birth to the end of their particles. A view
 * is loaded, emits into a manager's particle pool, and the tests read the pool's live slots back.
 * Direct emission takes its time from the shared now and dt, which a test sets first, while the
 * scene test sets the quant clock and lets the manager run the view. Tests that emit directly
 * release the particles before the view that made them.
 */
#include "flowfx/view.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "flowfx/birth.h"
#include "flowfx/flow.h"
#include "flowfx/manager.h"
#include "flowfx/quant_time.h"
#include "loombase/quant.h"
#include "loombase/tag.h"
#include "scene/scene/scene.h"
#include "support/sdl_text.h"
#include "support/setting_guard.h"
#include "start_once.h"

namespace xParticleFlow {
namespace {

// A view read from its description, as a skeleton file gives it.
eView* Loaded(const string& text)
{
    // The caller owns the returned view's reference and gives it up with ReleaseReference.
    auto* view = static_cast<eView*>(::eView::IR_Create("particle_flow"));
    xTest::eTextReader r(text);
    view->Load(r.reader);
    return view;
}

std::unique_ptr<eManager> MakeManager(int slots)
{
    // The slot count is read from the setting, so it has to be in place before the manager is
    // created. As a local it holds for this call alone.
    xTest::eSetting<int> size("g_FLOWFXMaxParticles", slots);
    return std::unique_ptr<eManager>(static_cast<eManager*>(
        xScene::eExtender::E_SafeCreateObject([] { return eManager::static_info.create(); })));
}

// Slots below the top may be dead, hence the test on each. The result points into the pool itself,
// so it should not be kept across a Compact.
std::vector<eParticle*> Live(eManager& manager)
{
    std::vector<eParticle*> live;
    for (uint32_t i = 0; i < manager.Pool().Top(); ++i)
        if (eParticlePool::Live(manager.Pool()[i]))
            live.push_back(&manager.Pool()[i]);
    return live;
}

void KillAll(eManager& manager)
{
    // Live returns a list of its own, so releasing does not disturb the walk. Compacting waits
    // until no pointer from that list is needed.
    for (eParticle* particle : Live(manager))
        manager.ReleaseParticle(*particle);
    manager.Pool().Compact();
}

TEST(FlowView, TheDescriptionSetsFlagsBirthAndFlow)
{
    eView* view = Loaded("{axis_z 1} {offset 1 2 3} {local}"
                         "{birth {limit 5} {speed 2.5} {batch 1} {time_to_live 3} {kill_with_owner 1}}"
                         "{common {\"effect.alpha\" 1}}");
    EXPECT_TRUE(view->Flag(eView::F_AXIS_Z));
    EXPECT_TRUE(view->Flag(eView::F_OFFSET));
    EXPECT_TRUE(view->Flag(eView::F_LOCAL_CS));
    ASSERT_NE(view->Birth(), nullptr);
    EXPECT_EQ(view->Birth()->owner, view);
    EXPECT_EQ(view->Birth()->limit, 5);
    EXPECT_EQ(view->Birth()->speed, 2.5f);
    EXPECT_EQ(view->Birth()->batch, 1);
    EXPECT_EQ(view->Birth()->timeToLive, 3);
    EXPECT_TRUE(view->Birth()->killWithOwner);
    ASSERT_NE(view->Flow(), nullptr);
    EXPECT_EQ(view->Flow()->Common().paint.Items().size(), 1u);
    EXPECT_EQ(view->Type(), eView::particle_type);

    // An instance shares the flow, which raises its count to 2, but gets its own birth, because a
    // birth points back to the one view that owns it.
    auto* instance = static_cast<eView*>(view->GetInstance(1));
    EXPECT_EQ(instance->Flow(), view->Flow());
    EXPECT_EQ(view->Flow()->ReferenceCount(), 2);
    ASSERT_NE(instance->Birth(), view->Birth());
    EXPECT_EQ(instance->Birth()->owner, instance);
    EXPECT_EQ(instance->Birth()->limit, 5);
    EXPECT_TRUE(instance->Flag(eView::F_LOCAL_CS));
    ReleaseReference(instance);
    ReleaseReference(view);
    // A flag key written false stays false, and the base view's keys still read.
    view = Loaded("{axis_z 0} {offset 0 0 1} {name \"Sparks\"}");
    EXPECT_FALSE(view->Flag(eView::F_AXIS_Z));
    EXPECT_EQ(view->Name(), eTag("sparks"));
    ReleaseReference(view);
}

// Without a bone the offset is the emitter's position.
void MoveTo(eView& view, float x)
{
    // Loading again into the same view changes only the keys given, so the birth block read
    // earlier stays.
    xTest::eTextReader r("{offset " + std::to_string(x) + " 0 0}");
    view.Load(r.reader);
}

TEST(FlowView, CorrectedBirthsSpreadAlongThePathAndAreSteppedWithTheRest)
{
    auto manager = MakeManager(16);
    eView* view = Loaded("{birth {limit 4}}");
    now = 10000;
    // Half a second, to agree with the 500 ms that the loop adds to now. The emitter's velocity
    // comes out as 1 / 0.5 = 2.
    dt = 0.5f;
    // Moving at (2, 0, 0) a second: one unit a quant.
    for (int quant = 0; quant < 3; ++quant, now += 500) {
        // Emptying the pool lets all four births allowed by the limit happen anew in each quant.
        KillAll(*manager);
        MoveTo(*view, float(quant));
        view->Emit(*manager);
    }
    // The third quant's births, from an emitter at x = 2 moving at 2 a second.
    const std::vector<eParticle*> born = Live(*manager);
    ASSERT_EQ(born.size(), 4u);
    // The third quant runs at 10000 + 2 * 500; now itself has already moved on to 11500. Four
    // births share 500 ms, so they lie 125 ms apart. The path from x = 1 to x = 2 gives 1.25, 1.5,
    // 1.75 and 2, and a whole step of 2 * 0.5 = 1 brings them to 2.25 up to 3.
    const uint32_t start = 11000;
    const float xs[4] = {2.25f, 2.5f, 2.75f, 3.0f};
    const uint32_t times[4] = {start - 375, start - 250, start - 125, start};
    for (int k = 0; k < 4; ++k) {
        EXPECT_FLOAT_EQ(born[k]->position.x, xs[k]) << k;
        EXPECT_EQ(born[k]->birthTime, times[k]) << k;
        EXPECT_EQ(born[k]->stageTime, times[k]) << k;
    }
    EXPECT_FLOAT_EQ(view->Velocity().x, 2);
    // The step is shared with everything else in the quant, so emitting must leave it as it was.
    EXPECT_EQ(dt, 0.5f);
    KillAll(*manager);
    ReleaseReference(view);
}

TEST(FlowView, ALocalViewBirthsAllAtTheFrame)
{
    auto manager = MakeManager(16);
    eView* view = Loaded("{birth {limit 3}} {local 1} {offset 5 0 0}");
    now = 10000;
    dt = 0.5f;
    view->Emit(*manager);
    for (eParticle* particle : Live(*manager)) {
        EXPECT_EQ(particle->position.x, 5);
        EXPECT_EQ(particle->local, 1);
        EXPECT_EQ(particle->birthTime, 10000u);
    }
    // The loop above would pass on an empty pool; this count shows that it looked at three
    // particles.
    EXPECT_EQ(Live(*manager).size(), 3u);
    KillAll(*manager);
    ReleaseReference(view);
}

TEST(FlowView, AnExpiredEmitterLeavesItsManagerAndAnEditorViewTakesItsParticles)
{
    xTestSupport::StartModulesOnce();
    xScene::eScene scene;
    scene.Create();
    // Made with the scene.
    eManager* manager = eManager::SE_Find();
    ASSERT_NE(manager, nullptr);
    eView* view = Loaded("{birth {limit 3} {time_to_live 0}}");
    eQuantImpl::current = 20000;
    eQuantImpl::delta = 0.05f;
    view->Animation(1);
    EXPECT_TRUE(view->Active());
    EXPECT_NE(view->State(), xScene::eQuantDistributor::eClient::eOutside);
    manager->Quant();
    EXPECT_EQ(manager->TotalCount(), 3);
    EXPECT_EQ(manager->GetDump(), "(vis/total): 0 / 3");
    // Advances by 50 ms, the same as the delta of 0.05 s. With a time to live of 0 the emitter
    // still gives its births in the first quant and expires in this one.
    eQuantImpl::current += 50;
    manager->Quant();
    EXPECT_TRUE(view->Flag(::eView::F_DEAD));
    EXPECT_FALSE(view->Active());
    EXPECT_EQ(view->State(), xScene::eQuantDistributor::eClient::eOutside);
    // The flag has to be set before the last reference goes: it is what makes the view take its
    // three particles along, leaving the pool's top at 0 without a KillAll.
    view->Flag(eView::F_FROM_EDITOR, true);
    ReleaseReference(view);
    EXPECT_EQ(manager->Pool().Top(), 0u);

    // Stopped with bits 1 and 2 together: dead and out at once.
    view = Loaded("{birth {limit 1}}");
    view->Animation(1);
    // 6 is binary 110, so bits 1 and 2 counted from zero.
    view->Animation(6);
    EXPECT_TRUE(view->Flag(::eView::F_DEAD));
    EXPECT_EQ(view->State(), xScene::eQuantDistributor::eClient::eOutside);
    ReleaseReference(view);
}

}  // namespace
}  // namespace xParticleFlow
