/*
 * Drives eManager through a particle's life: allocation, stepping, eviction, release and the final
 * Destroy. The fixture makes a manager with a pool of chosen size and fills slots by hand, tying
 * each particle to the fixture's flow and, where wanted, to a birth. Step then runs the flow's
 * common operators on the particle, moves it and runs the queued post operators, unless the
 * particle was killed. Births are reference counted and also count their live particles, so most
 * tests judge a release by liveCount. The globals now and dt supply the time and are reset before
 * each test.
 */
#include "flowfx/manager.h"

#include <gtest/gtest.h>

#include <memory>

#include "flowfx/birth.h"
#include "flowfx/flow.h"
#include "flowfx/quant_time.h"
#include "flowfx/random.h"
#include "flowfx/shape.h"
#include "support/console_capture.h"
#include "support/manual_clock.h"
#include "support/setting_guard.h"
#include "support/throwing_handler.h"

namespace xParticleFlow {
namespace {

// Operators built in code: one kills, one queues itself to act after the
// move, one enters stage 1, one reports what it saw.
struct eCounts {
    int post = 0;
};

class eKill : public eOperator {
public:
    const eInfo* IR_Info() const override { return nullptr; }
    const char* IR_Id() const override { return "kill"; }
    uint32_t Passes() const override { return ePassQuant; }
    void Process(eParticle& particle) override { particle.Kill(); }
};

class eAfterMove : public ePostOperator {
public:
    explicit eAfterMove(eCounts& counts) : counts_(counts) {}
    const eInfo* IR_Info() const override { return nullptr; }
    const char* IR_Id() const override { return "after"; }
    uint32_t Passes() const override { return ePassQuant; }
    void PostProcess(eParticle&) override { ++counts_.post; }

private:
    // The flow belongs to the fixture and outlives the test's local counts, so this operator may
    // be run only while the test body lasts.
    eCounts& counts_;
};

class eEnterStage : public eOperator {
public:
    const eInfo* IR_Info() const override { return nullptr; }
    const char* IR_Id() const override { return "enter"; }
    uint32_t Passes() const override { return ePassQuant; }
    void Process(eParticle& particle) override
    {
        // Acts only in stage 0, so a further step would not enter the stage again.
        if (particle.stage == 0)
            particle.EnterStage(1);
    }
};

// A manager made as its registry makes it, with a pool of the given size.
struct FlowManager : ::testing::Test {
    std::unique_ptr<eManager> Make(int slots)
    {
        // The size matters while the manager is being created; the override ends when Make
        // returns.
        xTest::eSetting<int> size("g_FLOWFXMaxParticles", slots);
        return std::unique_ptr<eManager>(static_cast<eManager*>(
            xScene::eExtender::E_SafeCreateObject([] { return eManager::static_info.create(); })));
    }
    // Needs a pool of at least one slot, because AllocParticle returns null for an empty one. A
    // full pool evicts a particle to make room, so an earlier reference from Born may then show
    // the new particle.
    eParticle& Born(eManager& manager, eBirth* birth = nullptr)
    {
        eParticle* particle = manager.AllocParticle();
        *particle = eParticle();
        particle->flow = &flow;
        if (birth) {
            // A particle holds one reference to its birth and counts once in liveCount. Releasing
            // the particle gives both back, so both have to be taken here.
            birth->AddReference();
            ++birth->liveCount;
            particle->birth = birth;
        }
        return *particle;
    }
    void SetUp() override
    {
        now = 1000;
        dt = 0.5f;
    }
    eFlow flow;
};

// Three overflows at the same moment give one warning. At 4999 ms a further one is still silent,
// and at 5000 ms the next warning appears.
TEST_F(FlowManager, AFullPoolEvictsAndWarnsOnceInFiveSeconds)
{
    xTest::eManualClock clock;
    auto manager = Make(2);
    Born(*manager);
    Born(*manager);
    xTest::eConsoleCapture capture;
    // Counts over the whole capture so far, so the expected numbers are running totals.
    const auto warnings = [&] {
        size_t count = 0;
        for (const string& line : capture.Lines())
            count += line.find("xParticleFlow: pool overflow (max 2)") != string::npos;
        return count;
    };
    for (int i = 0; i < 3; ++i)
        Born(*manager);
    EXPECT_EQ(manager->Pool().Top(), 2u);
    EXPECT_EQ(warnings(), 1u);
    clock.AdvanceMs(4999);
    Born(*manager);
    EXPECT_EQ(warnings(), 1u);
    clock.AdvanceMs(1);
    Born(*manager);
    EXPECT_EQ(warnings(), 2u);
    // With no slots there is nothing to evict, and the caller gets null.
    EXPECT_EQ(Make(0)->AllocParticle(), nullptr);
}

TEST_F(FlowManager, EvictionReleasesTheVictimsBirth)
{
    auto manager = Make(1);
    auto* birth = new eBirth;
    Born(*manager, birth);
    EXPECT_EQ(birth->liveCount, 1);
    xTest::eConsoleCapture quiet;
    Born(*manager);
    EXPECT_EQ(birth->liveCount, 0);
    // The new birth starts with one reference and Born makes it two; the eviction returns the
    // particle's, leaving the test's own.
    EXPECT_EQ(birth->ReferenceCount(), 1);
    ReleaseReference(birth);
}

TEST_F(FlowManager, AKilledParticleIsReleasedAndItsPostOperatorsDoNotRun)
{
    eCounts counts;
    flow.Common().quant.Items().push_back(std::make_unique<eAfterMove>(counts));
    auto manager = Make(4);
    eParticle& particle = Born(*manager);
    manager->Step(particle);
    EXPECT_EQ(counts.post, 1);
    EXPECT_TRUE(PendingPostOperators().empty());
    // The kill is listed after eAfterMove, which has therefore queued itself by the time the
    // particle dies. The queue must be emptied without running it, so the count stays at 1.
    flow.Common().quant.Items().push_back(std::make_unique<eKill>());
    manager->Step(particle);
    EXPECT_EQ(counts.post, 1);
    EXPECT_TRUE(PendingPostOperators().empty());
    EXPECT_FALSE(eParticlePool::Live(particle));
    EXPECT_EQ(manager->Pool().FreeSlots().size(), 1u);
}

TEST_F(FlowManager, AStepMovesByDtStartsTheStageClockAndStampsTheDefaultShape)
{
    flow.Common().quant.Items().push_back(std::make_unique<eEnterStage>());
    auto manager = Make(4);
    eParticle& particle = Born(*manager);
    particle.velocity = Vec3(2, 0, -4);
    now = 1234;
    manager->Step(particle);
    // Velocity times dt: 2 x 0.5 = 1 along x and -4 x 0.5 = -2 along z.
    EXPECT_EQ(particle.position.x, 1);
    EXPECT_EQ(particle.position.z, -2);
    EXPECT_EQ(particle.stage, 1);
    // The stage clock takes the value of now at the step in which the stage was entered.
    EXPECT_EQ(particle.stageTime, 1234u);
    EXPECT_EQ(particle.pending, 0);
    EXPECT_EQ(particle.stageEntered, 1);
    // No operator here chose a shape, so the step gives the particle the default one.
    EXPECT_EQ(particle.shape, &DefaultShape());
}

TEST_F(FlowManager, AParticleOfAGoneOwnerDiesWhenItsRecordSaysSo)
{
    auto manager = Make(4);
    auto* birth = new eBirth;
    // The birth was never given an owner, which counts as the owner being gone, so the first step
    // kills the particle.
    birth->killWithOwner = true;
    eParticle& particle = Born(*manager, birth);
    manager->Step(particle);
    EXPECT_FALSE(eParticlePool::Live(particle));
    EXPECT_EQ(birth->liveCount, 0);
    ReleaseReference(birth);
}

TEST_F(FlowManager, ALocalParticleFollowsItsFrameFromItsSecondStep)
{
    auto manager = Make(4);
    auto* birth = new eBirth;
    birth->frame.Position() = Vec3(10, 0, 0);
    eParticle& particle = Born(*manager, birth);
    particle.local = 1;
    manager->Step(particle);
    // The first step leaves the particle where it is although the frame is already at 10; the
    // second adds the frame's offset.
    EXPECT_EQ(particle.position.x, 0);
    manager->Step(particle);
    EXPECT_EQ(particle.position.x, 10);
    // Returns the particle's reference first, so that the release below drops the last one.
    manager->ReleaseParticle(particle);
    ReleaseReference(birth);
}

TEST_F(FlowManager, DestroyLetsGoOfEveryParticleAndOfTheSetting)
{
    auto manager = Make(4);
    auto* birth = new eBirth;
    for (int i = 0; i < 3; ++i)
        Born(*manager, birth);
    manager->Destroy();
    EXPECT_EQ(birth->liveCount, 0);
    // Destroy empties the slots without putting them on the free list, so each slot is checked
    // directly.
    EXPECT_TRUE(manager->Pool().FreeSlots().empty());
    for (uint32_t i = 0; i < manager->Pool().Top(); ++i)
        EXPECT_FALSE(eParticlePool::Live(manager->Pool()[i]));
    // The setting is free again: a second manager may hold it.
    auto second = Make(4);
    EXPECT_EQ(second->GetDump(), "(vis/total): 0 / 0");
    ReleaseReference(birth);
}

}  // namespace
}  // namespace xParticleFlow
