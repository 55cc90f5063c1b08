#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/event_value.h"
#include "tests/support/frame_driver.h"

namespace {

using xTest::eFrameQuantControl;

// Every call the frame makes, on the control and as events, in order.
std::vector<std::string> calls;

class FakeQuantControl : public eFrameQuantControl {
public:
    void DeltaQuants(unsigned milliseconds) override { calls.push_back("delta " + std::to_string(milliseconds)); }
    void InsideQuantPush(bool inside) override { calls.push_back(inside ? "push true" : "push false"); }
    void InsideQuantPop() override { calls.push_back("pop"); }
    void NextQuant() override { calls.push_back("next"); }
    bool Paused() const override { return paused; }

    bool paused = false;
};

// Records 13065, 10018 and 18 with the value their payload points at.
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
        if (uint32_t(event) == 18)
            calls.push_back(id + (*static_cast<const eEventValue<bool>*>(event.Data())->value ? " true" : " false"));
        else
            calls.push_back(id + " " + std::to_string(*static_cast<const eEventValue<unsigned>*>(event.Data())->value));
    }
};

class FrameDriver : public ::testing::Test {
protected:
    FrameDriver() { calls.clear(); }

    FakeQuantControl control;
    EventLog log;
};

TEST_F(FrameDriver, QuantOrderWithAndWithoutControl)
{
    struct Case {
        bool present;
        bool paused;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {true, false, {"delta 40", "push true", "13065 40", "10018 40", "next", "pop"}},
        {true, true, {"delta 40", "push true", "13065 40", "10018 40", "pop"}},
        // Without a control only the events go out; nothing is pushed that
        // no one would pop.
        {false, false, {"13065 40", "10018 40"}},
    };
    for (const Case& c : cases) {
        calls.clear();
        control.paused = c.paused;
        int finds = 0;
        xTest::eFrameDriver frame([&]() -> eFrameQuantControl* {
            ++finds;
            return c.present ? &control : nullptr;
        });
        frame.Quant(40);
        EXPECT_EQ(calls, c.expected) << "present " << c.present << " paused " << c.paused;
        EXPECT_EQ(finds, 1);
    }
}

TEST_F(FrameDriver, ActivationSendsEvent18WithTheBool)
{
    xTest::SendActivation(true);
    xTest::SendActivation(false);
    EXPECT_EQ(calls, (std::vector<std::string>{"18 true", "18 false"}));
}

}  // namespace
