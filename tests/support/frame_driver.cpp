/*
 * Drives the application one frame at a time by calling its quant directly and then committing the
 * animation changes queued meanwhile.
 */
#include "tests/support/frame_driver.h"

#include "app/application.h"
#include "base/event_value.h"
#include "scene/bone/bone_deferred_updates.h"

namespace xTest {

namespace {

constexpr uint32_t activationEvent = 18;

}  // namespace

class eFrameApplication : public xApp::eApplication {
public:
    using eApplication::Quant;
};

eFrameDriver::eFrameDriver() : application_(std::make_unique<eFrameApplication>()) {}

// Defaulted here, where eFrameApplication is a complete type, because unique_ptr needs that to
// delete it.
eFrameDriver::~eFrameDriver() = default;

void eFrameDriver::Quant(unsigned milliseconds)
{
    application_->Quant(static_cast<int>(milliseconds));
    xBone::CommitAnimation();
}

void SendActivation(bool active)
{
    eEventValue<bool> payload(&active);
    eEvent(activationEvent, &payload).Send();
}

}  // namespace xTest
