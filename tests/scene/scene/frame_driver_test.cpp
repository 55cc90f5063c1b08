/*
 * Drives single frames through the headless frame driver and checks which events go out, in what
 * order and with which payload. An EventLog turns every event it hears into a line of text, so a
 * test compares one list. Without a scene only the two frame events are seen; with one they arrive
 * while its quant is running, and a pause stops the clock but not the events.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/event_value.h"
#include "loombase/quant.h"
#include "scene/scene/scene_quant_control.h"
#include "scene/scene_fixture.h"
#include "tests/support/frame_driver.h"

namespace {

using xScene::eQuantControl;

// Records 13065, 10018 and 18 with the value their payload points at, and
// whether the scene was inside its quant then.
class EventLog : public eEventable {
public:
    EventLog()
    {
        SetHandler(13065);
        SetHandler(10018);
        SetHandler(18);
    }
    void HandleEvent(eEvent& event) override
    {
        const std::string id = std::to_string(uint32_t(event));
        // The payload's type hangs on the id: 18 points at a bool, the other two at an unsigned,
        // so each needs its own cast.
        if (uint32_t(event) == 18) {
            calls.push_back(id + (*static_cast<const eEventValue<bool>*>(event.Data())->value ? " true" : " false"));
            return;
        }
        calls.push_back(id + " " + std::to_string(*static_cast<const eEventValue<unsigned>*>(event.Data())->value) +
                        (eQuantImpl::inside ? " inside" : ""));
    }

    std::vector<std::string> calls;
};

TEST(FrameDriver, WithoutASceneOnlyTheEventsGoOut)
{
    EventLog log;
    xTest::eFrameDriver frame;
    frame.Quant(40);
    EXPECT_EQ(log.calls, (std::vector<std::string>{"13065 40", "10018 40"}));
}

// The scene's clock moves by the frame, its quant runs unless paused, and
// the events go out inside the quant.
TEST(FrameDriver, TheScenesQuantRunsUnlessPaused)
{
    xTest::eSceneFixture scene;
    eQuantControl& control = *eQuantControl::SE_Find();
    for (const bool paused : {false, true}) {
        if (paused)
            control.BeginPause(&control);
        // A new log for each round, so that the second list holds only the paused frame's events.
        EventLog log;
        xTest::eFrameDriver frame;
        const uint32_t start = control.Time();
        frame.Quant(40);
        EXPECT_EQ(log.calls, (std::vector<std::string>{"13065 40 inside", "10018 40 inside"})) << paused;
        // The frame's length is reported even when paused; only Time stands still, at a difference
        // of 0 instead of 40.
        EXPECT_EQ(control.DeltaQuants(), 40);
        EXPECT_EQ(control.Time() - start, paused ? 0u : 40u);
        EXPECT_FALSE(eQuantImpl::inside);
    }
    // Ends the pause under the same key, the control's own address, that began it.
    control.EndPause(&control);
}

TEST(FrameDriver, ActivationSendsEvent18WithTheBool)
{
    EventLog log;
    xTest::SendActivation(true);
    xTest::SendActivation(false);
    EXPECT_EQ(log.calls, (std::vector<std::string>{"18 true", "18 false"}));
}

}  // namespace
