// The ui controls: rectangles and ownership, lists and their selection,
// captions, buttons that notify their parent, pages toggled by name.
#include <gtest/gtest.h>

#include "ui/box.h"
#include "ui/controls.h"
#include "ui/list.h"
#include "ui/pages.h"

namespace {

TEST(UiControlsTest, ControlsArePlacedInTheirParentAndGoWithIt)
{
    // The page is made with new and hangs on the desktop. Deleting it below must also take it off
    // the desktop's list of children.
    auto* page = new xUi::eBox(xUi::Desktop());
    page->Create(10, 20, 300, 200);
    EXPECT_EQ(page->Right(), 310);
    EXPECT_EQ(page->Bottom(), 220);
    const xUi::eBound bound = page->GetBound();
    EXPECT_EQ(bound.left, 10);
    EXPECT_EQ(bound.bottom, 220);
    EXPECT_EQ(page->StatusBarHeight(), 0);
    // Text set before the status bar exists is dropped, not kept for later. Once the bar is there,
    // text is stored as given, with its leading space.
    page->StatusBarText("lost");
    EXPECT_EQ(page->StatusBarText(), "");
    page->StatusBarCreate();
    page->StatusBarText(" ready");
    EXPECT_EQ(page->StatusBarText(), " ready");
    EXPECT_EQ(page->StatusBarHeight(), xUi::eBox::kStatusBarHeight);

    xUi::eList* list = xUi::List(page, 5, 25, 140, 98);
    // The label is handed the list but becomes a child of the list's parent, placed above the
    // list. That is why the page counts three children: list, label and button.
    const xUi::eDialog* label = xUi::Label(list, "states:");
    EXPECT_EQ(label->Parent(), page);
    EXPECT_EQ(label->Caption(), "states:");
    EXPECT_LT(label->Top(), list->Top());
    xUi::eButton* button = xUi::TextButton(page, "set", list->Left(), list->Bottom() + 5);
    // The list ends at 25 + 98 = 123, and the gap of 5 gives 128.
    EXPECT_EQ(button->Top(), 128);
    EXPECT_GT(button->Width(), 0);
    EXPECT_EQ(page->Children().size(), 3u);
    // Counted while the page is still attached, so the expected number is one less whatever else
    // is on the desktop.
    const size_t screen = xUi::Desktop()->Children().size();
    delete page;
    EXPECT_EQ(xUi::Desktop()->Children().size(), screen - 1);
}

TEST(UiControlsTest, ListsInsertRemoveAndKeepTheirSelectionOnItsLine)
{
    xUi::eList list;
    list.Insert("b");
    // Position 7 is past the end of a list of one line, so the line is appended.
    list.Insert("c", 7);
    list.Insert("a", 0);
    ASSERT_EQ(list.Count(), 3);
    EXPECT_EQ(list.Item(0), "a");
    EXPECT_EQ(list.Item(2), "c");
    EXPECT_EQ(list.Item(3), "");
    // The selection follows its line, not its number: "b" moves from 1 to 2 when "top" goes in
    // before it, and back to 1 when "top" is removed.
    list.Select(1);
    list.Insert("top", 0);
    EXPECT_EQ(list.Item(list.Selected()), "b");
    list.Remove(0);
    EXPECT_EQ(list.Item(list.Selected()), "b");
    list.Remove(9);
    list.Remove(list.Selected());
    EXPECT_EQ(list.Selected(), -1);
    list.Select(5);
    EXPECT_EQ(list.Selected(), -1);
}

class Counting : public xUi::eDialog {
public:
    void Notify(eDialog* from, int code) override
    {
        if (code == kClicked)
            last = from, ++clicks;
    }
    eDialog* last = nullptr;
    int clicks = 0;
};

TEST(UiControlsTest, AButtonsClickNotifiesItsParent)
{
    // The page lives on the stack and is the button's parent, so it receives the click through
    // Notify, with the button as the sender.
    Counting page;
    xUi::eButton* button = xUi::TextButton(&page, "go", 0, 0);
    button->Click();
    EXPECT_EQ(page.clicks, 1);
    EXPECT_EQ(page.last, button);
}

TEST(UiControlsTest, WindowToggleOpensAndClosesThePageOfTheName)
{
    // Static, because a lambda without captures cannot use an automatic local variable.
    static int made = 0;
    const xUi::ePageEntry entry("test_page", [](xUi::eDialog* parent) -> xUi::eDialog* {
        ++made;
        return new xUi::eBox(parent);
    }, "A test page.");
    EXPECT_FALSE(xUi::WindowToggle("no_page"));
    EXPECT_STREQ(xUi::PageDescription("test_page"), "A test page.");
    EXPECT_TRUE(xUi::WindowToggle("test_page"));
    ASSERT_NE(xUi::FindWindow("test_page"), nullptr);
    EXPECT_EQ(xUi::FindWindow("test_page")->Parent(), xUi::Desktop());
    EXPECT_TRUE(xUi::WindowToggle("test_page"));
    EXPECT_EQ(xUi::FindWindow("test_page"), nullptr);
    // The first toggle made the page and the second closed it, so the maker ran once.
    EXPECT_EQ(made, 1);
}

// A page that closes itself (its own OK button) leaves the open list: the
// next toggle makes a new one instead of deleting the gone one again.
TEST(UiControlsTest, APageClosingItselfIsForgottenByTheToggle)
{
    static int made = 0;
    const xUi::ePageEntry entry("test_self_closing_page", [](xUi::eDialog* parent) -> xUi::eDialog* {
        ++made;
        return new xUi::eBox(parent);
    }, "A page closing itself.");
    ASSERT_TRUE(xUi::WindowToggle("test_self_closing_page"));
    xUi::eDialog* page = xUi::FindWindow("test_self_closing_page");
    ASSERT_NE(page, nullptr);
    // Look the page up by name from here on: the old pointer is not to be used once the page has
    // closed.
    page->Close();
    EXPECT_EQ(xUi::FindWindow("test_self_closing_page"), nullptr);
    EXPECT_TRUE(xUi::WindowToggle("test_self_closing_page"));
    EXPECT_NE(xUi::FindWindow("test_self_closing_page"), nullptr);
    EXPECT_EQ(made, 2);
    // Closes the second page, so that none stays open after the test.
    EXPECT_TRUE(xUi::WindowToggle("test_self_closing_page"));
    EXPECT_EQ(xUi::FindWindow("test_self_closing_page"), nullptr);
}

}  // namespace
