// The desktop hands input to the dialog under the mouse or with the focus,
// and tells where the mouse is against the screen's edges.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "base/event.h"
#include "ui/desktop.h"
#include "ui/desktop_events.h"
#include "ui/focus.h"
#include "ui/input_event.h"
#include "ui/ui_frame.h"

namespace {

using namespace xUi::xInput;
using eInput = xUi::xInput::eEvent;

// A root answering the mouse from its fields.
struct eMouseDesktop : xUi::eDesktop {
    eMouseDesktop()
    {
        Size(200, 100);
        Flag(kValid | kVisible | kEnabled, true);
        // From here on the xUi functions for mouse, focus and capture answer from this root. The
        // destructor installs null, not the root that was there before.
        xUi::InstallDesktop(this);
    }
    ~eMouseDesktop() override { xUi::InstallDesktop(nullptr); }
    uint32_t ShiftState() const override { return 0; }
    bool KeyPressed(uint8_t) const override { return false; }
    ePoint2Generic<int> MousePosition() const override { return position; }
    uint32_t MouseButtons() const override { return 0; }
    Vec2 GamepadLeftStickPosition(int) const override { return Vec2(0, 0); }
    Vec2 GamepadRightStickPosition(int) const override { return Vec2(0, 0); }
    Vec2 GamepadTriggerValues(int) const override { return Vec2(0, 0); }
    ePoint2Generic<int> position;
};

// Notes what reaches it.
struct eNoting : xUi::eDialog {
    using eDialog::eDialog;
    // The comma notes the key first and then returns taken, so a key that is turned down is still
    // recorded.
    bool OnKeyDown(const eInput&) override { return seen.push_back('d'), taken; }
    bool OnKeyUp(const eInput&) override { return seen.push_back('u'), true; }
    void OnMouseMove() override { seen.push_back('m'); }
    // Notes the scroll amount as one digit, which is readable for 0 to 9: a scroll of 3 becomes
    // '3'.
    void OnScroll(int n) override { seen.push_back(char('0' + n)); }
    std::string seen;
    bool taken = true;
};

// Notes the edge events with their push.
struct eEdges : eEventable {
    eEdges()
    {
        SetHandler(xUi::kEventMouseAtEdge);
        SetHandler(xUi::kEventMouseInside);
    }
    // Unsubscribes before the object goes, so that no later event is sent to it.
    ~eEdges() override { RemoveHandlers(); }
    void HandleEvent(::eEvent& event) override
    {
        // The inside event is noted as (1, 1), a value that none of the expected pushes has. The
        // data is read as an edge for the other event alone.
        if (uint32_t(event) == xUi::kEventMouseInside)
            seen.push_back({1, 1});
        else
            seen.push_back(static_cast<const xUi::eMouseEdge*>(event.Data())->push);
    }
    std::vector<ePoint2Generic<int>> seen;
};

// Two dialogs of the desktop: one at the left, one at the top over its
// right half and beyond.
std::pair<eNoting*, eNoting*> Overlapping(xUi::eDialog& desktop)
{
    // The dialogs hang on the desktop. The first covers x 0 to 100 and y 0 to 100, the second x 50
    // to 150 and y 0 to 50, so (60, 10) lies in both and the later one is on top.
    auto* below = new eNoting(&desktop);
    below->Create();
    below->Size(100, 100);
    auto* above = new eNoting(&desktop);
    above->Create();
    above->Location(50, 0);
    above->Size(100, 50);
    return {below, above};
}

TEST(DesktopRouting, TheMouseGoesToTheTopmostDialogUnderItOrToTheCapture)
{
    eMouseDesktop desktop;
    const auto [below, above] = Overlapping(desktop);
    const struct {
        ePoint2Generic<int> at;
        xUi::eDialog* under;
    } cases[] = {{{60, 10}, above}, {{60, 60}, below}, {{10, 10}, below}, {{180, 90}, &desktop}};
    // (60, 60) is below the upper dialog's edge at 50, so the lower one answers. Where no dialog
    // lies, as at (180, 90), the desktop itself is the answer.
    for (const auto& c : cases) {
        desktop.position = c.at;
        EXPECT_EQ(xUi::MouseFocus(), c.under) << c.at.x << ", " << c.at.y;
    }
    above->Flag(xUi::eDialog::kEnabled, false);  // takes no input
    desktop.position = {60, 10};
    EXPECT_EQ(xUi::MouseFocus(), below);

    // The capture outranks the position: the upper dialog is disabled and the mouse counts as over
    // the lower one, yet all the input below goes to the upper one.
    xUi::SetCapture(above);
    eInput motion(kMouse);
    motion.flags = kMotion;
    motion.Process();
    eInput wheel(kWheel);
    wheel.first = 3;
    wheel.Process();
    eInput press(kMouse);
    press.flags = kDown;
    // A mouse button comes in as a code too and reaches the dialog through OnKeyDown and OnKeyUp.
    press.code = 0x100;
    press.Process();
    press.flags = kUp;
    press.Process();
    // In order: the motion, the wheel turned by 3, the press and the release.
    EXPECT_EQ(above->seen, "m3du");
    EXPECT_EQ(below->seen, "");
    above->Close();  // a dialog that goes drops the capture
    EXPECT_EQ(xUi::Capture(), nullptr);
}

TEST(DesktopRouting, TheDialogUnderAStillMouseFollowsEveryChangeOfTheTree)
{
    eMouseDesktop desktop;
    desktop.position = {60, 10};
    // Before C++20 a lambda cannot capture structured bindings, so the pair is taken apart into
    // named pointers for the steps below.
    const std::pair<eNoting*, eNoting*> made = Overlapping(desktop);
    eNoting* const below = made.first;
    eNoting* const above = made.second;
    eNoting* cover = nullptr;
    // Each change in turn, the mouse where it was, asked twice.
    const struct {
        const char* change;
        std::function<void()> make;
        const xUi::eDialog* under;
    } steps[] = {
        {"none", [] {}, above},
        {"hidden", [&] { above->Flag(xUi::eDialog::kVisible, false); }, below},
        {"shown", [&] { above->Flag(xUi::eDialog::kVisible, true); }, above},
        {"passive", [&] { above->Flag(xUi::eDialog::kPassive, true); }, below},
        {"active", [&] { above->Flag(xUi::eDialog::kPassive, false); }, above},
        {"moved away", [&] { above->Location(120, 0); }, below},
        {"moved back", [&] { above->Location(50, 0); }, above},
        {"shrunk", [&] { above->Size(5, 5); }, below},
        {"grown", [&] { above->Size(100, 50); }, above},
        {"below on top", [&] { desktop.BringTop(below); }, below},
        {"a cover made", [&] { cover = new eNoting(&desktop), cover->Create(), cover->Size(200, 100); }, nullptr},
        {"the cover gone", [&] { cover->Close(), cover = nullptr; }, below},
        {"moved into below", [&] { below->InsertChild(above); }, above},
        {"below moved", [&] { below->Location(20, 0); }, below},
        {"back on the desktop", [&] { desktop.InsertChild(above); }, above},
    };
    for (const auto& step : steps) {
        step.make();
        // The cover does not exist yet when the table is built, so a null entry stands for it and
        // is filled in here, after the step has run.
        const xUi::eDialog* under = step.under != nullptr ? step.under : cover;
        EXPECT_EQ(xUi::MouseFocus(), under) << step.change;
        // Asking again with nothing changed must give the same dialog.
        EXPECT_EQ(xUi::MouseFocus(), under) << step.change;
    }
    // Another root at the same point.
    eMouseDesktop other;
    // The new root has taken over as the installed desktop and has no children, so it answers
    // itself and nothing of the first tree may show through.
    other.position = {60, 10};
    EXPECT_EQ(xUi::MouseFocus(), &other);
}

TEST(DesktopRouting, KeysGoToTheFocusBeforeTheBindings)
{
    eMouseDesktop desktop;
    auto* field = new eNoting(&desktop);
    field->Create();
    xUi::SetKeyboardFocus(field);
    int notified = 0;
    struct eBound : xUi::eDialog {
        using eDialog::eDialog;
        void OnNotify(xUi::eNotifyInfo&) override { ++*count; }
        int* count = nullptr;
    };
    auto* bound = new eBound(&desktop);
    bound->count = &notified;
    // Binds the same key code that is sent below, so the field with the focus and this binding
    // compete for one key.
    bound->Bind(0x1E, 300, nullptr);
    eInput key(kKey);
    key.flags = kDown;
    key.code = 0x1E;
    key.Process();
    EXPECT_EQ(notified, 0);  // taken by the field
    // Now the field turns the key down, and the key goes on to the binding.
    field->taken = false;
    key.Process();
    EXPECT_EQ(notified, 1);
    key.flags = kUp;
    key.Process();
    // Both presses reached the field, the refused one too, followed by the release.
    EXPECT_EQ(field->seen, "ddu");

    // A reset focus goes to the best offer, or nowhere.
    xUi::SetKeyboardFocus(nullptr);
    EXPECT_EQ(xUi::KeyboardFocus(), nullptr);
}

TEST(DesktopRouting, MotionAtTheEdgesPushesAndInsideSaysSo)
{
    eMouseDesktop desktop;
    eEdges edges;
    // The motion is (-3, 4) each time. Its size sets the strength of the push and the edge sets
    // the sign: at the right edge, x = 199, a motion of -3 pushes by +3. An axis that is not at an
    // edge gets 0, and a corner pushes on both.
    const struct {
        ePoint2Generic<int> at;
        ePoint2Generic<int> seen;  // (1, 1): inside
    } cases[] = {{{0, 50}, {-3, 0}}, {{199, 50}, {3, 0}},   {{50, 0}, {0, -4}}, {{199, 99}, {3, 4}},
                 {{5, 5}, {1, 1}},   {{194, 94}, {1, 1}}};
    for (const auto& c : cases) {
        desktop.position = c.at;
        eInput motion(kMouse);
        motion.flags = kMotion;
        motion.first = -3;
        motion.second = 4;
        motion.Process();
        // One motion sends one event, even in a corner where two edges meet.
        ASSERT_EQ(edges.seen.size(), 1u) << c.at.x << ", " << c.at.y;
        EXPECT_EQ(edges.seen[0].x, c.seen.x) << c.at.x << ", " << c.at.y;
        EXPECT_EQ(edges.seen[0].y, c.seen.y);
        edges.seen.clear();
    }
    // Between the edge and 5 pixels in: neither.
    desktop.position = {4, 50};
    eInput motion(kMouse);
    motion.flags = kMotion;
    motion.Process();
    EXPECT_TRUE(edges.seen.empty());
}

// Asks where the mouse is on each move, moving it from the program between.
struct eAsking : xUi::eDialog {
    eAsking(xUi::eDialog* parent, eMouseDesktop* desktop) : eDialog(parent), desktop_(desktop) {}
    void OnMouseMove() override
    {
        seen.push_back(xUi::MousePosition());
        // Changes the desktop's position in the middle of the event. The next answer must still be
        // the event's own place, until MouseMoved says that the program has moved the mouse.
        desktop_->position = {30, 30};
        seen.push_back(xUi::MousePosition());
        xUi::MouseMoved();
        seen.push_back(xUi::MousePosition());
    }
    std::vector<ePoint2Generic<int>> seen;

private:
    eMouseDesktop* desktop_;
};

TEST(DesktopRouting, AMouseEventsReceiversHearWhereItWasUntilTheProgramMovesIt)
{
    eMouseDesktop desktop;
    auto* asking = new eAsking(&desktop, &desktop);
    asking->Create();
    // Covers the whole desktop, so the dialog is under the mouse at each position used here.
    asking->Size(200, 100);
    desktop.position = {10, 10};
    eInput motion(kMouse);
    motion.flags = kMotion;
    motion.Process();
    // The second answer stays at (10, 10) although the desktop already says (30, 30). The third,
    // after MouseMoved, follows.
    const std::vector<ePoint2Generic<int>> expected = {{10, 10}, {10, 10}, {30, 30}};
    ASSERT_EQ(asking->seen.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(asking->seen[i].x, expected[i].x) << i;
        EXPECT_EQ(asking->seen[i].y, expected[i].y) << i;
    }
    // Outside an event: the desktop's answer as it stands.
    desktop.position = {40, 20};
    // No event is being handled, so a changed position shows at once, without a call to
    // MouseMoved.
    EXPECT_EQ(xUi::MousePosition().x, 40);
    EXPECT_EQ(xUi::MouseFocus(), asking);
    asking->Close();
}

}  // namespace
