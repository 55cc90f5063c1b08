// The steering operators on one particle: the tests and their draws,
// split's choice, tags with their on-change list, stages and the change of
// flow, read from a flow's blocks as a file would give them.
#include <gtest/gtest.h>

#include <memory>

#include "flowfx/birth.h"
#include "flowfx/flow.h"
#include "flowfx/loading.h"
#include "flowfx/particle.h"
#include "flowfx/quant_time.h"
#include "flowfx/random.h"
#include "flowfx/view.h"
#include "scene/bone/bone.h"
#include "support/console_capture.h"
#include "support/sdl_text.h"
#include "support/throwing_handler.h"
#include "test_move_operator.h"

namespace xParticleFlow {
namespace {

struct SteerOperators : ::testing::Test {
    SteerOperators()
    {
        particle.flow = flow.get();
        particle.birth = birth.get();
        now = 10000;
    }
    // The flow's common block read from the text; its quant list.
    eOperators& Common(const string& items)
    {
        loading.flow = flow.get();
        xTest::eTextReader r("{common " + items + "}");
        for (auto it = r.reader.begin(); it != r.reader.end(); ++it)
            flow->LoadIt(it);
        return flow->Common().quant;
    }
    // Runs the list's last operator with the particle's source at the seed;
    // how many times the body ran, and the draws it took.
    std::pair<int, uint32_t> Run(eOperators& list, uint32_t seed = 99)
    {
        for (const int number : {1, 3}) {
            Source(eSourceNumber(number)).Seed(seed);
            Source(eSourceNumber(number)).count = 0;
        }
        particle.velocity = Vec3(0, 0, 0);
        list.Items().back()->Process(particle);
        return {int(particle.velocity.x), Source(eParticleSource).count + Source(eSharedSource).count};
    }

    std::unique_ptr<eFlow> flow = std::make_unique<eFlow>();
    std::unique_ptr<eBirth> birth = std::make_unique<eBirth>();
    eParticle particle;
};

TEST_F(SteerOperators, TestsRunTheirBodyWhenTheirConditionHolds)
{
    const string body = " {\"test_flow.move\"}";
    const struct {
        string item;
        Vec3 position;
        uint32_t birthTime;
        int ran;
        uint32_t draws;
    } cases[] = {
        // Without a radius nothing is inside.
        {"{\"test.position\" sphere_inside" + body + "}", {0, 0, 0}, 0, 0, 0},
        {"{\"test.position\" sphere_outside" + body + "}", {0, 0, 0}, 0, 1, 0},
        {"{\"test.position\" sphere_inside {radius 2}" + body + "}", {1, 1, 1}, 0, 1, 0},
        {"{\"test.position\" sphere_outside {radius 2 1}" + body + "}", {1, 1, 1}, 0, 0, 1},
        // Born 1500 ms and 2000 ms ago, against 2 s.
        {"{\"test.age\" 2 {time born}" + body + "}", {}, 8500, 0, 0},
        {"{\"test.age\" 2 {time born} {test_type younger}" + body + "}", {}, 8500, 1, 0},
        {"{\"test.age\" 2 {time born}" + body + "}", {}, 8000, 1, 0},
        {"{\"test.age\" 1.75 0.25 {time born} {test_type range}" + body + "}", {}, 8000, 1, 0},
        {"{\"test.age\" 1.75 0.2 {time born} {test_type range}" + body + "}", {}, 8000, 0, 0},
        // An unknown type leaves the setting.
        {"{\"test.age\" 2 {time born} {test_type sooner}" + body + "}", {}, 8000, 1, 0},
        // One draw every run.
        {"{\"test.random\" 0" + body + "}", {}, 0, 0, 1},
        {"{\"test.random\" 1" + body + "}", {}, 0, 1, 1},
        {"{\"test.speed\" 0 {test_type slower}" + body + "}", {}, 0, 0, 0},
        {"{\"test.not_tagged\" \"hot\"" + body + "}", {}, 0, 1, 0},
        {"{\"test.tagged\" \"hot\"" + body + "}", {}, 0, 0, 0},
    };
    for (const auto& c : cases) {
        eOperators& list = Common(c.item);
        ASSERT_FALSE(list.Items().empty()) << c.item;
        particle.position = c.position;
        particle.birthTime = c.birthTime;
        particle.stageTime = 0;
        EXPECT_EQ(Run(list), std::make_pair(c.ran, c.draws)) << c.item;
    }
}

TEST_F(SteerOperators, ASplitChoosesAmongAllItsBranchesAlsoThoseEmptyInThePass)
{
    // Only the first branch acts while drawing; in the quant list it runs
    // nothing, and the others count.
    eOperators& list = Common(
        "{\"split\" {branch {\"effect.red\" 1}} {branch {\"test_flow.move\"}} {branch {\"test_flow.move\"} "
        "{\"test_flow.move\"}}}");
    ASSERT_EQ(list.Items().size(), 1u);
    int counts[3] = {0, 0, 0};
    for (uint32_t seed = 1; seed <= 300; ++seed) {
        const auto [ran, draws] = Run(list, seed);
        EXPECT_EQ(draws, 1u);
        ASSERT_LE(ran, 2);
        ++counts[ran];
        // The branch is the draw modulo three.
        eRandomSource s;
        s.Seed(seed);
        EXPECT_EQ(ran, int(s.Draw() % 3));
    }
    for (const int n : counts)
        EXPECT_GT(n, 70);
    // A split of paint branches only is no quant operator.
    EXPECT_TRUE(Common("{\"split\" {branch {\"effect.red\" 1}}}").Items().size() == 1u);
    xTest::eThrowingHandlerGuard guard;
    const string text = xTest::ErrorTextOf([&] { Common("{\"split\"}"); });
    EXPECT_EQ(text.substr(0, text.find('\n')), "split: At least 1 branch should be defined (operator_test_random, 118)");
}

TEST_F(SteerOperators, ATagRunsItsListOnlyWhenItChangesTheTags)
{
    eOperators& list = Common("{\"tag\" \"hot\" {\"on_changed(once)\" {\"test_flow.move\"}}} "
                              "{\"untag\" \"hot\" {\"on_changed(once)\" {\"test_flow.move\"}}}");
    ASSERT_EQ(list.Items().size(), 2u);
    eOperator& tag = *list.Items()[0];
    eOperator& untag = *list.Items()[1];
    particle.velocity = Vec3(0, 0, 0);
    tag.Process(particle);
    tag.Process(particle);
    EXPECT_EQ(particle.tags, 1);
    EXPECT_EQ(particle.velocity.x, 1);
    untag.Process(particle);
    untag.Process(particle);
    EXPECT_EQ(particle.tags, 0);
    EXPECT_EQ(particle.velocity.x, 2);
    tag.Process(particle);
    EXPECT_EQ(particle.velocity.x, 3);
}

TEST_F(SteerOperators, AStageWithoutABlockLeavesEveryStageAndTheStageTestPastTheLimitMeansNone)
{
    // "fall" is registered after "fly" was read, by the operator: no block.
    eOperators& list = Common("{\"stage\" \"fall\"}");
    particle.stage = 1;
    xTest::eConsoleCapture capture;
    list.Items().back()->Process(particle);
    EXPECT_EQ(particle.stage, 0);
    EXPECT_EQ(particle.pending, 0);
    EXPECT_NE(capture.Text().find("fall: Invalid stage"), string::npos) << capture.Text();
    // Without a name the current stage's clock restarts.
    eOperators& again = Common("{\"stage\"}");
    particle.stage = 7;
    again.Items().back()->Process(particle);
    EXPECT_EQ(particle.stage, 7);
    EXPECT_EQ(particle.stageEntered, 1);

    for (int i = 0; i < eFlow::maxStages; ++i)
        flow->RegisterStage(("s" + std::to_string(i)).c_str());
    eOperators& beyond = Common("{\"test.stage\" \"one_too_many\" {\"test_flow.move\"}}");
    particle.stage = 0;
    EXPECT_EQ(Run(beyond).first, 1);
    particle.stage = 3;
    EXPECT_EQ(Run(beyond).first, 0);
}

TEST_F(SteerOperators, AChangeOfFlowTakesTheFirstViewOfTheNameDepthFirst)
{
    // root (the emitter) -> a -> a1 ("Smoke", first); root -> b ("Smoke").
    auto* root = new xBone::eBone;
    auto* a = new xBone::eBone;
    auto* a1 = new xBone::eBone;
    auto* b = new xBone::eBone;
    a->LinkTo(root);
    a1->LinkTo(a);
    b->LinkTo(root);
    const auto flowView = [](const char* name) {
        auto* view = static_cast<eView*>(::eView::IR_Create("particle_flow"));
        xTest::eTextReader r("{birth {limit 1}} {common {\"effect.red\" 1}}");
        view->Load(r.reader);
        view->Name(eTag(name));
        return view;
    };
    eView* emitter = flowView("Emitter");
    eView* deep = flowView("Smoke");
    eView* near = flowView("smoke");
    root->AddView(emitter);
    a1->AddView(deep);
    b->AddView(near);
    eOperators& list = Common("{\"change_flow\" \"SMOKE\"}");
    ASSERT_NE(emitter->Birth(), nullptr);
    particle.birth = emitter->Birth();
    particle.flow = emitter->Flow();
    list.Items().back()->Process(particle);
    EXPECT_EQ(particle.flow, deep->Flow());
    EXPECT_EQ(particle.dead, 0);
    eOperators& none = Common("{\"change_flow\" \"Fog\"}");
    none.Items().back()->Process(particle);
    EXPECT_EQ(particle.dead, 1);
    delete root;
}

}  // namespace
}  // namespace xParticleFlow
