// The dialog base as the application meets it: creation by name, flags and
// the modal event, notifications mapped and keys bound through the desktop,
// sizes from the content and centring, the palette, the cursor locks and
// the page stack.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "base/event.h"
#include "support/console_capture.h"
#include "support/recording_desktop.h"
#include "render/sprite/sprite.h"
#include "ui/controls.h"
#include "ui/cursor.h"
#include "ui/dialog_class.h"
#include "ui/input_event.h"
#include "ui/modal_event.h"
#include "ui/pages.h"
#include "ui/ui_frame.h"

namespace {

// Notes the notifications it receives.
class eNoting : public xUi::eDialog {
public:
    using eDialog::eDialog;
    // Keeps the codes in arrival order, so a test can check which notifications came as well as
    // how many.
    void OnNotify(xUi::eNotifyInfo& info) override { codes.push_back(info.code); }
    std::vector<int> codes;
};

// Made at namespace scope, so the name is registered before a test asks for it. The maker takes no
// arguments; xUi::Dialog has to give the new dialog its name and parent afterwards.
const xUi::eDialogClass notingClass("test_noting", []() -> xUi::eDialog* { return new eNoting; });

// Notes the dialogs whose modal state changed.
struct eModalWatch : eEventable {
    // Listening starts with construction, so a watch must be made before the first Modal call it
    // is to count.
    eModalWatch() { SetHandler(xUi::kEventModalChanged); }
    void HandleEvent(eEvent& event) override
    {
        // The event's data is untyped. The cast holds because the modal event is the one kind this
        // watch registers for; another SetHandler would need a check of the kind here.
        const auto* change = static_cast<const xUi::eModalChanged*>(event.Data());
        // The fields are copied, so the later checks do not depend on how long the event's data
        // lives.
        seen.push_back({change->dialog, change->modal, change->foreground});
    }
    struct eSeen {
        xUi::eDialog* dialog;
        bool modal;
        bool foreground;
    };
    std::vector<eSeen> seen;
};

TEST(UiDialogTest, DialogsAreMadeByTheirRegisteredNameOnly)
{
    xUi::eDialog parent;
    // A name nobody registered gives null and must leave no half-made child in the parent.
    EXPECT_EQ(xUi::Dialog("no_such_dialog", &parent), nullptr);
    EXPECT_TRUE(parent.Children().empty());

    xUi::eDialog* made = xUi::Dialog("test_noting", &parent);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->Name(), "test_noting");
    EXPECT_EQ(made->Parent(), &parent);
    EXPECT_TRUE(made->Flag(xUi::eDialog::kValid | xUi::eDialog::kVisible | xUi::eDialog::kEnabled));
    EXPECT_EQ(xUi::eDialog::GetDialog(&parent, "test_noting"), made);
    EXPECT_EQ(xUi::eDialog::GetDialog(&parent, "other"), nullptr);
    // A null parent is a permitted question, answered with null.
    EXPECT_EQ(xUi::eDialog::GetDialog(nullptr, "test_noting"), nullptr);
}

// Five things are done to the dialog and two events come out. The first Modal(true) and the final
// Modal(false) change the state; the repeated Modal(true) does not, and the lock flag is another
// one. The foreground mark follows the modal state in both events.
TEST(UiDialogTest, MakingADialogModalSendsTheEventOncePerChange)
{
    eModalWatch watch;
    xUi::eDialog dialog;
    dialog.Modal(true);
    dialog.Modal(true);
    dialog.Flag(xUi::eDialog::kLock, true);
    dialog.Modal(false);
    ASSERT_EQ(watch.seen.size(), 2u);
    EXPECT_EQ(watch.seen[0].dialog, &dialog);
    EXPECT_TRUE(watch.seen[0].modal);
    EXPECT_TRUE(watch.seen[0].foreground);
    EXPECT_FALSE(watch.seen[1].modal);
    EXPECT_FALSE(watch.seen[1].foreground);
    EXPECT_FALSE(dialog.Flag(xUi::eDialog::kModal));
}

TEST(UiDialogTest, AMappedCommandNotifiesItsTargetAndADuplicateIsWarnedAbout)
{
    eNoting window;
    eNoting target;
    auto* button = new xUi::eButton(&window);
    button->Name("ok");
    // The last argument is the code the button sends, the third the code the target hears: a click
    // arrives as 260.
    window.Notify(button, &target, 260, xUi::eDialog::kClicked);
    button->Click();
    EXPECT_EQ(target.codes, std::vector<int>{260});
    // A mapped notification goes to its target in place of the window, not to both.
    EXPECT_TRUE(window.codes.empty());

    // The capture has to stand before the second mapping, since the warning is printed while
    // Notify runs.
    xTest::eConsoleCapture capture;
    // The same button and the same click are mapped again. The warning does not refuse the
    // mapping: the later one wins, and its null target means the window itself, so the next click
    // gives the window 261.
    window.Notify(button, nullptr, 261, xUi::eDialog::kClicked);
    EXPECT_NE(capture.Text().find("Multiply notify mapping: dlg(ok), cmd(1), code(261)"), string::npos);
    button->Click();
    EXPECT_EQ(window.codes, std::vector<int>{261});

    // An unmapped code reaches the dialog itself.
    window.SelfNotify(7, nullptr);
    EXPECT_EQ(window.codes, (std::vector<int>{261, 7}));
}

TEST(UiDialogTest, ABoundKeyWithItsShiftStateNotifiesOnPressOnly)
{
    xTest::eRecordingDesktop desktop;
    auto* page = new eNoting(&desktop);
    // Key and shift state are bound as one value, so the key 0x1F alone does not match a binding
    // of Ctrl with 0x1F. The null target makes the page hear the 300 itself.
    page->Bind(0x1F | xUi::kCtrl, 300, nullptr);
    struct eCase {
        uint16_t flags;
        uint32_t shift;
        // The running total after the case, not the number it adds: the page's codes are not
        // cleared between cases, so the two presses with Ctrl give 1 and then 2.
        size_t notified;
    };
    const eCase cases[] = {
        {xUi::xInput::kDown, 0, 0},               // without Ctrl another key
        {xUi::xInput::kUp, xUi::kCtrl, 0},        // a release
        {xUi::xInput::kDown, xUi::kCtrl, 1},
        {xUi::xInput::kDoublePress, xUi::kCtrl, 2},
    };
    for (const eCase& test : cases) {
        // Set before the event is made, because an event takes the desktop's shift state at its
        // making. Set any later, the case would run with the shift state of the one before.
        desktop.shift = test.shift;
        xUi::xInput::eEvent event(xUi::xInput::kKey);
        event.flags = test.flags;
        event.code = 0x1F;
        // The qualified name calls the base desktop's own key handling without virtual dispatch,
        // so the bindings are really looked up whatever the recording desktop does with keys.
        static_cast<xUi::eDesktop&>(desktop).eDesktop::OnKeyInput(event);
        EXPECT_EQ(page->codes.size(), test.notified) << test.flags << " " << test.shift;
    }
}

TEST(UiDialogTest, ACreatedDesktopTakesTheScreenAndRaisesADialogMadeModal)
{
    xTest::eRecordingDesktop desktop;
    desktop.Create();
    EXPECT_EQ(desktop.Width(), xUi::Desktop()->Width());
    EXPECT_EQ(desktop.Height(), xUi::Desktop()->Height());
    auto* first = new xUi::eDialog(&desktop);
    auto* second = new xUi::eDialog(&desktop);
    // The second dialog was added last and so stood at the back of the list. Being made modal
    // moves the first one there.
    first->Modal(true);
    EXPECT_EQ(desktop.Children().back(), first);
    // Clearing a modal state that was never set must not raise the dialog, so the order stays.
    second->Modal(false);
    EXPECT_EQ(desktop.Children().back(), first);
    // A dialog elsewhere is not the desktop's to raise.
    xUi::eDialog elsewhere;
    elsewhere.Modal(true);
    EXPECT_EQ(desktop.Children().back(), first);
}

TEST(UiDialogTest, SizesComeFromTheContentAndPlacesCentreInTheParent)
{
    xUi::eDialog parent;
    parent.Size(400, 130);
    xUi::eText* text = xUi::Text(&parent, "abc", 0, 0);
    // No size was asked for, so it comes from the text: three characters give 21 by 14.
    EXPECT_EQ(text->Width(), 21);
    EXPECT_EQ(text->Height(), 14);
    // Width and height are set apart: the width is held at 360 whatever the text, while the height
    // still follows the content. The longer text below therefore leaves the width alone.
    text->AutoSize(360, xUi::eDialog::kFromContent);
    text->Text("a longer line");
    EXPECT_EQ(text->Width(), 360);
    text->Location(30, xUi::eDialog::kCentred);
    // Half of what the parent leaves free: (130 - 14) / 2 = 58.
    EXPECT_EQ(text->Top(), (130 - 14) / 2);

    xUi::eProgress* bar = xUi::Progress(&parent, false, 0xA00A3B76, 360, 30, 20, xUi::eDialog::kCentred);
    // The bar is 30 high in a parent of 130, so centring puts it at (130 - 30) / 2 = 50.
    EXPECT_EQ(bar->Top(), 50);
    EXPECT_EQ(bar->Colour(), 0xA00A3B76u);
    xUi::eDialog holder;
    new xUi::eDialog(&holder);
    holder.Children()[0]->Location(5, 6);
    holder.Children()[0]->Size(10, 20);
    // The size reaches to the child's far edges and so counts its offset: 5 + 10 = 15 wide and 6 +
    // 20 = 26 high.
    holder.Size(xUi::eDialog::kFromContent, xUi::eDialog::kFromContent);
    EXPECT_EQ(holder.Width(), 15);
    EXPECT_EQ(holder.Height(), 26);
}

TEST(UiDialogTest, ACreatedChildTakesItsParentsPalette)
{
    xUi::eDialog parent;
    parent.Palette().Pal_Set(xUi::SKIN_STYLE, "f(arial_hq)s(9)c(200 200 200)e(shadow)");
    parent.Palette().Pal_Set(xUi::SKIN_COLOR, xColors::BLACK);
    parent.Palette().Pal_Set(xUi::SKIN_COLOR_FRAME, eRGBAColor(0x50, 0x50, 0x50, 0xFF));
    auto* child = new xUi::eDialog(&parent);
    // The parent's palette is filled before this call, as creation is the step by which the child
    // takes it over.
    child->Create();
    EXPECT_EQ(child->Palette().Style(), "f(arial_hq)s(9)c(200 200 200)e(shadow)");
    EXPECT_EQ(child->Palette().Colour(xUi::SKIN_COLOR), xColors::BLACK);
    EXPECT_EQ(child->Palette().Colour(xUi::SKIN_COLOR_FRAME), eRGBAColor(0x50, 0x50, 0x50, 0xFF));
}

TEST(UiDialogTest, CursorLocksStack)
{
    // The locks are shared by the whole program. The test compares with the count it found, so a
    // lock held elsewhere does not fail it.
    const int before = xUi::xCursor::LockCount();
    xUi::xCursor::Lock(xUi::xCursor::ARROW);
    xUi::xCursor::Lock(xUi::xCursor::BUSY);
    // The lock taken last is the one in force; each Unlock brings back the one beneath.
    EXPECT_EQ(xUi::xCursor::Locked(), xUi::xCursor::BUSY);
    xUi::xCursor::Unlock();
    EXPECT_EQ(xUi::xCursor::Locked(), xUi::xCursor::ARROW);
    xUi::xCursor::Unlock();
    EXPECT_EQ(xUi::xCursor::LockCount(), before);
}

TEST(UiDialogTest, NamedCursorsStackWithTheStandardOnesAndAnUnmatchedUnlockIsReported)
{
    const int before = xUi::xCursor::LockCount();
    xUi::xCursor::Lock(xUi::xCursor::BUSY);
    // Named and standard cursors share one stack. While a named one is on top the standard answer
    // is NONE, and when a standard one is on top the name is empty, so a caller can tell which
    // kind is in force.
    xUi::xCursor::Lock("cursor_magic");
    EXPECT_STREQ(xUi::xCursor::LockedName(), "cursor_magic");
    EXPECT_EQ(xUi::xCursor::Locked(), xUi::xCursor::NONE);
    xUi::xCursor::Unlock();
    EXPECT_EQ(xUi::xCursor::Locked(), xUi::xCursor::BUSY);
    EXPECT_STREQ(xUi::xCursor::LockedName(), "");
    xUi::xCursor::Unlock();
    // Asserted, because the part below unlocks once more and needs to know that this test's own
    // locks are gone.
    ASSERT_EQ(xUi::xCursor::LockCount(), before);

    // Nothing to pop when nothing else holds a lock.
    if (before == 0) {
        xTest::eConsoleCapture console;
        xUi::xCursor::Unlock();
        EXPECT_NE(console.Text().find("UiCursor: Lock/Unlock missmatch"), std::string::npos) << console.Text();
        // An Unlock too many is reported but does not take the count below zero, so the next Lock
        // still counts from the right place.
        EXPECT_EQ(xUi::xCursor::LockCount(), 0);
    }

    // A cursor's sprite, while its owner has it set.
    xRender::xSprite::eSprite picture;
    // Only the pointer's identity is compared, so an empty sprite will do.
    xRender::xSprite::eSprite* sprite = &picture;
    EXPECT_EQ(xUi::xCursor::GetSprite("cursor_magic"), nullptr);
    xUi::xCursor::SetSprite("cursor_magic", sprite);
    EXPECT_EQ(xUi::xCursor::GetSprite("cursor_magic"), sprite);
    EXPECT_EQ(xUi::xCursor::GetSprite("cursor_other"), nullptr);
    // The table gives back the very pointer it was handed. It must be cleared before the picture
    // goes out of scope, or later lookups would find a dead sprite.
    xUi::xCursor::SetSprite("cursor_magic", nullptr);
    EXPECT_EQ(xUi::xCursor::GetSprite("cursor_magic"), nullptr);
}

// Gives the page no name, which matters to the closing test: there the page is named by hand
// before it is closed by name.
xUi::eDialog* MakePage(xUi::eDialog* parent) { return new xUi::eDialog(parent); }
const xUi::ePageEntry stackPage("test_stack_page", &MakePage, "A page of the stack.");

TEST(UiDialogTest, PagesShowOverTheStackAndGoBack)
{
    // With nothing to go back to the answer is false.
    EXPECT_FALSE(xUi::xPage::Back(true));
    EXPECT_FALSE(xUi::xPage::Show("no_page", false));
    ASSERT_TRUE(xUi::xPage::Show("test_stack_page", false));
    xUi::eDialog* first = xUi::xPage::Current();
    // The same name makes a second page instead of bringing the first forward. The first is
    // hidden, not destroyed, and so can be shown again by Back.
    ASSERT_TRUE(xUi::xPage::Show("test_stack_page", false));
    EXPECT_FALSE(first->Flag(xUi::eDialog::kVisible));
    EXPECT_TRUE(xUi::xPage::Back(true));
    EXPECT_EQ(xUi::xPage::Current(), first);
    EXPECT_TRUE(first->Flag(xUi::eDialog::kVisible));
    // One page is left with none under it, so going back is refused.
    EXPECT_FALSE(xUi::xPage::Back(true));
}

xUi::eDialog* MakeNamedPage(xUi::eDialog* parent)
{
    auto* page = new xUi::eDialog(parent);
    // xPage::Close compares its argument with the shown page's own name, so this page can be
    // closed by name at once.
    page->Name("test_named_page");
    return page;
}
const xUi::ePageEntry namedPage("test_named_page", &MakeNamedPage, "A page with its name.");

TEST(UiDialogTest, ClosingTheShownPageByItsNameShowsTheOneBefore)
{
    // Shown pages outlive a test, so this may be one left by an earlier test, or null when this
    // one runs alone. It is kept to compare with at the end.
    xUi::eDialog* earlier = xUi::xPage::Current();
    ASSERT_TRUE(xUi::xPage::Show("test_stack_page", false));
    xUi::eDialog* below = xUi::xPage::Current();
    ASSERT_TRUE(xUi::xPage::Show("test_named_page", false));
    // Refused, as the shown page is the named one. Close acts on the page on top and does not
    // search those below.
    EXPECT_FALSE(xUi::xPage::Close("test_stack_page"));
    EXPECT_FALSE(xUi::xPage::Close(nullptr));
    EXPECT_TRUE(xUi::xPage::Close("test_named_page"));
    EXPECT_EQ(xUi::xPage::Current(), below);
    EXPECT_TRUE(below->Flag(xUi::eDialog::kVisible));
    // And that one: the page shown before the test is again.
    below->Name("test_stack_page");
    EXPECT_TRUE(xUi::xPage::Close("test_stack_page"));
    EXPECT_EQ(xUi::xPage::Current(), earlier);
}

// Pages are made on the ui's own root, which the frame paints, and go with
// it: the lists keep none of them, and the next root starts without pages.
TEST(UiDialogTest, TheRootsEndTakesItsPagesAlong)
{
    xUi::Init();
    ASSERT_NE(xUi::GetDesktop(), nullptr);
    ASSERT_TRUE(xUi::xPage::Show("test_stack_page", false));
    // Two pages, so that one is shown and one waits in the stack when the root goes; the toggled
    // window fills the window list too.
    ASSERT_TRUE(xUi::xPage::Show("test_stack_page", false));
    ASSERT_TRUE(xUi::WindowToggle("test_stack_page"));
    ASSERT_NE(xUi::FindWindow("test_stack_page"), nullptr);
    EXPECT_EQ(xUi::xPage::Current()->Parent(), xUi::GetDesktop());
    EXPECT_EQ(xUi::FindWindow("test_stack_page")->Parent(), xUi::GetDesktop());
    // Destroying the root destroys its children, pages and windows among them. Lists that still
    // held them would hand out dangling pointers in the checks that follow.
    xUi::Done();
    EXPECT_EQ(xUi::xPage::Current(), nullptr);
    EXPECT_FALSE(xUi::xPage::Back(true));
    EXPECT_EQ(xUi::FindWindow("test_stack_page"), nullptr);
}

// A shown page that closes itself gives the screen back to the one below.
TEST(UiDialogTest, AShownPageClosingItselfShowsTheOneBefore)
{
    ASSERT_TRUE(xUi::xPage::Show("test_stack_page", false));
    xUi::eDialog* first = xUi::xPage::Current();
    ASSERT_TRUE(xUi::xPage::Show("test_stack_page", false));
    xUi::eDialog* below = xUi::xPage::Current();
    ASSERT_TRUE(xUi::xPage::Show("test_stack_page", false));
    // Closed through the dialog and not through xPage, so the stack has to learn of it from the
    // page itself.
    xUi::xPage::Current()->Close();
    EXPECT_EQ(xUi::xPage::Current(), below);
    EXPECT_TRUE(below->Flag(xUi::eDialog::kVisible));
    // Going back once more reaches the first page, which shows that the closed one left no entry
    // in the stack.
    EXPECT_TRUE(xUi::xPage::Back(true));
    EXPECT_EQ(xUi::xPage::Current(), first);
}

}  // namespace
