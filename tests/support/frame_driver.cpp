#include "tests/support/frame_driver.h"

#include "base/event_value.h"

namespace xTest {

namespace {

constexpr uint32_t beforeSceneQuantEvent = 13065;
constexpr uint32_t applicationQuantEvent = 10018;
constexpr uint32_t activationEvent = 18;

}  // namespace

void eFrameDriver::Quant(unsigned milliseconds)
{
    eFrameQuantControl* control = find_ ? find_() : nullptr;
    if (control) {
        control->DeltaQuants(milliseconds);
        control->InsideQuantPush(true);
    }
    eEventValue<unsigned> payload(&milliseconds);
    eEvent(beforeSceneQuantEvent, &payload).Send();
    eEvent(applicationQuantEvent, &payload).Send();
    if (control) {
        if (!control->Paused())
            control->NextQuant();
        control->InsideQuantPop();
        control->Commit();
    }
}

void SendActivation(bool active)
{
    eEventValue<bool> payload(&active);
    eEvent(activationEvent, &payload).Send();
}

}  // namespace xTest
