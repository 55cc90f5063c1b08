// The device list: adding by kind, polling and resetting all, finding the
// last added of a class, the emergency close; the keyboard's shift state.
#include "app/hid_devices.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>

#include "app/hid_gamepad.h"
#include "app/hid_keyboard.h"
#include "app/hid_mouse.h"

namespace {

// Counts its polls and answers what it is told.
struct eCounted : xHid::eKeyboard {
    // The counter behind gone belongs to the test and must outlive the device; null means that
    // nobody counts.
    explicit eCounted(bool pending = false, int* gone = nullptr) : pending(pending), gone(gone) {}
    ~eCounted() override
    {
        // Counting in the destructor shows that the list really deletes what it lets go.
        if (gone != nullptr)
            ++*gone;
    }
    const xHid::eDeviceInfo* IR_Info() const override { return nullptr; }
    const char* IR_Id() const override { return "counted"; }
    bool Update(bool reset) override
    {
        // The conditional yields the counter itself, so exactly one of the two goes up. The answer
        // is pending in both modes.
        ++(reset ? resets : updates);
        return pending;
    }
    void Key(uint8_t code, uint8_t value)
    {
        // Writes the key table directly, as a real poll would fill it; the shift state has to be
        // worked out again after each write.
        keys_[code] = value;
        UpdateShiftState();
    }
    bool pending;
    int* gone;
    int updates = 0;
    int resets = 0;
};

// The list is shared by the process and owns what is added to it, so the tests never delete a
// device they have added.
class Devices : public ::testing::Test {
protected:
    // The list goes with its group.
    void TearDown() override { GlobalDestroy("app"); }
};

TEST_F(Devices, ResetPollsEveryDeviceAndTellsWhetherAnyHadInput)
{
    EXPECT_FALSE(xHid::Reset());
    auto* first = new eCounted;
    auto* second = new eCounted;
    xHid::Add(first);
    xHid::Add(second);
    EXPECT_FALSE(xHid::Reset());
    // Only the first device has input, yet both must reach two resets: the poll may not stop at
    // the first that answers true.
    first->pending = true;
    EXPECT_TRUE(xHid::Reset());
    EXPECT_EQ(first->resets, 2);
    EXPECT_EQ(second->resets, 2);
    xHid::Update();
    EXPECT_EQ(second->updates, 1);
    EXPECT_EQ(second->resets, 2);
}

TEST_F(Devices, TheLaterOfTwoIsFoundAndAKindIsCreatedOnlyByItsExactName)
{
    EXPECT_EQ(xHid::FindDevice<xHid::eKeyboard>(), nullptr);
    auto* earlier = new eCounted;
    auto* later = new eCounted;
    xHid::Add(earlier);
    xHid::Add(later);
    EXPECT_EQ(xHid::FindDevice<xHid::eKeyboard>(), later);
    EXPECT_EQ(xHid::FindDevice<xHid::eMouse>(), nullptr);
    // Wrong case, a trailing space, an unknown word and an empty name each add nothing, so the
    // size stays at 2.
    for (const char* unknown : {"DX_KEYBOARD", "dx_keyboard ", "pad", ""})
        xHid::Add(unknown);
    EXPECT_EQ(xHid::Devices().size(), 2u);
    xHid::Add("gamepad");
    ASSERT_EQ(xHid::Devices().size(), 3u);
    EXPECT_STREQ(xHid::Devices().back()->IR_Id(), "gamepad");
    EXPECT_EQ(xHid::Devices().back()->IR_Info(), &xHid::eGamepad::ir_info);
    EXPECT_EQ(xHid::FindDevice<xHid::eGamepad>(), xHid::Devices().back());
}

TEST_F(Devices, ALookUpByClassFollowsEveryChangeOfTheList)
{
    // Kept for comparing addresses only. Once the list is cleared its devices are deleted, and
    // their entries here must not be followed.
    eCounted* made[4] = {};
    // Each change in turn, the keyboard found after it asked twice.
    const struct {
        const char* change;
        std::function<void()> make;
        int found;  // the index into made; -1 none
    } steps[] = {
        {"none yet", [] {}, -1},
        {"one added", [&] { xHid::Add(made[0] = new eCounted); }, 0},
        {"a later one", [&] { xHid::Add(made[1] = new eCounted); }, 1},
        {"the list emptied", [] { xHid::eDevicesX::Get()->Clear(); }, -1},
        {"one added again", [&] { xHid::Add(made[2] = new eCounted); }, 2},
        {"the list gone", [] { GlobalDestroy("app"); }, -1},
        {"one in a new list", [&] { xHid::Add(made[3] = new eCounted); }, 3},
        {"the close told to the list", [] { eEvent(24).Send(xHid::eDevicesX::Get()); }, -1},
    };
    for (const auto& step : steps) {
        step.make();
        xHid::eKeyboard* const expected = step.found < 0 ? nullptr : made[step.found];
        // The first ask may leave a remembered answer and the second may use it; both must agree
        // with the list as it is now. The mouse, never added, must stay unfound whatever was
        // remembered for the keyboard.
        EXPECT_EQ(xHid::FindDevice<xHid::eKeyboard>(), expected) << step.change;
        EXPECT_EQ(xHid::FindDevice<xHid::eKeyboard>(), expected) << step.change;
        EXPECT_EQ(xHid::FindDevice<xHid::eMouse>(), nullptr) << step.change;
    }
}

TEST_F(Devices, TheEmergencyCloseLetsEveryDeviceGo)
{
    // Reaches 2 in this process, and the child starts from there. The close sent to all deletes
    // its device, making 3, and a device added after the close is deleted at once, making 4.
    int gone = 0;
    xHid::Add(new eCounted(true, &gone));
    xHid::Add(new eCounted(true, &gone));
    // Sent to the list alone, so the modules stay usable for the rest of the test.
    eEvent(24).Send(xHid::eDevicesX::Get());
    EXPECT_EQ(gone, 2);
    EXPECT_TRUE(xHid::Devices().empty());
    EXPECT_EQ(xHid::FindDevice<xHid::eKeyboard>(), nullptr);
    // Sent to all, the close also puts every global module out of reach
    // for the rest of the process: seen in a child process.
    EXPECT_EXIT(
        {
            auto* device = new eCounted(true, &gone);
            xHid::Add(device);
            eEvent(24).Send();
            const bool empty = xHid::Devices().empty() && xHid::FindDevice<xHid::eKeyboard>() == nullptr;
            xHid::Update();
            const bool quiet = !xHid::Reset();
            xHid::Add(new eCounted(true, &gone));
            std::_Exit(gone == 4 && empty && quiet && xHid::Devices().empty() ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}

TEST(Keyboard, ShiftStateAndPressedReadTheKeyTable)
{
    struct eCase {
        // A 0 marks an unused place and is skipped below.
        uint8_t keys[2];
        uint32_t shift;
    };
    // Right Alt alone; left Shift and right Ctrl; right Shift and left Alt.
    for (const eCase& c : {eCase{{0xB8, 0}, 0x4000000}, {{0x2A, 0x9D}, 0x3000000}, {{0x36, 0x38}, 0x5000000}}) {
        // A new keyboard for each row, so that no key of the row before stays down.
        eCounted keyboard;
        for (uint8_t key : c.keys)
            if (key != 0)
                keyboard.Key(key, 0x80);
        // Left and right keys share a bit: Shift 0x1000000, Ctrl 0x2000000, Alt 0x4000000. Left
        // Shift with right Ctrl thus gives 0x3000000.
        EXPECT_EQ(keyboard.ShiftState(), c.shift);
    }
    eCounted keyboard;
    // Only the top bit counts as pressed: 0x7F is not zero and still reads as up.
    for (uint8_t value : {0x80, 0xFF, 0x7F}) {
        keyboard.Key(0x39, value);
        EXPECT_EQ(keyboard.Pressed(0x39), value != 0x7F) << int(value);
    }
}

}  // namespace
