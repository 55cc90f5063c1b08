// The particle generator on a view's bone: its rate, blocks, budget and
// time, the quality thinning, the colours of point particles and the
// refused lifetime.
#include "emitters/generator.h"

#include <gtest/gtest.h>

#include <set>

#include "emitters/manager.h"
#include "loombase/quant.h"
#include "loombase/randomizer.h"
#include "render/device/render_device.h"
#include "scene/bone/bone.h"
#include "scene/scene/scene.h"
#include "scene/view/view.h"
#include "support/sdl_text.h"
#include "support/setting_guard.h"
#include "support/start_modules.h"
#include "support/throwing_handler.h"

namespace xParticleSystem {
namespace {

struct Generator : ::testing::Test {
    static void SetUpTestSuite()
    {
        static const bool started = (xTest::CreateStartModules(), true);
        (void)started;
    }
    Generator()
    {
        // This object lasts only through the constructor, so the setting has to be made before
        // scene.Create() for the scene's manager to see it.
        xTest::eSetting<int> slots("g_FLOWFXMaxParticles", 64);
        scene.Create();
        eQuantImpl::current = 5000;
        eQuantImpl::delta = 0.1f;
        bone.AddView(view);
    }
    ~Generator() override
    {
        // The quality is not part of the fixture and outlives it, so the value set by the medium
        // quality test is put back here.
        FxQuality(1);
        scene.Destroy();
    }
    // Each call releases the fixture's hold on the generator before it, so a reference from an
    // earlier call should not be used afterwards.
    eGenerator& Loaded(const string& text)
    {
        generator.reset(new eGenerator);
        xTest::eTextReader r(text);
        generator->Load(r.reader);
        generator->Start(view);
        return *generator;
    }
    // The particles of each of the quants' emissions.
    std::vector<int> Emitted(eGenerator& g, int quants)
    {
        std::vector<int> counts;
        for (int i = 0; i < quants; ++i) {
            // The manager may still hold particles from earlier emissions, so each count is a
            // difference. It works because Emitted never runs the manager's Quant, so nothing ages
            // or dies between the two readings.
            const int before = eManager::Get()->Count();
            g.Emit(*eManager::Get());
            counts.push_back(eManager::Get()->Count() - before);
        }
        return counts;
    }

    xRender::eHeadlessDevice headless;
    xScene::eScene scene;
    xBone::eBone bone;
    ::eView* view = new ::eView;
    // The generator is reference counted, so the pointer's deleter releases a reference instead of
    // deleting the object.
    std::unique_ptr<eGenerator, void (*)(eGenerator*)> generator{nullptr, [](eGenerator* g) { ReleaseReference(g); }};
    // A fixed seed, so tests that depend on random draws give the same result at each run.
    xRnd::eSeeded seeded{7};
};

TEST_F(Generator, ABlockLeavesAtOnceThenWhenTheRateHasOwedItWhole)
{
    // A speed of 5 over 0.1 seconds owes half a particle a quant, so a block of 10 takes 20 quants
    // to fall due. The first leaves at once, the next at quants 20 and 40.
    eGenerator& g = Loaded("{particlesinblock 10} {emissionarea {speed 5}} {particleinit {lifetime 60}}");
    const std::vector<int> counts = Emitted(g, 41);
    EXPECT_EQ(counts[0], 10);
    for (int i = 1; i < 41; ++i)
        EXPECT_EQ(counts[i], i % 20 == 0 ? 10 : 0) << i;
}

TEST_F(Generator, WithoutARateTheBudgetSpreadsOverOneLifetime)
{
    // 100 particles over a lifetime of 2 seconds is 50 a second, or 5 a quant, so ten quants give
    // 50, half the budget.
    eGenerator& g = Loaded("{totalparticles 100} {particleinit {lifetime 2}}");
    int sum = 0;
    for (const int n : Emitted(g, 10))
        sum += n;
    EXPECT_EQ(sum, 50);
    EXPECT_EQ(g.live, 50);
}

TEST_F(Generator, TheTimeToLiveEndsTheEmissionAndTheParticlesLiveOn)
{
    eGenerator& g = Loaded("{timetolive 3} {emissionarea {speed 10}} {particleinit {lifetime 60}}");
    int quants = 0;
    // Three seconds at 0.1 a quant is about 30 quants; the range checked below allows for rounding
    // in the summed time. The bound of 100 ends the loop if the emission never does.
    while (g.Emit(*eManager::Get()) && quants < 100)
        ++quants;
    EXPECT_GE(quants, 29);
    EXPECT_LE(quants, 30);
    const int alive = eManager::Get()->Count();
    EXPECT_GE(alive, 29);
    // The particles have 60 seconds to live, so one quant after the emission ended must not remove
    // any.
    eManager::Get()->Quant();
    EXPECT_EQ(eManager::Get()->Count(), alive);
}

TEST_F(Generator, MediumQualityShowsAboutHalfUnlessTheBudgetIsSmall)
{
    FxQuality(2);
    const struct {
        const char* budget;
        int lowest, highest;
    } cases[] = {{"400", 160, 240}, {"4", 4, 4}};
    for (const auto& c : cases) {
        // The block is as large as the budget, so a single emission sends all of it. Half of 400
        // is 200, and the range allows 40 either way for chance; a budget of 4 must show whole.
        eGenerator& g = Loaded(string("{totalparticles ") + c.budget + "} {particlesinblock " + c.budget +
                               "} {emissionarea {speed 1}} {particleinit {lifetime 60}}");
        Emitted(g, 1);
        int visible = 0;
        for (eParticle* p = eManager::Get()->Newest(); p; p = p->next)
            visible += (p->generator == &g && (p->flags & eParticle::F_VISIBLE)) ? 1 : 0;
        EXPECT_GE(visible, c.lowest) << c.budget;
        EXPECT_LE(visible, c.highest) << c.budget;
    }
}

TEST_F(Generator, PointParticlesTakeTheirColoursFromTheList)
{
    // Forty particles make it all but certain that each of the two colours is drawn at least once.
    eGenerator& g = Loaded("{particlesinblock 40} {emissionarea {speed 1}} {particleinit {lifetime 60}}"
                           " {color 0xFFFF0000} {color 0xFF00FF00}");
    Emitted(g, 1);
    std::set<uint32_t> seen;
    // Alpha is left out of the key, so 0xFFFF0000 in the block is compared as 0xFF0000.
    for (eParticle* p = eManager::Get()->Newest(); p; p = p->next)
        seen.insert(uint32_t(p->colour.r) << 16 | uint32_t(p->colour.g) << 8 | p->colour.b);
    EXPECT_EQ(seen, (std::set<uint32_t>{0xFF0000u, 0x00FF00u}));
    // Without colours: white.
    eGenerator& plain = Loaded("{particlesinblock 1} {emissionarea {speed 1}} {particleinit {lifetime 60}}");
    Emitted(plain, 1);
    // The forty coloured particles are still there; the newest is the single one the plain
    // generator has just made.
    EXPECT_EQ(eManager::Get()->Newest()->colour, xColors::WHITE);
}

TEST_F(Generator, ALifetimeSpreadBeyondItsValueIsRefused)
{
    xTest::eThrowingHandlerGuard guard;
    // A spread of 2 about a lifetime of 1 could give -1, so the block is refused while it is read.
    const string text = xTest::ErrorTextOf([&] { Loaded("{particleinit {lifetime 1 2}}"); });
    EXPECT_EQ(text.substr(0, text.find('\n')), "Incorrect particle init lifetime (generator, 212)");
}

TEST_F(Generator, ABlockBeyondWhatTheManagerHoldsIsCutToIt)
{
    eGenerator& g = Loaded("{particlesinblock 50000} {emissionarea {speed 1}} {particleinit {lifetime 60}}");
    // The cut is already made before the first Emit, and that one emission then fills the empty
    // manager exactly.
    EXPECT_EQ(g.block, eManager::maxAlive);
    EXPECT_EQ(Emitted(g, 1), std::vector<int>{eManager::maxAlive});
}

}  // namespace
}  // namespace xParticleSystem
