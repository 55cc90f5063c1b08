// The helper events of a scene: toggles now and after a delay, carried out
// by the scene's quant, and the mission and saved-state blocks.
#include "scene/helper/helper_events.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "base/event.h"
#include "base/event_value.h"
#include "loombase/quant.h"
#include "scene/scene/scene.h"
#include "scene/scene/scene_events.h"
#include "support/sdl_text.h"
#include "support/throwing_handler.h"

namespace {

using xHelper::eEventId;
using xHelper::eEvents;

// A scene with the events "gate" and "bridge" declared and off, and the global quant clock at 1000
// ms, so that deadlines can be written as plain numbers. The clock outlives the scene and is put
// back after the scene is destroyed.
class HelperEvents : public testing::Test {
protected:
    HelperEvents() : saved_(eQuantImpl::current)
    {
        scene.Create();
        eQuantImpl::current = 1000;
        Events().Add(eEventId("gate"));
        Events().Add(eEventId("bridge"));
    }
    ~HelperEvents() override
    {
        scene.Destroy();
        eQuantImpl::current = saved_;
    }

    static eEvents& Events() { return *eEvents::Get(); }
    // The event must be declared: Find answers null for an unknown name, and the result is used
    // unchecked.
    static bool On(const char* name) { return Events().Find(eEventId(name))->on; }
    // One scene quant of that many milliseconds.
    static void Quant(uint32_t ms)
    {
        // The clock moves before the event is sent, so toggles are compared with the new time, and
        // one due exactly then is carried out.
        eQuantImpl::current += ms;
        eEvent(xScene::EVENT_QUANT).Send();
    }
    static std::string State()
    {
        // The state pass writes which events are on and which toggles are pending, unlike the
        // mission pass, which writes names alone.
        return xTest::Written([](auto& w) { Events().StoreTo(w, xScene::ESP_State); });
    }
    static void LoadState(const std::string& text)
    {
        xTest::eTextReader in(text);
        Events().LoadFrom(in.reader, xScene::ESP_State);
    }
    // Sends the loading stage after which pending toggles are counted from the restored clock. It
    // has to follow the clock's return, or the deadlines would be based on the wrong time.
    static void LoadEnds()
    {
        int stage = 1;
        const eEventValue<int> data(&stage);
        eEvent(xScene::EVENT_LOAD_PLACES, &data).Send();
    }

    xScene::eScene scene;

private:
    uint32_t saved_;
};

// Delays closer to 0 than 0.00001 s, on either side, act at once. From there on a toggle waits for
// a quant, even when its delay is under a millisecond, negative or not a number.
TEST_F(HelperEvents, AToggleIsCarriedOutNowOrOnTheQuantItFallsDueOn)
{
    const struct {
        float delay;
        uint32_t wait;  // ms after which it is on; 0: at once
    } cases[] = {
        {0.0f, 0},
        {0.000009f, 0},
        {-0.000009f, 0},
        {0.00001f, 1},
        {2.5f, 2500},
        {-3.0f, 1},
        {std::numeric_limits<float>::quiet_NaN(), 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.delay);
        Events().Find(eEventId("gate"))->on = false;
        Events().Toggle(eEventId("gate"), true, c.delay);
        if (c.wait == 0) {
            EXPECT_TRUE(On("gate"));
            EXPECT_TRUE(Events().Pending().empty());
            continue;
        }
        EXPECT_FALSE(On("gate"));
        ASSERT_EQ(Events().Pending().size(), 1u);
        // A wait of 1 has no earlier quant to check; for 2500 the toggle must still be pending at
        // 2499 ms.
        if (c.wait > 1) {
            Quant(c.wait - 1);
            EXPECT_FALSE(On("gate"));
        }
        Quant(1);
        EXPECT_TRUE(On("gate"));
        EXPECT_TRUE(Events().Pending().empty());
    }
    // A delay beyond any clock waits 2^31 ms.
    Events().Toggle(eEventId("bridge"), true, 1e30f);
    // The sum is made in 64 bits, because the clock has 32 and a late start plus 2^31 could wrap
    // there.
    EXPECT_EQ(Events().Pending()[0].time.deadline, uint64_t(eQuantImpl::current) + (uint64_t(1) << 31));
}

// 0.4 ms is cut to 0, so at clock 0 the deadline is 0 as well. That value has to count as a real
// deadline and not as "none pending".
TEST_F(HelperEvents, AToggleDueAtTheClocksStartIsNotLost)
{
    eQuantImpl::current = 0;
    Events().Toggle(eEventId("gate"), true, 0.0004f);
    ASSERT_EQ(Events().Pending().size(), 1u);
    EXPECT_EQ(Events().Pending()[0].time.deadline, 0u);
    Quant(0);
    EXPECT_TRUE(On("gate"));
    EXPECT_TRUE(Events().Pending().empty());
}

// The first toggle would be due at 2000. The second, asked at 1500, takes over its place in the
// list with the deadline 1500 + 2000 = 3500, while "bridge" is due at 1600.
TEST_F(HelperEvents, ASecondDelayedToggleReplacesTheFirst)
{
    Events().Toggle(eEventId("gate"), true, 1.0f);
    Quant(500);
    Events().Toggle(eEventId("gate"), false, 2.0f);
    Events().Toggle(eEventId("bridge"), true, 0.1f);
    ASSERT_EQ(Events().Pending().size(), 2u);
    EXPECT_FALSE(Events().Pending()[0].value);
    EXPECT_EQ(Events().Pending()[0].time.deadline, 3500u);
    Events().Find(eEventId("gate"))->on = true;
    // The clock reaches 2100, past the replaced deadline and the one of "bridge". The next quant
    // takes it to 4000, past 3500.
    Quant(600);
    EXPECT_TRUE(On("gate"));
    EXPECT_TRUE(On("bridge"));
    Quant(1900);
    EXPECT_FALSE(On("gate"));
}

// A toggle does not declare its event, neither at once nor when a delayed one falls due, so after
// the removal "gate" is the one event left.
TEST_F(HelperEvents, TogglesOfUndeclaredEventsChangeNothing)
{
    Events().Toggle(eEventId("moat"), true, 0);
    EXPECT_EQ(Events().Find(eEventId("moat")), nullptr);
    Events().Toggle(eEventId("moat"), true, 0.5f);
    // A removed event keeps its pending toggle, which then does nothing.
    Events().Toggle(eEventId("bridge"), true, 0.5f);
    Events().Remove(eEventId("bridge"));
    Quant(500);
    EXPECT_EQ(Events().Find(eEventId("moat")), nullptr);
    EXPECT_EQ(Events().Find(eEventId("bridge")), nullptr);
    EXPECT_FALSE(On("gate"));
    EXPECT_TRUE(Events().Pending().empty());
    EXPECT_EQ(Events().Events().size(), 1u);
}

TEST_F(HelperEvents, TheMissionBlockDeclaresEveryNamedEventOff)
{
    Events().Find(eEventId("gate"))->on = true;
    // The names come out as "bridge" before "gate", not in the order they were added, and nothing
    // tells that "gate" is on.
    EXPECT_EQ(xTest::Written([](auto& w) { Events().StoreTo(w, xScene::ESP_Mission); }),
              "{\"bridge\"}\r\n{\"gate\"}\r\n");
    xTest::eTextReader in("{\"Gate\"} {\"moat\"}");
    // "Gate" finds the existing "gate", so the case of a name does not count, and switches it off.
    // "bridge" is not in the text but stays declared, which makes three with "moat".
    Events().LoadFrom(in.reader, xScene::ESP_Mission);
    EXPECT_FALSE(On("gate"));
    EXPECT_FALSE(On("moat"));
    EXPECT_EQ(Events().Events().size(), 3u);
    // Other passes store nothing.
    EXPECT_EQ(xTest::Written([](auto& w) { Events().StoreTo(w, xScene::ESP_Map); }), "");
}

TEST_F(HelperEvents, APendingToggleComesBackDueAtTheSameQuantTime)
{
    Events().Find(eEventId("bridge"))->on = true;
    Events().Toggle(eEventId("gate"), true, 1.5f);
    const std::string saved = State();
    // After "delayed" come the value to set and the seconds left, not the deadline, so the text
    // does not depend on the clock it was saved at.
    EXPECT_EQ(saved, "\"bridge\"\r\n \"gate\" delayed 1 1.5\r\n");

    // A game loaded from it: the state's block is read before the clock is
    // given back.
    Events().Clear();
    eQuantImpl::current = 0;
    Events().Add(eEventId("gate"));
    Events().Add(eEventId("bridge"));
    LoadState(saved);
    eQuantImpl::current = 1000;
    // The 1.5 s left are added to the restored clock: 1000 + 1500 = 2500, the deadline before
    // saving.
    LoadEnds();
    EXPECT_TRUE(On("bridge"));
    ASSERT_EQ(Events().Pending().size(), 1u);
    EXPECT_EQ(Events().Pending()[0].time.deadline, 2500u);
    EXPECT_EQ(State(), saved);
    Quant(1499);
    EXPECT_FALSE(On("gate"));
    Quant(1);
    EXPECT_TRUE(On("gate"));
    EXPECT_EQ(State(), "\"bridge\"\r\n \"gate\"\r\n");
}

TEST_F(HelperEvents, AStateLineWithAnotherWordIsAnError)
{
    const string text = xTest::ErrorTextOf([] { LoadState("\"gate\" later 1 0.5"); });
    // Searching backwards from position 0 can match only there, so this asks whether the text
    // begins with the reader's error.
    EXPECT_EQ(text.rfind(xIo::xSdl::eReader::defaultError, 0), 0u) << text;
}

}  // namespace
