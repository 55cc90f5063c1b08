// The application's pump reads the devices for each event it takes.
#include <gtest/gtest.h>

#include "hid_input_fixture.h"
#include "test_application.h"

namespace {

// Counts its polls; Update returns false, so the count is all a poll leaves behind.
struct eCountedDevice : xHid::eDevice {
    const xHid::eDeviceInfo* IR_Info() const override { return nullptr; }
    const char* IR_Id() const override { return "counted"; }
    bool Update(bool) override
    {
        ++polls;
        return false;
    }
    int polls = 0;
};

class DevicesInThePump : public xTest::eInputFixture {};

TEST_F(DevicesInThePump, EachEventTakenIsAPoll)
{
    xTest::eTestApplication app;
    auto* device = new eCountedDevice;
    xHid::Add(device);
    // Empties the queue of what making the window left there, so the zero below stands for a pump
    // without events.
    xPlatform::eWindow::PumpEvents();
    app.ProcessMessages(true);
    EXPECT_EQ(device->polls, 0);
    // Two events wait and each ProcessMessages takes one: polls go to 1, then 2, and the third
    // call finds nothing and leaves 2.
    xPlatform::xInputPush::Focus(window.get(), true);
    xPlatform::xInputPush::Focus(window.get(), false);
    app.ProcessMessages(true);
    EXPECT_EQ(device->polls, 1);
    app.ProcessMessages(true);
    EXPECT_EQ(device->polls, 2);
    app.ProcessMessages(true);
    EXPECT_EQ(device->polls, 2);
}

}  // namespace
