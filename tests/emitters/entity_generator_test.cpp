// The entity generator: its entries read from blocks, the choice by their
// frequencies, and how many entities each quant spawns within the budget.
#include "emitters/entity_generator.h"

#include <gtest/gtest.h>

#include "emitters/manager.h"
#include "emitters/view.h"
#include "loombase/quant.h"
#include "render/device/render_device.h"
#include "scene/scene/scene.h"
#include "support/console_capture.h"
#include "support/sdl_text.h"
#include "support/start_modules.h"

namespace xParticleSystem {
namespace {

struct EntityGenerator : ::testing::Test {
    static void SetUpTestSuite()
    {
        // A static local runs its initialiser once per process, so the modules are not started
        // again if the suite is set up more than once.
        static const bool started = (xTest::CreateStartModules(), true);
        (void)started;
    }
    EntityGenerator()
    {
        // The scene has to exist before Run asks for the manager that each Emit works with.
        scene.Create();
        // A tenth of a second per quant, which turns a rate per second into one tenth of it per
        // quant in the tests below.
        eQuantImpl::delta = 0.1f;
    }
    ~EntityGenerator() override { scene.Destroy(); }

    // The caller owns the reference returned and gives it back with ReleaseReference.
    static eEntityGenerator* Read(const string& text)
    {
        auto* g = new eEntityGenerator;
        xTest::eTextReader r(text);
        g->Load(r.reader);
        return g;
    }
    // The Emit results and the count spawned after each.
    static std::vector<std::pair<bool, int32_t>> Run(eEntityGenerator& g, int quants)
    {
        std::vector<std::pair<bool, int32_t>> out;
        for (int i = 0; i < quants; ++i) {
            const bool more = g.Emit(*eManager::Get());
            out.emplace_back(more, g.emitted);
        }
        return out;
    }

    // Declared before the scene, so the device is constructed first and destroyed last.
    xRender::eHeadlessDevice headless;
    xScene::eScene scene;
    // The prototypes named here do not exist: their spawns give nothing.
    xTest::eConsoleCapture quiet;
};

TEST_F(EntityGenerator, EntriesKeepTheirEffectAndFrequencyAndARepeatedOneReplacesItsShare)
{
    eEntityGenerator* g = Read("{entity \"b\" {fx \"FX\\\\Smoke\"} {frequency 3}} {entity \"a\"}"
                               " {entity \"c\" {frequency 5}} {entity \"c\" {frequency 2}} {totalparticles 4}");
    ASSERT_EQ(g->entities.size(), 3u);
    // The effect path is stored in lower case with forward slashes, whatever the block wrote.
    EXPECT_EQ(g->entities["b"].fx, "fx/smoke");
    EXPECT_EQ(g->entities["a"].frequency, 1);
    EXPECT_EQ(g->entities["c"].frequency, 2);
    // 3 for b, the default 1 for a and 2 for c. The first share of c, 5, has to be taken off when
    // the entry repeats; otherwise the sum would be 11.
    EXPECT_EQ(g->frequencySum, 6);
    EXPECT_EQ(g->totalParticles.centre, 4);
    // The instance is counted on its own, so it is released separately from the prototype.
    auto* instance = static_cast<eEntityGenerator*>(g->GetInstance(1));
    EXPECT_EQ(instance->entities.size(), 3u);
    EXPECT_EQ(instance->frequencySum, 6);
    EXPECT_EQ(instance->totalParticles.centre, 4);
    ReleaseReference(instance);
    ReleaseReference(g);
}

TEST_F(EntityGenerator, DrawsPickEntriesInKeyOrderByTheirRunningSums)
{
    eEntityGenerator* g = Read("{entity \"second\" {frequency 3}} {entity \"first\"}");
    const struct {
        uint32_t d;
        // Entries go by key, not by the order read: first has share 1 and second has 3, so the
        // running sums are 1 and 4. Draw 0 is below 1 and picks first, 1 to 3 pick second, and 4
        // lies past the end and picks nothing.
        const char* picked;
    } cases[] = {{0, "first"}, {1, "second"}, {3, "second"}, {4, "none"}};
    for (const auto& c : cases) {
        const auto* entry = g->Pick(c.d);
        EXPECT_EQ(entry ? entry->first : string("none"), c.picked) << c.d;
    }
    ReleaseReference(g);
    eEntityGenerator none;
    EXPECT_EQ(none.Pick(0), nullptr);
}

TEST_F(EntityGenerator, TheBudgetBoundsTheSpawnsOfEachQuantAndOfAll)
{
    // Each pair is what Emit returned and the total so far. The quant that spends the last of the
    // budget still returns true; false comes with the next call. A speed of 100 over 0.1 seconds
    // asks for ten, cut to three. With frequencies of 0 the budget is never spent, so Emit goes on
    // returning true.
    const struct {
        const char* text;
        std::vector<std::pair<bool, int32_t>> expected;
    } cases[] = {
        // No budget: nothing at all.
        {"{entity \"a\"}", {{false, 0}, {false, 0}}},
        // No rate: one each quant until five.
        {"{entity \"a\"} {totalparticles 5}", {{true, 1}, {true, 2}, {true, 3}, {true, 4}, {true, 5}, {false, 5}}},
        // A rate of ten a quant, cut to the budget of three.
        {"{entity \"a\"} {totalparticles 3} {emissionarea {speed 100}}", {{true, 3}, {false, 3}}},
        // Frequencies of 0: nothing can be taken, nothing is counted.
        {"{entity \"a\" {frequency 0}} {totalparticles 3}", {{true, 0}, {true, 0}}},
    };
    for (const auto& c : cases) {
        eEntityGenerator* g = Read(c.text);
        g->Start(nullptr);
        // The counts rise although the prototypes do not exist: an entry picked uses up budget
        // even when its spawn gives nothing.
        EXPECT_EQ(Run(*g, int(c.expected.size())), c.expected) << c.text;
        ReleaseReference(g);
    }
}

TEST_F(EntityGenerator, AViewHoldsOneGeneratorOfEitherKind)
{
    auto* view = static_cast<eView*>(::eView::IR_Create("particle_system"));
    xTest::eTextReader r("{entitygenerator {entity \"a\" {frequency 2}}} {offset 0 0 2}");
    view->Load(r.reader);
    // The view keeps either kind behind one generator pointer, so the cast is what proves that the
    // block made an entity generator.
    auto* g = dynamic_cast<eEntityGenerator*>(view->Generator());
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->offset, Vec3(0, 0, 2));
    auto* instance = static_cast<eView*>(view->GetInstance(1));
    auto* own = dynamic_cast<eEntityGenerator*>(instance->Generator());
    ASSERT_NE(own, nullptr);
    // An instance must have a generator of its own, as the count of what was emitted is kept in
    // the generator and would otherwise be shared between views.
    EXPECT_NE(own, g);
    EXPECT_EQ(own->frequencySum, 2);
    ReleaseReference(instance);
    ReleaseReference(view);
}

}  // namespace
}  // namespace xParticleSystem
