// The days of a running game: each "vhLongDay" of game time a new day, the
// day's end kept through a save.
#include <gtest/gtest.h>

#include <string>

#include "game/ai/ai_load_time_settings.h"
#include "game/diplomacy/diplomacy_days_counter.h"
#include "loombase/quant.h"
#include "tests/game/support/event_recorder.h"
#include "tests/game/support/extender_scene.h"
#include "tests/support/sdl_text.h"

namespace {

class DaysCounterTest : public ::testing::Test {
protected:
    DaysCounterTest() : savedDay_(Game::AI::LoadTimeSettings::longDay) { scene.scene.GameMode(true); }
    ~DaysCounterTest() override { Game::AI::LoadTimeSettings::longDay = savedDay_; }
    // Quants of 100 ms until the quant clock has moved on by ms.
    void Run(Game::DaysCounter& days, uint32_t ms)
    {
        for (uint32_t step = 0; step < ms; step += 100) {
            eQuantImpl::current += 100;
            days.Quant();
        }
    }

    ExtenderScene scene;
    EventRecorder<Game::DayEvent> told{Game::EVENT_NEW_DAY};

private:
    float savedDay_;
};

TEST_F(DaysCounterTest, ADayComesEveryLongDayOfGameTimeFromTheFirstQuant)
{
    Game::DaysCounter& days = *Game::DaysCounter::Get();
    EXPECT_EQ(days.Day(), 1);
    Run(days, 100);  // the first quant schedules the day's end
    const uint32_t start = eQuantImpl::current;
    EXPECT_EQ(days.DayEnd(), start + 20000);
    Run(days, 19900);
    EXPECT_TRUE(told.records.empty());
    Run(days, 100);
    ASSERT_EQ(told.records.size(), 1u);
    EXPECT_EQ(told.records[0].day, 2);
    Game::AI::LoadTimeSettings::longDay = 5.0f;
    Run(days, 5100);
    ASSERT_EQ(told.records.size(), 2u);
    EXPECT_EQ(told.records[1].day, 3);
    // Outside game mode the days stand still.
    scene.scene.GameMode(false);
    Run(days, 60000);
    EXPECT_EQ(told.records.size(), 2u);
}

TEST_F(DaysCounterTest, ALoadedGameKeepsItsDaysEndAndSkipsTheOldKeys)
{
    Game::DaysCounter& days = *Game::DaysCounter::Get();
    eQuantImpl::current = 50000;
    xTest::eTextReader source("{timer 53000} {days_count 4} {dayscount 9} {seclasttime 7}");
    for (auto it = source.reader.begin(); it != source.reader.end(); ++it)
        days.LoadIt(it);
    EXPECT_EQ(days.Day(), 4);
    EXPECT_EQ(days.DayEnd(), 53000u);
    EXPECT_EQ(xTest::Written([&](auto& w) { days.Store(w, nullptr); }), "{timer 53000}\r\n{days_count 4}\r\n");
    Run(days, 3000);
    ASSERT_EQ(told.records.size(), 1u);
    EXPECT_EQ(told.records[0].day, 5);
}

}  // namespace
