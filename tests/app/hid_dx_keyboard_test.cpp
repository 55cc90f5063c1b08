// The buffered keyboard driven by pushed key events: codes, double presses,
// the shift state each event carries, releases on deactivation, the reset
// poll, the bounded re-acquire, the shared input system and its failures.
#include "app/hid_dx_keyboard.h"

#include <gtest/gtest.h>

#include "app/hid_dx_mouse.h"
#include "base/event_value.h"
#include "hid_input_fixture.h"
#include "support/throwing_handler.h"
#include "ui/modal_event.h"

namespace {

using namespace xUi::xInput;
using eSeen = xTest::eRecordingDesktop::eSeen;
namespace push = xPlatform::xInputPush;

// The tests push stamped records, poll, and compare the whole list of events the desktop took.
// Taking empties that list, so a bare Take discards what a test's preparation caused.
class DxKeyboard : public xTest::eInputFixture {};

// A key event as the desktop sees it.
eSeen KeySeen(uint16_t flags, uint32_t code, uint32_t shift = 0) { return {'k', kKey, flags, code, shift, 0, 0}; }

constexpr uint16_t kA = 4;  // usage of the key with code 0x1E

TEST_F(DxKeyboard, ASecondPressWithin330MsIsADoublePress)
{
    auto* keyboard = Added<xHid::eDxKeyboard>();
    // Times in milliseconds, counted from base, except for a second of 0 and the row with the
    // wrapped clock, which are used as they stand.
    struct eCase {
        uint32_t first;
        uint32_t second;
        uint16_t flags;
    };
    // 329 ms apart; 330 ms; a second press stamped 0; a clock that wrapped.
    uint32_t base = 10000;
    // In the last row the unsigned difference 0x20 - 0xFFFFFF00 is 0x120, or 288 ms, so the press
    // is still in time. A second press stamped 0 after a later first one gives a huge difference
    // and counts as a plain press.
    for (const eCase& c : {eCase{0, 329, kDoublePress}, {0, 330, kDown}, {100, 0, kDown}, {0xFFFFFF00u, 0x20, kDoublePress}}) {
        const uint32_t first = c.first == 0xFFFFFF00u ? c.first : base + c.first;
        const uint32_t second = c.first == 0xFFFFFF00u || c.second == 0 ? c.second : base + c.second;
        KeyAt(first, kA, true);
        KeyAt(first, kA, false);
        KeyAt(second, kA, true);
        KeyAt(second, kA, false);
        EXPECT_TRUE(keyboard->Update(false));
        EXPECT_EQ(desktop.Take(), (std::vector<eSeen>{KeySeen(kDown, 0x1E), KeySeen(kUp, 0x1E), KeySeen(c.flags, 0x1E),
                                                      KeySeen(kUp, 0x1E)}))
            << c.second;
        // Forgets the presses of this row, so that none can pair with the first press of the next.
        keyboard->ResetDoubleClick(false);
        base += 10000;
    }
    // A third quick press starts anew.
    for (uint32_t ms : {50000, 50100, 50200})
        KeyAt(ms, kA, true);
    // The presses are 100 ms apart. The second uses up the first, so the third finds nothing to
    // pair with and is a plain press again.
    keyboard->Update(false);
    EXPECT_EQ(desktop.Take(),
              (std::vector<eSeen>{KeySeen(kDown, 0x1E), KeySeen(kDoublePress, 0x1E), KeySeen(kDown, 0x1E)}));
}

TEST_F(DxKeyboard, EveryEventOfAPollCarriesTheShiftStateOfThatMomentAndRepeatsGiveNothing)
{
    auto* keyboard = Added<xHid::eDxKeyboard>();
    KeyAt(1000, kA, true);
    KeyAt(1010, 230, true);  // right Alt
    // The last argument marks a repeat of a held key; neither of the two may appear among the
    // events.
    push::Key(kA, true, true);
    push::Key(kA, true, true);
    keyboard->Update(false);
    // A went down 10 ms before Alt and still carries the Alt bit: the state is taken once for the
    // whole poll, not per record.
    EXPECT_EQ(desktop.Take(),
              (std::vector<eSeen>{KeySeen(kDown, 0x1E, 0x4000000), KeySeen(kDown, 0xB8, 0x4000000)}));
    EXPECT_TRUE(keyboard->Pressed(0x1E));
    EXPECT_EQ(keyboard->ShiftState(), 0x4000000u);
    // No records: a poll that finds nothing still reads the key table.
    EXPECT_FALSE(keyboard->Update(false));
    EXPECT_TRUE(desktop.Take().empty());
}

TEST_F(DxKeyboard, DeactivationReleasesHeldKeysInCodeOrderAndDropsPendingRecords)
{
    auto* mouse = Added<xHid::eDxMouse>();
    auto* keyboard = Added<xHid::eDxKeyboard>();
    KeyAt(1000, kA, true);
    // Pressed after A but with the lower code, so its release coming first shows code order and
    // not the order of pressing.
    KeyAt(1000, 20, true);  // Q, code 0x10
    ButtonAt(1000, 1, true, 10, 10);
    xHid::Update();
    desktop.Take();
    // This key and the button's release are still waiting when the deactivation comes, and neither
    // may ever reach the desktop.
    KeyAt(2000, 44, true);
    ButtonAt(2000, 1, false, 10, 10);
    bool active = false;
    eEventValue<bool> payload(&active);
    ::eEvent(18, &payload).Send();
    // The mouse sends nothing; the keyboard the ups, with no shift state.
    EXPECT_EQ(desktop.Take(), (std::vector<eSeen>{KeySeen(kUp, 0x10), KeySeen(kUp, 0x1E)}));
    EXPECT_EQ(keyboard->ShiftState(), 0u);
    EXPECT_FALSE(keyboard->Update(false));
    EXPECT_FALSE(mouse->Update(false));
    EXPECT_TRUE(desktop.Take().empty());
    // The mouse's buttons mask keeps its bits.
    EXPECT_EQ(mouse->ButtonsState(), 0x100u);
}

TEST_F(DxKeyboard, ADialogMadeModalReleasesOnlyWhenBothItsFlagsAreSet)
{
    auto* keyboard = Added<xHid::eDxKeyboard>();
    KeyAt(1000, kA, true);
    keyboard->Update(false);
    desktop.Take();
    // Either flag alone must leave the held key down.
    for (const auto& [modal, foreground] : {std::pair{true, false}, std::pair{false, true}}) {
        const xUi::eModalChanged change(nullptr, modal, foreground);
        ::eEvent(xUi::kEventModalChanged, &change).Send();
        EXPECT_TRUE(desktop.Take().empty());
    }
    const xUi::eModalChanged change(nullptr, true, true);
    ::eEvent(xUi::kEventModalChanged, &change).Send();
    EXPECT_EQ(desktop.Take(), std::vector<eSeen>{KeySeen(kUp, 0x1E)});
}

TEST_F(DxKeyboard, AResetPollDiscardsWhatIsPending)
{
    auto* keyboard = Added<xHid::eDxKeyboard>();
    KeyAt(1000, kA, true);
    // The answer is true because there was input, although none of it is sent on.
    EXPECT_TRUE(keyboard->Update(true));
    EXPECT_FALSE(keyboard->Update(false));
    EXPECT_TRUE(desktop.Take().empty());
}

TEST_F(DxKeyboard, AnInputLostAnswerIsRetriedSixteenTimesAtMost)
{
    auto* keyboard = Added<xHid::eDxKeyboard>();
    // Pushed once, before the failures: the record has to survive both refused polls.
    KeyAt(1000, kA, true);
    struct eCase {
        int32_t answer;
        uint32_t calls;
    };
    // The 16 calls include the first one. Any number of lost answers must end there, or the poll
    // would never return; when another holds priority, one call is enough to give up.
    for (const eCase& c : {eCase{xPlatform::xInput::kInputLost, 16}, {xPlatform::xInput::kOtherHasPriority, 1}}) {
        push::AcquireAnswer(c.answer);
        // The counter is never set back here, so each row takes the difference.
        const uint32_t before = push::AcquireCalls();
        EXPECT_FALSE(keyboard->Update(false));
        EXPECT_EQ(push::AcquireCalls() - before, c.calls);
    }
    // What is still buffered is read by a later poll.
    push::AcquireAnswer(xPlatform::xInput::kOk);
    EXPECT_TRUE(keyboard->Update(false));
    EXPECT_EQ(desktop.Take(), (std::vector<eSeen>{KeySeen(kDown, 0x1E)}));
}

TEST_F(DxKeyboard, TheSharedSystemGoesWithTheLastDeviceAndALaterDeviceMakesANewOne)
{
    {
        auto* keyboard = Added<xHid::eDxKeyboard>();
        auto* mouse = Added<xHid::eDxMouse>();
        ASSERT_NE(keyboard->DI(), nullptr);
        EXPECT_EQ(keyboard->DI(), mouse->DI());
        // Deletes both devices, so the two pointers are dead from here on.
        xHid::eDevicesX::Get()->Clear();
    }
    auto* keyboard = Added<xHid::eDxKeyboard>();
    ASSERT_NE(keyboard->DI(), nullptr);
    // A pointer that is not null proves little; a key going through shows that the new system
    // works.
    KeyAt(1000, kA, true);
    EXPECT_TRUE(keyboard->Update(false));
    EXPECT_EQ(desktop.Take(), (std::vector<eSeen>{KeySeen(kDown, 0x1E)}));
}

TEST_F(DxKeyboard, FailedCreationsAreReportedByTheKeyboardAndLeaveTheMouseSilent)
{
    // A failing answer is used up by one creation, which is why the next keyboard is made without
    // setting it back.
    push::CreateAnswer(xPlatform::xInput::kFail);
    // No device exists yet, so the first thing created is the shared system and the error comes
    // from there.
    EXPECT_EQ(xTest::ErrorTextOf([] { delete new xHid::eDxKeyboard; }), "E_FAIL (hid_dx, 31)\n");
    auto* keyboard = Added<xHid::eDxKeyboard>();
    // The keyboard just added keeps the shared system alive, so this failure falls on the second
    // keyboard's own device.
    push::CreateAnswer(xPlatform::xInput::kFail);
    EXPECT_EQ(xTest::ErrorTextOf([] { delete new xHid::eDxKeyboard; }), "E_FAIL (hid_dx_keyboard, 27)\n");
    push::CreateAnswer(xPlatform::xInput::kFail);
    // The mouse is still made and added, but its polls answer false, a reset poll included, and
    // the keyboard beside it goes on working.
    auto* mouse = Added<xHid::eDxMouse>();
    ButtonAt(1000, 1, true, 10, 10);
    KeyAt(1000, kA, true);
    EXPECT_FALSE(mouse->Update(false));
    EXPECT_FALSE(mouse->Update(true));
    EXPECT_TRUE(keyboard->Update(false));
    EXPECT_EQ(desktop.Take(), (std::vector<eSeen>{KeySeen(kDown, 0x1E)}));
}

}  // namespace
