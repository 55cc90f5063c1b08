// The motivator: finished tasks fill the followed motive until it hands
// over, its stored form, its copy and its reflection.
#include <gtest/gtest.h>

#include <string>

#include "game/ai/ai_motivator.h"
#include "rix/service.h"
#include "rix/value.h"
#include "rix/value_pack.h"
#include "tests/support/console_capture.h"
#include "tests/support/sdl_text.h"
#include "tests/support/throwing_handler.h"

namespace {

using Game::AI::kRelaxation;
using Game::AI::kWork;
using Game::AI::Motivator;

// Reads the text as the contents of the motivator's block.
void Load(Motivator& motivator, const std::string& text)
{
    xTest::eTextReader reader(text);
    motivator.Load(reader.reader);
}

// Relaxation keeps its default limit of 0 here, so finished tasks fill work alone; a later test
// relies on this when CompleteMotive(kRelaxation) has no effect.
Motivator WithWork(int maxTasks, float factor)
{
    Motivator motivator;
    motivator.MaxTasks(kWork, maxTasks);
    motivator.ChangeFactor(kWork, factor);
    return motivator;
}

TEST(MotivatorTest, FinishedTasksSwitchToRelaxationWhenWorkFills)
{
    // A finished task raises work by 100 / maxTasks * factor. For {4, 0.5} that is 12.5, so the
    // eighth task reaches 100 and hands over; a zero limit or a zero factor gives no rise at all.
    struct Case {
        int maxTasks;
        float factor;
        int switchAt;  // 0: never within 40 tasks
    };
    // 6 rises of 100 / 6 sum to just below 100 in single precision.
    const Case cases[] = {{4, 1.0f, 4}, {6, 1.0f, 7}, {5, 1.0f, 5}, {4, 0.5f, 8}, {4, 0.0f, 0}, {0, 1.0f, 0}};
    for (const Case& c : cases) {
        Motivator motivator = WithWork(c.maxTasks, c.factor);
        int switched = 0;
        // Stops at the first switch: later tasks would count for relaxation, and the checks below
        // need work's state right after the hand-over.
        for (int task = 1; task <= 40 && !switched; ++task) {
            motivator.OnTaskDone();
            if (motivator.CurrentMotive() == kRelaxation)
                switched = task;
        }
        EXPECT_EQ(switched, c.switchAt) << c.maxTasks << " " << c.factor;
        if (switched) {
            EXPECT_EQ(motivator.MotiveValue(kWork), 0.0f);
            EXPECT_EQ(motivator.TaskCounter(kWork), 0);
        }
    }
}

TEST(MotivatorTest, AClearRefreshFlagHoldsTheValueWhileTheCounterCounts)
{
    Motivator motivator = WithWork(4, 1.0f);
    motivator.OnTaskDone();
    // The task before this ran with the flag still set and gave 100 / 4 = 25. The ten after it
    // move the counter from 1 to 11 and leave the 25 alone.
    motivator.Refresh(kWork, false);
    for (int task = 0; task < 10; ++task)
        motivator.OnTaskDone();
    EXPECT_EQ(motivator.MotiveValue(kWork), 25.0f);
    EXPECT_EQ(motivator.TaskCounter(kWork), 11);
    EXPECT_EQ(motivator.CurrentMotive(), kWork);
    // Held full, it does not hand over either.
    motivator.MotiveValue(kWork, 100.0f);
    // Setting a value does not look for a full motive, so the check has to be called to show that
    // a cleared flag keeps work followed.
    motivator.CheckMotives();
    EXPECT_EQ(motivator.CurrentMotive(), kWork);
}

TEST(MotivatorTest, CompleteMotiveFillsAtOnceAndBothFullMotivesEmptyInOneCheck)
{
    Motivator motivator = WithWork(3, 1.0f);
    motivator.CompleteMotive(kRelaxation);  // max tasks 0: nothing
    EXPECT_EQ(motivator.TaskCounter(kRelaxation), 0);
    motivator.CompleteMotive(kWork);
    EXPECT_EQ(motivator.CurrentMotive(), kRelaxation);
    EXPECT_EQ(motivator.TaskCounter(kWork), 0);

    motivator.MotiveValue(kWork, 100.0f);
    motivator.MotiveValue(kRelaxation, 150.0f);  // clamped to 100
    EXPECT_EQ(motivator.MotiveValue(kRelaxation), 100.0f);
    // Relaxation is followed and full, so it hands over to work. Work is full as well and is
    // emptied in the same check, yet it stays the followed motive instead of handing straight
    // back.
    motivator.CheckMotives();
    EXPECT_EQ(motivator.CurrentMotive(), kWork);
    EXPECT_EQ(motivator.MotiveValue(kWork), 0.0f);
    EXPECT_EQ(motivator.MotiveValue(kRelaxation), 0.0f);
}

TEST(MotivatorTest, StoreWritesTheWholeStateAndLoadReadsItBackSkippingSafety)
{
    Motivator source;
    // The safety entries stand before some of relaxation's, so the reader must step over them and
    // still reach what follows, such as relaxation's counter and factor.
    Load(source,
         "{current_motive \"relaxation\"}{max_tasks {work 4}{relaxation 2}{safety 9}}"
         "{task_counters {work 3}{safety 1}{relaxation 1}}"
         "{source_motives {work {Value 75}}{safety {Value 5}}}"
         "{update_motives {work}{safety}}{change_factors {work 0.5}{safety 2}{relaxation 2}}");
    EXPECT_EQ(source.CurrentMotive(), kRelaxation);
    EXPECT_EQ(source.MaxTasks(kWork), 4);
    EXPECT_EQ(source.MaxTasks(kRelaxation), 2);
    EXPECT_EQ(source.TaskCounter(kWork), 3);
    EXPECT_EQ(source.MotiveValue(kWork), 75.0f);
    EXPECT_EQ(source.ChangeFactor(kWork), 0.5f);
    EXPECT_EQ(source.ChangeFactor(kRelaxation), 2.0f);
    source.Refresh(kRelaxation, false);

    const std::string text = xTest::Written([&](auto& w) { source.Store(w, nullptr); });
    EXPECT_EQ(text.find("max_tasks"), std::string::npos) << text;
    EXPECT_EQ(text.find("previous_motive"), std::string::npos) << text;

    Motivator copy;
    copy.Refresh(kRelaxation, false);
    Load(copy, "{update_motives {work}}");
    EXPECT_TRUE(copy.Refresh(kWork));
    Load(copy, text);
    EXPECT_EQ(copy.CurrentMotive(), kRelaxation);
    EXPECT_EQ(copy.TaskCounter(kWork), 3);
    EXPECT_EQ(copy.TaskCounter(kRelaxation), 1);
    EXPECT_EQ(copy.MotiveValue(kWork), 75.0f);
    EXPECT_TRUE(copy.Refresh(kWork));
    EXPECT_FALSE(copy.Refresh(kRelaxation));
    EXPECT_EQ(copy.ChangeFactor(kWork), 0.5f);
    // The limit is not in the stored text, so a loaded motivator keeps its own 0. It reaches a
    // unit through MakeInstance, which gives the instance below the source's 4.
    EXPECT_EQ(copy.MaxTasks(kWork), 0);

    Motivator instance;
    instance.MakeInstance(&source, 0);
    EXPECT_EQ(instance.CurrentMotive(), kRelaxation);
    EXPECT_EQ(instance.MaxTasks(kWork), 4);
    EXPECT_EQ(instance.MotiveValue(kWork), 75.0f);
    EXPECT_FALSE(instance.Refresh(kRelaxation));
}

// A block that breaks off inside a value still leaves the value within the
// bounds it read, in the prototype and in every copy made of it.
TEST(MotivatorTest, AValueCutOffByBadInputStaysWithinItsBounds)
{
    Motivator source;
    const std::string error =
        xTest::ErrorTextOf([&] { Load(source, "{source_motives {work {Value 75}{Max 8\xc7 0}}}"); });
    EXPECT_FALSE(error.empty());
    Motivator instance;
    instance.MakeInstance(&source, 0);
    for (const Motivator* motivator : {&source, &instance}) {
        const auto& work = motivator->MotiveBounds(kWork);
        // Clamp gives back a value within the bounds unchanged, so this holds for whatever maximum
        // the broken read left, without naming it.
        EXPECT_EQ(work.current, work.Clamp(work.current)) << work.current << " above " << work.max;
    }
}

TEST(MotivatorTest, TheStoredRefreshListIsTheWholeSetOverWhatThePrototypeGave)
{
    // A unit whose motives stopped changing is saved with an empty list; its
    // reloaded instance (both flags set by its prototype) must hold them too.
    const struct {
        const char* block;
        bool work;
        bool relaxation;
    } cases[] = {
        {"{update_motives}", false, false},
        {"{update_motives {relaxation}}", false, true},
        {"{update_motives {safety}}", false, false},
        {"{update_motives {work}{relaxation}}", true, true},
        {"{task_counters {work 1}}", true, true},
    };
    const Motivator prototype;
    for (const auto& c : cases) {
        Motivator loaded;
        // MakeInstance comes first, as for a reloaded unit: it sets both flags, so a false in the
        // table can only come from the block. The last row has no update_motives and leaves both
        // as they were.
        loaded.MakeInstance(&prototype, 0);
        Load(loaded, c.block);
        EXPECT_EQ(loaded.Refresh(kWork), c.work) << c.block;
        EXPECT_EQ(loaded.Refresh(kRelaxation), c.relaxation) << c.block;
    }
    Motivator still;
    still.SetRefreshFlags(false);
    // With both flags clear the list must still be written, though empty. Were it left out, the
    // fresh motivator below would keep its default flags, both set.
    const std::string text = xTest::Written([&](auto& w) { still.Store(w, nullptr); });
    Motivator again;
    Load(again, text);
    EXPECT_FALSE(again.Refresh(kWork)) << text;
    EXPECT_FALSE(again.Refresh(kRelaxation)) << text;
}

TEST(MotivatorTest, ReflectionRefusesANegativeFactorAndClampsTheValue)
{
    Motivator motivator;
    xTest::eConsoleCapture console;
    // Packs the value and passes its type along, so the literal decides what reflection receives:
    // float for 0.25f, int for 7, bool for false.
    auto set = [&](const char* name, auto value) {
        xRix::eValue packed;
        xRix::Pack(value, &packed);
        return xRix::xService::Set(&motivator, name, packed, &typeid(value));
    };
    // Set reports true although the factor is refused; the refusal shows in the unchanged 1.0 and
    // in the console text.
    ASSERT_TRUE(set("Change factors/work", -1.0f));
    EXPECT_EQ(motivator.ChangeFactor(kWork), 1.0f);
    EXPECT_NE(console.Text().find("Invalid value, uses: (factor >= 0.0f)"), std::string::npos) << console.Text();
    console.Clear();
    ASSERT_TRUE(set("Change factors/relaxation", 0.25f));
    EXPECT_EQ(motivator.ChangeFactor(kRelaxation), 0.25f);
    ASSERT_TRUE(set("Motives/work", 140.0f));
    // A motive's value out of range is not refused: 140 is cut to 100 and, as the last check
    // shows, without a message.
    EXPECT_EQ(motivator.MotiveValue(kWork), 100.0f);
    ASSERT_TRUE(set("Max tasks/relaxation", 7));
    EXPECT_EQ(motivator.MaxTasks(kRelaxation), 7);
    ASSERT_TRUE(set("Refresh/work", false));
    EXPECT_FALSE(motivator.Refresh(kWork));
    set("Task counters/work", 5);
    // The attempt leaves the counter at 0; what Set returns for it is not asserted.
    EXPECT_EQ(motivator.TaskCounter(kWork), 0);
    EXPECT_EQ(console.Text().find("Invalid value"), std::string::npos) << console.Text();
}

}  // namespace
