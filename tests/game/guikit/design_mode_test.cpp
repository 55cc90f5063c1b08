// The designer's operations: selection and design mode, insertion and
// placement, searches by class and by name, the clipboard.
#include <gtest/gtest.h>

#include "game/guikit/guikit_component_clipboard.h"
#include "game/guikit/guikit_gui_records.h"
#include "game/guikit/guikit_logic_window.h"
#include "storage_classes.h"

namespace {

using GuiTest::Id;
using GuiTest::Int;

// Each test starts with an open window whose root, Designer, holds OkButton, Panel and Cancel in
// that order, with bOOk inside Panel. OkButton, bOOk and Cancel are of class TestBox, the root and
// Panel of class TestClicky; the searches depend on this order and these classes.
class DesignMode : public GuiTest::StorageTest {
protected:
    void SetUp() override
    {
        StorageTest::SetUp();
        auto root = Make("TestClicky", "Designer");
        ok = AddBox(*root, "OkButton");
        panel = Add(*root, "Panel");
        book = AddBox(*panel, "bOOk");
        AddBox(*root, "Cancel");
        // Registering moves the tree to the application. The pointers ok, panel and book stay
        // valid because the components themselves are not copied, and they end with UnloadWindows.
        ASSERT_GE(app.RegisterWindow("Designer", std::move(root)), 0);
        window = std::make_unique<GUI::LogicWindow>("Designer");
        ASSERT_TRUE(window->Open(2, 0));
    }
    void TearDown() override
    {
        // The application is shared between tests, so design mode is switched off, and the logic
        // window goes before the components it shows are unloaded.
        app.SetEditMode(false);
        window.reset();
        app.UnloadWindows();
    }
    // Returns a pointer that the parent owns; it is read before the move empties made.
    static GUI::BaseComponent* Add(GUI::BaseComponent& parent, const char* name)
    {
        auto made = Make("TestClicky", name);
        GUI::BaseComponent* added = made.get();
        parent.AddChild(std::move(made), false);
        return added;
    }
    static int32_t Value(const GUI::BaseComponent& component, const char* name)
    {
        return component.GetPropertyValue(Id(name)).intValue;
    }

    GUI::Application& app = GUI::GetApplication();
    std::unique_ptr<GUI::LogicWindow> window;
    GUI::BaseComponent* ok = nullptr;
    GUI::BaseComponent* panel = nullptr;
    GUI::BaseComponent* book = nullptr;
};

TEST_F(DesignMode, TheSelectionStaysThroughTheModeAndItsMarkFollowsIt)
{
    EXPECT_TRUE(app.SelectComponent("OkButton"));
    EXPECT_TRUE(ok->IsSelected());
    app.SetEditMode(true);
    EXPECT_TRUE(app.IsDesignMode());
    // Leaving the mode takes away the mark but not the selection, so entering it again marks the
    // same component without a new SelectComponent.
    app.SetEditMode(false);
    EXPECT_FALSE(ok->IsSelected());
    app.SetEditMode(true);
    EXPECT_EQ(app.GetSelectedComponent(), ok);
    EXPECT_TRUE(ok->IsSelected());

    // A name that is not found also drops the earlier selection and its mark.
    EXPECT_FALSE(app.SelectComponent("Nothing"));
    EXPECT_EQ(app.GetSelectedComponent(), nullptr);
    EXPECT_FALSE(ok->IsSelected());
}

TEST_F(DesignMode, APointIsPlacedInTheCoordinatesOfTheAncestorsThatHaveAPosition)
{
    GUI::BaseComponent& root = *window->GetRootComponent();
    root.SetProperty(Id("left"), Int(100), false);
    root.SetProperty(Id("top"), Int(50), false);
    GUI::BaseComponent* plain = AddBox(*panel, "NoTop");  // a "left" but no "top": not counted
    plain->SetProperty(Id("left"), Int(7), false);
    GUI::BaseComponent* parent = Add(*plain, "Parent");
    parent->SetProperty(Id("left"), Int(10), false);
    parent->SetProperty(Id("top"), Int(20), false);
    GUI::BaseComponent* placed = Add(*parent, "Placed");
    // The offsets of the root and of Parent are taken off the point: 150 - 100 - 10 = 40 and 90 -
    // 50 - 20 = 20. Counting the 7 of NoTop would give 33 for left.
    app.PlaceComponentAtPoint(*placed, GUI::Point{150, 90});
    EXPECT_EQ(Value(*placed, "left"), 40);
    EXPECT_EQ(Value(*placed, "top"), 20);
}

TEST_F(DesignMode, InsertingNeedsASelectionAndNamesEachNewComponentAfresh)
{
    app.SetInsertClassName("TestClicky", false);
    // Nothing is selected yet, so there is no parent to insert into and the call fails, yet the
    // modified flag reads true afterwards.
    EXPECT_FALSE(app.InsertComponentAtPoint(GUI::Point{5, 5}));
    EXPECT_TRUE(app.IsModified());

    Add(*panel, "TestClicky");  // the plain class name is taken
    ASSERT_TRUE(app.SelectComponent("Panel"));
    std::vector<string> names;
    for (int i = 0; i < 3; ++i) {
        // An inserted component becomes the selection, so Panel has to be selected again or the
        // next one would go into the component just made.
        ASSERT_TRUE(app.SelectComponent("Panel"));
        ASSERT_TRUE(app.InsertComponentAtPoint(GUI::Point{30, 40}));
        names.push_back(app.GetSelectedComponent()->GetName());
        EXPECT_EQ(app.GetSelectedComponent()->GetParent(), panel);
        EXPECT_EQ(Value(*app.GetSelectedComponent(), "left"), 30);
    }
    std::vector<int> counters;
    for (const string& name : names) {
        ASSERT_EQ(name.rfind("TestClicky", 0), 0u) << name;
        // The class name is 10 characters long and the rest must be a number, so a name such as
        // TestClicky7 gives 7. Only the rise is checked, since the test does not fix where the
        // counter starts.
        counters.push_back(std::stoi(name.substr(10)));
    }
    EXPECT_LT(counters[0], counters[1]);
    EXPECT_LT(counters[1], counters[2]);
}

TEST_F(DesignMode, SearchesWalkTheTreeDepthFirstWithoutRegardToCase)
{
    std::vector<string> found;
    app.FindComponentsByClass("designer", "testCLICKY", found);
    EXPECT_EQ(found, std::vector<string>{"Panel"});  // the root is not tested
    found.clear();
    app.FindComponentsByClassInTopWindow("TestBox", found);
    // bOOk comes before Cancel because the children of Panel are walked before the root's next
    // child.
    EXPECT_EQ(found, (std::vector<string>{"OkButton", "bOOk", "Cancel"}));

    const GUI::CaseBlindNames names = app.GetComponentTreeNames("Designer", "Designer");
    // The names are ordered without regard to case; by plain character codes bOOk would come last.
    // The root's own name is not among them.
    EXPECT_EQ(std::vector<string>(names.begin(), names.end()),
              (std::vector<string>{"bOOk", "Cancel", "OkButton", "Panel"}));

    EXPECT_EQ(app.FindNextComponentByName("Designer", "ok", nullptr), ok);
    // The text may stand anywhere in the name, so ok matches the end of bOOk. The search goes on
    // after the component passed in, and null starts it from the beginning.
    EXPECT_EQ(app.FindNextComponentByName("Designer", "ok", ok), book);
    EXPECT_EQ(app.FindNextComponentByNameInTopWindow("ok", book), ok);  // the last wraps to the first
    EXPECT_EQ(app.FindNextComponentByName("Designer", "zz", nullptr), nullptr);
    EXPECT_EQ(app.FindNextComponentByName("Elsewhere", "ok", nullptr), nullptr);
}

TEST_F(DesignMode, APointSelectsTheDeepestVisibleComponentOfTheTopWindow)
{
    // Point selection looks at the top window, so Designer is closed to make room for Picker.
    window->Close();
    auto root = Make("Panel", "Picker");
    root->SetProperty(Id("width"), Int(200), false);
    root->SetProperty(Id("height"), Int(200), false);
    auto part = Make("Panel", "OkPanel");
    part->SetProperty(Id("left"), Int(10), false);
    part->SetProperty(Id("top"), Int(10), false);
    GUI::BaseComponent* okPanel = part.get();
    root->AddChild(std::move(part), false);
    ASSERT_GE(app.RegisterWindow("Picker", std::move(root)), 0);
    GUI::LogicWindow picker("Picker");
    ASSERT_TRUE(picker.Open(2, 0));

    // The point lies in both Picker and OkPanel, and the deeper one is selected.
    EXPECT_TRUE(app.SelectComponentAtPoint(20, 20));
    EXPECT_EQ(app.GetSelectedComponent(), okPanel);
    EXPECT_TRUE(okPanel->IsSelected());
    // The point is outside the 200 x 200 root; a miss clears the selection just as an unknown name
    // does.
    EXPECT_FALSE(app.SelectComponentAtPoint(500, 500));
    EXPECT_EQ(app.GetSelectedComponent(), nullptr);
    EXPECT_FALSE(okPanel->IsSelected());
    // Unlike selection, this also answers for an ancestor under the point: Picker counts although
    // OkPanel lies over it.
    EXPECT_TRUE(app.IsNamedComponentAtPoint(GUI::Point{20, 20}, {"Picker"}));
    EXPECT_TRUE(app.IsNamedComponentAtPoint(GUI::Point{20, 20}, {"OkPanel"}));
    EXPECT_FALSE(app.IsNamedComponentAtPoint(GUI::Point{150, 150}, {"OkPanel"}));

    bool left = false;
    for (const auto& [name, value] : app.GetComponentProperties("OkPanel"))
        left = left || (name == "left" && value.intValue == 10);
    EXPECT_TRUE(left);
    EXPECT_TRUE(app.GetComponentProperties("Nothing").empty());
    // The miss above left nothing selected, so the list is empty; with a selection it has one
    // entry for each of the MT_COUNT message types.
    EXPECT_TRUE(app.GetSelectedComponentEvents().empty());
    ASSERT_TRUE(app.SelectComponent("OkPanel"));
    EXPECT_EQ(app.GetSelectedComponentEvents().size(), static_cast<size_t>(GUI::MT_COUNT));
    picker.Close();
}

TEST_F(DesignMode, TheClipboardKeepsACopyAndHandsOutNewOnes)
{
    // The clipboard is reached through a static call and outlives the test, so it is cleared at
    // both ends.
    GUI::ComponentClipboard& clipboard = GUI::Application::GetComponentClipboard();
    clipboard.Clear();
    EXPECT_EQ(clipboard.Take(), nullptr);
    ok->SetProperty(Id("width"), Int(55), false);
    clipboard.Store(*ok);
    // Changing the original after Store shows that the clipboard holds a copy: the components
    // taken below still have 55.
    ok->SetProperty(Id("width"), Int(1), false);
    std::unique_ptr<GUI::BaseComponent> first = clipboard.Take();
    // Take does not empty the clipboard; each call makes another component, which the caller owns.
    std::unique_ptr<GUI::BaseComponent> second = clipboard.Take();
    ASSERT_TRUE(first && second);
    EXPECT_NE(first.get(), second.get());
    EXPECT_EQ(first->GetName(), "OkButton");
    EXPECT_EQ(Value(*first, "width"), 55);
    clipboard.Clear();
}

}  // namespace
