// The entity script base: its quant timers, the atoms "tags", "tagged" and
// "rand", the object "scene" and the conversions of texts.
#include <gtest/gtest.h>

#include <memory>

#include "entity_support.h"
#include "loombase/quant.h"
#include "loombase/randomizer.h"
#include "loombase/tag_value.h"
#include "rix/value_pack.h"
#include "scene/entity/entity_script_base.h"
#include "scene/entity/entity_script_values.h"
#include "scene/entity/entity_tags.h"
#include "scene/scene_fixture.h"
#include "script/base.h"
#include "script/collection.h"
#include "script/instance.h"
#include "script/load.h"
#include "script/stack.h"
#include "support/console_capture.h"

using namespace xEntity;

namespace {

// The quant clock set for one test.
class eClock {
public:
    explicit eClock(uint32_t now) : saved_(eQuantImpl::current) { eQuantImpl::current = now; }
    // Restores the clock however the test ends, a failed assertion included.
    ~eClock() { eQuantImpl::current = saved_; }
    // A copy would restore the clock a second time when it is destroyed, so copying is ruled out.
    eClock(const eClock&) = delete;
    eClock& operator=(const eClock&) = delete;

private:
    uint32_t saved_;
};

// Runs the script text in the entity base with the entity as the context;
// the value of its first statement.
xRix::eValue RunScript(const string& text, eEntity* entity)
{
    xScript::eInstance instance(nullptr, nullptr, &StaticBase());
    std::unique_ptr<xScript::eAtom> root;
    {
        // Names in the text are resolved against the collection of this scope. It is needed for
        // the loading only and ends with the block.
        xScript::eChangeCollection scope(nullptr, &StaticBase());
        string error;
        root.reset(xScript::LoadAtom(text, &error));
        EXPECT_EQ(error, "") << text;
    }
    xRix::eValue result;
    // A text that did not load has already failed the test above; the empty value keeps the code
    // below from running without a root.
    if (!root)
        return result;
    xScript::eStack* stack = xScript::eStack::Create(&instance);
    // The context has to be on the stack before the execution starts, as the atoms find their
    // entity through it.
    stack->ContextPush(ScriptManipulator(entity));
    stack->SetCode(root.get());
    instance.Execute(stack, false, &result);
    return result;
}

TEST(EntityScriptBase, TheTimerCountsQuantMilliseconds)
{
    eClock clock(1000);
    xScript::eQuantTimer timer;
    EXPECT_FALSE(timer.IsSet());
    timer.Start(0);
    EXPECT_FALSE(timer.IsSet());
    // An end of 0 is the mark for "not set", so a duration of zero leaves the timer unset instead
    // of run out.
    EXPECT_EQ(timer.end, 0u);
    timer.Start(1.5f);
    EXPECT_TRUE(timer.IsSet());
    // The clock stands at 1000 and 1.5 seconds are 1500 milliseconds, which gives 2500.
    EXPECT_EQ(timer.end, 2500u);
    EXPECT_FLOAT_EQ(timer.Left(), 1.5f);
    EXPECT_FALSE(timer.RunOut());
    eQuantImpl::current = 2499;
    EXPECT_FALSE(timer.RunOut());
    EXPECT_FLOAT_EQ(timer.Left(), 0.001f);
    eQuantImpl::current = 2500;
    // The end itself already counts as run out; 2499 was still one millisecond short.
    EXPECT_TRUE(timer.RunOut());
    EXPECT_EQ(timer.Left(), 0.0f);
    // Truncated toward zero.
    timer.Start(0.0019f);
    // 0.0019 seconds are 1.9 milliseconds, cut to 1 and added to the clock's 2500.
    EXPECT_EQ(timer.end, 2501u);
    // A negative duration has run out at once; an end that wraps onto 0
    // ("not set") is a millisecond later.
    timer.Start(-3.0f);
    EXPECT_EQ(timer.end, 2500u);
    EXPECT_TRUE(timer.RunOut());
    // This is 1000 below the 32-bit wrap, so a second later the sum is exactly 0 and the end is
    // moved on to 1.
    eQuantImpl::current = 0xFFFFFC18u;
    timer.Start(1.0f);
    EXPECT_EQ(timer.end, 1u);
    EXPECT_TRUE(timer.IsSet());
    // The base makes these timers, and scripts of the base wait on them.
    const std::unique_ptr<xScript::eTimer> made(StaticBase().TimerCreate());
    EXPECT_NE(dynamic_cast<xScript::eQuantTimer*>(made.get()), nullptr);
    EXPECT_EQ(StaticBase().Parent(), &xScript::StaticBase());
}

TEST(EntityScriptBase, TagsSetsAndClearsTheContextEntitysTagsAndTaggedAsks)
{
    xTest::eOpenEntity entity;
    xTest::eSceneFixture scene;
    entity.Instance(1);
    // Set beforehand, so that "-blue" in the script has a tag to take away.
    Tagged(&entity, eTag("blue"), true);
    RunScript("{tags \"+Red -blue green\"}", &entity);
    // A word without a sign sets its tag just as "+" does, and "Red" equals the tag "red".
    EXPECT_EQ(Tags(&entity), (std::vector<eTag>{eTag("red"), eTag("green")}));
    const struct {
        const char* text;
        bool tagged;
    } cases[] = {{"{tagged \"red\"}", true}, {"{tagged \"GREEN\"}", true}, {"{tagged \"blue\"}", false}};
    for (const auto& c : cases) {
        // Preset to the opposite of what is expected, so a result that is never written fails the
        // check.
        bool tagged = !c.tagged;
        xRix::Unpack(&tagged, RunScript(c.text, &entity));
        EXPECT_EQ(tagged, c.tagged) << c.text;
    }
}

TEST(EntityScriptBase, AnArgumentThatIsNoTextIsReportedAndDoesNothing)
{
    xTest::eOpenEntity entity;
    xTest::eSceneFixture scene;
    entity.Instance(1);
    xTest::eConsoleCapture capture;
    // The text loads without an error; the wrong type is noticed when the atom runs, and the
    // message names both the type given and the one required.
    RunScript("{tags 5}", &entity);
    RunScript("{tagged 2.5}", &entity);
    EXPECT_TRUE(Tags(&entity).empty());
    EXPECT_NE(capture.Text().find("tags: type of expr is wrong <int> (req <string>)"), string::npos)
        << capture.Text();
    EXPECT_NE(capture.Text().find("tagged: type of expr is wrong <float> (req <string>)"), string::npos)
        << capture.Text();
}

TEST(EntityScriptBase, RandDrawsFromTheCurrentRandomizer)
{
    xRnd::eRandomizer own;
    own.state = 12345;
    xRnd::eRandomizer* saved = xRnd::randomizer;
    // The current randomizer is a global pointer to a local object here, so it is put back before
    // the checks and before the object goes away.
    xRnd::randomizer = &own;
    float first = -1, second = -1;
    xRix::Unpack(&first, RunScript("{rand}", nullptr));
    xRix::Unpack(&second, RunScript("{rand}", nullptr));
    xRnd::randomizer = saved;
    EXPECT_EQ(own.count, 2u);
    uint32_t x = 12345;
    for (float drawn : {first, second}) {
        // The same step worked out by hand, wrapping at 32 bits. The upper 24 bits are divided by
        // 2 to the 24th, which a float holds exactly, so the result stays below 1.
        x = x * 0x7FF8A3EDu + 0x2AA01D31u;
        EXPECT_EQ(drawn, float(x >> 8) * (1.0f / 16777216.0f));
        EXPECT_GE(drawn, 0.0f);
        EXPECT_LT(drawn, 1.0f);
    }
}

TEST(EntityScriptBase, TextsBecomeTagsAndResourceNamesAndNothingElse)
{
    xRix::eValue text;
    xRix::Pack(string("Units\\Knight"), &text);
    xRix::eValue out;
    ASSERT_TRUE(StaticBase().AssignWithConversion(&out, &typeid(eTag), text));
    eTag tag;
    xRix::Unpack(&tag, out);
    // The tag ignores case. The resource name made from the same text below equals the form with a
    // forward slash.
    EXPECT_EQ(tag, eTag("units\\knight"));
    ASSERT_TRUE(StaticBase().AssignWithConversion(&out, &typeid(xIo::eResourceName), text));
    xIo::eResourceName name;
    xRix::Unpack(&name, out);
    EXPECT_EQ(name, "units/knight");
    xRix::eValue number;
    xRix::Pack(3, &number);
    // A number is refused for a tag, although the same number converts to a float through the
    // root's conversions.
    EXPECT_FALSE(StaticBase().AssignWithConversion(&out, &typeid(eTag), number));
    // Other targets go to the root's conversions.
    ASSERT_TRUE(StaticBase().AssignWithConversion(&out, &typeid(float), number));
    EXPECT_FALSE(StaticBase().AssignWithConversion(&out, &typeid(Vec3), text));
}

TEST(EntityScriptBase, TheObjectSceneIsNullWithoutAScene)
{
    EXPECT_EQ(StaticBase().ObjectExtract("scene"), nullptr);
    // The object is known by name even without a scene; only what it stands for is null.
    EXPECT_NE(StaticBase().ObjectFind("scene"), nullptr);
}

}  // namespace
