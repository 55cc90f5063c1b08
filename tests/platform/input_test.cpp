// The keyboard and the mouse of the input system, filled by events pushed
// into the desktop's queue: key codes, focus and acquiring, the buffer, the
// mouse's axes and buttons, the shared system's references.
#include "platform/input.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/input_push.h"
#include "platform/window.h"
#include "tests/support/gl_required.h"

namespace {

using namespace xPlatform::xInput;
namespace push = xPlatform::xInputPush;

// The clock is passed as a plain function, so its time has to live outside the fixture. The value
// carries over from one test to the next.
uint32_t now = 0;
uint32_t Now() { return now; }

// Gives each test a hidden, focused window and an input system; the tests make the devices they
// need. Without a window the set-up stops early, so TearDown has to cope with a system that was
// never created.
class Input : public ::testing::Test {
protected:
    void SetUp() override
    {
        window = xPlatform::eWindow::Create("input", 200, 100, xPlatform::eWindow::kHidden);
        REQUIRE_GL(window != nullptr);
        int32_t result = 1;
        system = xPlatform::eInputSystem::Create(&result);
        ASSERT_EQ(result, kOk);
        push::Clock(&Now);
        push::Focus(window.get(), true);
    }
    void TearDown() override
    {
        // Devices go before the system that made them. The last pump takes events still queued, so
        // they do not reach the next test.
        push::Clock(nullptr);
        keyboard.reset();
        mouse.reset();
        if (system != nullptr)
            system->Release();
        xPlatform::eWindow::PumpEvents();
    }
    // Returns a device ready for use: tied to the window, given its buffer, and acquired last,
    // since acquiring is refused without a window.
    std::unique_ptr<xPlatform::eInputDevice> Make(eKind kind)
    {
        std::unique_ptr<xPlatform::eInputDevice> device;
        EXPECT_EQ(system->CreateDevice(kind, &device), kOk);
        EXPECT_EQ(device->SetCooperativeLevel(window.get(), kNonExclusive | kForeground), kOk);
        EXPECT_EQ(device->SetBufferSize(kBufferRecords), kOk);
        EXPECT_EQ(device->Acquire(), kOk);
        return device;
    }
    // Takes out everything buffered. The count goes in as the room available and comes back as the
    // number of records, which trims the vector. The result code is ignored, so tests that care
    // about it call GetDeviceData themselves.
    std::vector<eRecord> Read(xPlatform::eInputDevice& device)
    {
        std::vector<eRecord> records(kBufferRecords);
        uint32_t count = kBufferRecords;
        device.GetDeviceData(records.data(), &count);
        records.resize(count);
        return records;
    }

    std::unique_ptr<xPlatform::eWindow> window;
    xPlatform::eInputSystem* system = nullptr;
    std::unique_ptr<xPlatform::eInputDevice> keyboard;
    std::unique_ptr<xPlatform::eInputDevice> mouse;
};

TEST_F(Input, KeysArriveUnderTheirSetOneCodesExtendedOnesWithBit7)
{
    keyboard = Make(eKind::keyboard);
    struct eCase {
        uint16_t usage;
        uint32_t code;
    };
    // A, space, right Alt, Print Screen, up, left Ctrl, keypad Enter.
    for (const eCase& c : {eCase{4, 0x1E}, {44, 0x39}, {230, 0xB8}, {70, 0xB7}, {82, 0xC8}, {224, 0x1D}, {88, 0x9C}}) {
        // Keys are pushed by usage number and come back under another code, which is also their
        // index in the 256-byte state. Extended keys have 0x80 added: keypad Enter is 0x1C + 0x80
        // = 0x9C.
        push::Key(c.usage, true);
        const auto records = Read(*keyboard);
        ASSERT_EQ(records.size(), 1u) << c.usage;
        EXPECT_EQ(records[0].offset, c.code) << c.usage;
        EXPECT_EQ(records[0].data, kDown);
        uint8_t keys[256];
        ASSERT_EQ(keyboard->GetDeviceState(sizeof(keys), keys), kOk);
        EXPECT_EQ(keys[c.code], kDown);
        push::Key(c.usage, false);
        EXPECT_EQ(Read(*keyboard).at(0).data, 0u);
    }
    // A key without a code (F24), and a held key's repeat, leave nothing.
    push::Key(115, true);
    push::Key(4, true);
    push::Key(4, true, true);
    // Three pushes leave one record, the first press of A.
    const auto records = Read(*keyboard);
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].offset, 0x1Eu);
}

TEST_F(Input, OnlyTheFocusedWindowAcquiresAndAFocusLossTakesTheDeviceAndItsRecords)
{
    keyboard = Make(eKind::keyboard);
    now = 77;
    // Recorded while the device is held, then thrown away by the focus loss: the read below
    // returns no records.
    push::Key(4, true);
    push::Focus(window.get(), false);
    uint32_t count = kBufferRecords;
    eRecord records[4];
    EXPECT_EQ(keyboard->GetDeviceData(records, &count), kInputLost);
    EXPECT_EQ(count, 0u);
    EXPECT_EQ(keyboard->Acquire(), kOtherHasPriority);
    // Arriving while not acquired: dropped.
    push::Key(44, true);
    push::Focus(window.get(), true);
    ASSERT_EQ(keyboard->Acquire(), kOk);
    EXPECT_TRUE(Read(*keyboard).empty());
    // The press was dropped, but the release comes after acquiring and is recorded alone, stamped
    // with the 77 set above.
    push::Key(44, false);
    const auto read = Read(*keyboard);
    ASSERT_EQ(read.size(), 1u);
    EXPECT_EQ(read[0].timeStamp, 77u);
    // Unacquired by the program: the same.
    push::Key(44, true);
    keyboard->Unacquire();
    count = 4;
    // The result tells the two cases apart: kNotAcquired after the program let go, kInputLost
    // after the focus was taken.
    EXPECT_EQ(keyboard->GetDeviceData(records, &count), kNotAcquired);
    ASSERT_EQ(keyboard->Acquire(), kOk);
    EXPECT_TRUE(Read(*keyboard).empty());
}

TEST_F(Input, AFullBufferDropsTheNewestAndSaysSo)
{
    keyboard = Make(eKind::keyboard);
    ASSERT_EQ(keyboard->SetBufferSize(3), kOk);
    // A size above the limit is refused and leaves the 3 in force, as the overflow on the fourth
    // key shows.
    EXPECT_EQ(keyboard->SetBufferSize(kBufferRecords + 1), kInvalidArgument);
    for (uint16_t usage : {4, 5, 6, 7})
        push::Key(usage, true);
    eRecord records[8];
    uint32_t count = 2;
    // Of four presses the first three fit. This read takes two of them and reports the loss; the
    // next takes the third and returns kOk, so an overflow is reported once.
    EXPECT_EQ(keyboard->GetDeviceData(records, &count), kBufferOverflow);
    ASSERT_EQ(count, 2u);
    EXPECT_EQ(records[0].offset, 0x1Eu);
    EXPECT_EQ(records[1].offset, 0x30u);
    EXPECT_LT(records[0].sequence, records[1].sequence);
    count = 8;
    EXPECT_EQ(keyboard->GetDeviceData(records, &count), kOk);
    ASSERT_EQ(count, 1u);
    EXPECT_EQ(records[0].offset, 0x2Eu);
}

// Seven records come out: one for each axis of the motion, one for the wheel and four for the
// buttons. Two notches back make 2 * -120 = -240.
TEST_F(Input, TheMouseRecordsAxesNotchesAndFourButtons)
{
    mouse = Make(eKind::mouse);
    push::Motion(window.get(), 20, 30, 3, -2);
    push::Wheel(window.get(), -2);
    // Left, right, middle, the first side button; the second has no place.
    for (uint8_t button : {1, 3, 2, 4, 5})
        push::Button(window.get(), button, true, 21, 31);
    const auto records = Read(*mouse);
    ASSERT_EQ(records.size(), 7u);
    // Buttons are recorded in the order pushed but under their own offsets: number 3, the right
    // one, comes as 13 and number 2, the middle one, as 14.
    const uint32_t expected[7][2] = {{kMouseX, 3u},         {kMouseY, uint32_t(-2)}, {kMouseZ, uint32_t(-240)},
                                     {kMouseButton0, kDown}, {13, kDown},             {14, kDown},
                                     {15, kDown}};
    for (size_t i = 0; i < 7; ++i) {
        EXPECT_EQ(records[i].offset, expected[i][0]) << i;
        EXPECT_EQ(records[i].data, expected[i][1]) << i;
    }
    eMouseState state{};
    ASSERT_EQ(mouse->GetDeviceState(sizeof(state), &state), kOk);
    EXPECT_EQ(state.x, 3);
    EXPECT_EQ(state.y, -2);
    EXPECT_EQ(state.z, -240);
    EXPECT_EQ(state.buttons[0], kDown);
    EXPECT_EQ(state.buttons[3], kDown);
    // The motion is since the last read.
    ASSERT_EQ(mouse->GetDeviceState(sizeof(state), &state), kOk);
    EXPECT_EQ(state.x, 0);
    int32_t x = 0, y = 0;
    ASSERT_TRUE(xPlatform::CursorPosition(window.get(), &x, &y));
    // The pointer is where the last button event put it, 21 and 31, not at the motion's 20 and 30.
    EXPECT_EQ(x, 21);
    EXPECT_EQ(y, 31);
    // Moving the pointer from the program is no motion of the mouse.
    xPlatform::SetCursorPos(window.get(), 50, 60);
    EXPECT_TRUE(Read(*mouse).empty());
    ASSERT_TRUE(xPlatform::CursorPosition(window.get(), &x, &y));
    EXPECT_EQ(x, 50);
    EXPECT_EQ(y, 60);
}

// Counts references from the one SetUp holds, then makes creation fail on request. A prepared
// answer serves a single creation: the system fails to be created once and succeeds on the next
// call.
TEST_F(Input, TheSystemGoesWithItsLastReferenceAndFailuresAreAnswered)
{
    EXPECT_EQ(system->AddRef(), 2u);
    EXPECT_EQ(system->Release(), 1u);
    push::CreateAnswer(kFail);
    std::unique_ptr<xPlatform::eInputDevice> device;
    EXPECT_EQ(system->CreateDevice(eKind::keyboard, &device), kFail);
    EXPECT_EQ(device, nullptr);
    // The last reference is gone, so the pointer must not be used until Create sets it again
    // below.
    EXPECT_EQ(system->Release(), 0u);
    push::CreateAnswer(kFail);
    int32_t result = kOk;
    system = xPlatform::eInputSystem::Create(&result);
    EXPECT_EQ(system, nullptr);
    EXPECT_EQ(result, kFail);
    system = xPlatform::eInputSystem::Create(&result);
    ASSERT_NE(system, nullptr);
    // Without a window to follow, no device acquires.
    ASSERT_EQ(system->CreateDevice(eKind::mouse, &device), kOk);
    EXPECT_EQ(device->Acquire(), kInvalidArgument);
    EXPECT_EQ(device->SetCooperativeLevel(nullptr, kNonExclusive), kInvalidArgument);
}

TEST_F(Input, TheDesktopsOwnEventsReachTheDevicesAsPumpedWhatIsPushedOnceAndTheWindowSeesThemUnchanged)
{
    keyboard = Make(eKind::keyboard);
    mouse = Make(eKind::mouse);
    // Takes the focus event left by SetUp before the handler is set, so that it is not counted
    // among the events seen.
    xPlatform::eWindow::PumpEvents();
    std::vector<xPlatform::eWindowEvent> seen;
    window->SetHandler([&seen](const xPlatform::eWindowEvent& event) { seen.push_back(event); });
    // Pushed: heard as queued, and not again when the pump takes it.
    push::Key(4, true);
    push::Motion(window.get(), 20, 30, 3, -2);
    push::Button(window.get(), 2, true, 20, 30);
    push::Focus(window.get(), true);
    xPlatform::eWindow::PumpEvents();
    EXPECT_EQ(Read(*keyboard).size(), 1u);
    // Two axes and one button; hearing the events again in the pump would double the count.
    EXPECT_EQ(Read(*mouse).size(), 3u);
    using eKind = xPlatform::eWindowEvent::eKind;
    ASSERT_EQ(seen.size(), 4u);
    EXPECT_EQ(seen[0].kind, eKind::keyDown);
    EXPECT_EQ(seen[1].kind, eKind::mouseMove);
    EXPECT_EQ(seen[2].kind, eKind::mouseDown);
    EXPECT_EQ(seen[3].kind, eKind::focusGained);
    EXPECT_EQ(seen[3].y, 0);
    // One the desktop queues itself (a focus loss) is heard when pumped.
    xPlatform::eWindowEvent lost;
    lost.kind = eKind::focusLost;
    // Post only queues the event, unlike the push functions, so the device still answers kOk until
    // the pump runs.
    window->Post(lost);
    uint32_t count = kBufferRecords;
    EXPECT_EQ(keyboard->GetDeviceData(nullptr, &count), kOk);
    xPlatform::eWindow::PumpEvents();
    // Set again because the call before wrote its own count here.
    count = kBufferRecords;
    EXPECT_EQ(keyboard->GetDeviceData(nullptr, &count), kInputLost);
    // The handler refers to the local vector, which is gone by the time TearDown pumps again, so
    // it has to be removed first.
    window->SetHandler(nullptr);
}

}  // namespace
