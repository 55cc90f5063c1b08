// The reflection editor's tree mode over a generic vector, its choice read
// back as an item or a group, what it tells its parent, and group boxes
// passing their children's notifications on.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "tests/rix/vector_fixture.h"
#include "ui/group.h"
#include "ui/rix_editor.h"

namespace {

// Records the notifications that reach it unmapped.
class Recorder : public xUi::eDialog {
public:
    void OnNotify(xUi::eNotifyInfo& info) override { heard.emplace_back(info.code, info.sender); }
    std::vector<std::pair<int, xUi::eDialog*>> heard;
};

// One expected row of the tree. The name is the whole path and the caption its last part; the item
// is an index into the vector, or -1 for a group, which has no item of its own.
struct Shown {
    const char* name;
    const char* caption;
    int depth;
    bool group;
    int item;
};

TEST(UiRixEditorTreeTest, NamesWithSlashesFormGroupsInTheOrderFirstMet)
{
    // "orcs/archers" comes after "bears" here but joins the group already made by "orcs/raiders".
    // In the tree it therefore stands before "bears" and keeps its index 4.
    xTest::eGates gates{"wolves", "orcs/raiders", "orcs/north/scouts", "bears", "orcs/archers"};
    Recorder page;
    auto* tree = new xUi::eRIXEditor(&page);
    // Set before Setup, which builds the tree by the mode in force.
    tree->TreeMode(true);
    tree->TreeTurnOnRight(true);
    EXPECT_TRUE(tree->TreeTurnOnRight());
    tree->Setup(&gates);
    const Shown expected[] = {
        {"wolves", "wolves", 0, false, 0},
        {"orcs", "orcs", 0, true, -1},
        {"orcs/raiders", "raiders", 1, false, 1},
        {"orcs/north", "north", 1, true, -1},
        {"orcs/north/scouts", "scouts", 2, false, 2},
        {"orcs/archers", "archers", 1, false, 4},
        {"bears", "bears", 0, false, 3},
    };
    ASSERT_EQ(tree->Tree().size(), std::size(expected));
    for (size_t i = 0; i < std::size(expected); ++i) {
        SCOPED_TRACE(expected[i].name);
        const xUi::eRIXEditor::eTreeEntry& entry = tree->Tree()[i];
        EXPECT_EQ(entry.name, expected[i].name);
        EXPECT_EQ(entry.caption, expected[i].caption);
        EXPECT_EQ(entry.depth, expected[i].depth);
        EXPECT_EQ(entry.group, expected[i].group);
        EXPECT_EQ(entry.item, expected[i].item);
    }
    EXPECT_EQ(tree->TreeFind("orcs/north"), 3);
    // Found by the whole name only; the caption of a nested group is not enough.
    EXPECT_EQ(tree->TreeFind("north"), -1);
    // The values stay listed beside the tree.
    EXPECT_FALSE(tree->Items().empty());
}

TEST(UiRixEditorTreeTest, TheSortModeOrdersEveryGroupsEntries)
{
    xTest::eGates gates{"wolves", "orcs/raiders", "orcs/north/scouts", "bears", "orcs/archers"};
    Recorder page;
    auto* tree = new xUi::eRIXEditor(&page);
    tree->TreeMode(true);
    // Mode 3 both puts groups first and orders by name, at every depth: "orcs/north" precedes
    // "orcs/archers", though by name alone it would follow.
    tree->TreeSortMode(3);
    tree->Setup(&gates);
    const char* const expected[] = {"orcs", "orcs/north", "orcs/north/scouts", "orcs/archers", "orcs/raiders",
                                    "bears", "wolves"};
    ASSERT_EQ(tree->Tree().size(), std::size(expected));
    for (size_t i = 0; i < std::size(expected); ++i)
        EXPECT_EQ(tree->Tree()[i].name, expected[i]) << i;
    // The entries keep their items' indices in the vector.
    EXPECT_EQ(tree->Tree()[tree->TreeFind("bears")].item, 3);
}

TEST(UiRixEditorTreeTest, OnlyAGenericVectorInTreeModeMakesATree)
{
    xTest::eGates gates{"a/b"};
    xTest::eGate gate;
    Recorder page;
    auto* editor = new xUi::eRIXEditor(&page);
    editor->Setup(&gates);
    // The name has a slash, but without tree mode it forms no group.
    EXPECT_TRUE(editor->Tree().empty());
    editor->TreeSelect(0);
    EXPECT_EQ(editor->Selection(), nullptr);
    EXPECT_TRUE(page.heard.empty());  // no tree, nothing told
    editor->TreeMode(true);
    // Changing the mode is followed by a new Setup. A single gate is no vector, so its values are
    // listed and no tree is made.
    editor->Setup(&gate);
    EXPECT_TRUE(editor->Tree().empty());
    EXPECT_FALSE(editor->Items().empty());
    // No server at all is allowed and leaves an empty tree.
    editor->Setup(nullptr);
    EXPECT_TRUE(editor->Tree().empty());
}

TEST(UiRixEditorTreeTest, TheChoiceIsReadBackAsAnItemOrAGroupAndTellsTheParent)
{
    xTest::eGates gates{"orcs/raiders", "wolves"};
    Recorder page;
    auto* tree = new xUi::eRIXEditor(&page);
    tree->TreeMode(true);
    tree->Setup(&gates);
    // Setup tells of the new tree once and chooses nothing, so there is no word of a choice.
    ASSERT_EQ(page.heard.size(), 1u);
    EXPECT_EQ(page.heard[0], std::make_pair(xUi::eRIXEditor::kTreeChanged, static_cast<xUi::eDialog*>(tree)));
    EXPECT_EQ(tree->Selection(), nullptr);
    // Cleared so that the counts below are of choices alone.
    page.heard.clear();

    tree->TreeSelect(tree->TreeFind("orcs"));
    ASSERT_NE(tree->Selection(), nullptr);
    EXPECT_TRUE(tree->Selection()->group);
    tree->TreeSelect(tree->TreeFind("orcs/raiders"));
    ASSERT_NE(tree->Selection(), nullptr);
    EXPECT_FALSE(tree->Selection()->group);
    EXPECT_EQ(tree->Selection()->name, "orcs/raiders");
    EXPECT_EQ(tree->Selection()->item, 0);
    tree->TreeSelect(tree->TreeFind("orcs/raiders"));  // the same: nothing told
    EXPECT_EQ(page.heard.size(), 2u);
    // An index past the end drops the choice. As one was set, this is a change and is told, the
    // third after the group and the item.
    tree->TreeSelect(99);
    EXPECT_EQ(tree->Selection(), nullptr);
    EXPECT_EQ(page.heard.size(), 3u);
    for (const auto& [code, sender] : page.heard) {
        EXPECT_EQ(code, xUi::eRIXEditor::kCurrentChanged);
        EXPECT_EQ(sender, tree);
    }
}

TEST(UiRixEditorTreeTest, ARefreshKeepsTheChoiceByNameOrDropsItAndSaysSo)
{
    xTest::eGates gates{"wolves", "bears"};
    Recorder page;
    auto* tree = new xUi::eRIXEditor(&page);
    tree->TreeMode(true);
    tree->Setup(&gates);
    tree->TreeSelect(tree->TreeFind("bears"));
    page.heard.clear();

    // The name is not there yet, so asking for it adds an item at the end, index 2.
    gates.Item_Get("ants");
    std::swap(gates.Items()[0], gates.Items()[2]);  // "ants", "bears", "wolves"
    tree->Refresh(true);
    ASSERT_NE(tree->Selection(), nullptr);
    EXPECT_EQ(tree->Selection()->name, "bears");
    EXPECT_EQ(tree->Selection()->item, 1);
    // The choice was found again by its name, so the parent hears of the new tree but not of a
    // changed choice.
    ASSERT_EQ(page.heard.size(), 1u);
    EXPECT_EQ(page.heard[0].first, xUi::eRIXEditor::kTreeChanged);

    page.heard.clear();
    // The item is deleted before its slot is erased: the slot is where its pointer is read from,
    // and after the erase "wolves" would stand at index 1.
    gates.Item_Delete(gates.Items()[1]);
    gates.Items().erase(gates.Items().begin() + 1);
    tree->Refresh(true);
    EXPECT_EQ(tree->Selection(), nullptr);
    ASSERT_EQ(page.heard.size(), 2u);
    // The tree is told first and the lost choice second, so a parent that looks at the tree on the
    // second code sees the new one.
    EXPECT_EQ(page.heard[1].first, xUi::eRIXEditor::kCurrentChanged);

    tree->TreeSelect(tree->TreeFind("wolves"));
    page.heard.clear();
    // "wolves" is still in the vector, yet the choice goes: false asks for it not to be kept. Both
    // codes are told again.
    tree->Refresh(false);
    EXPECT_EQ(tree->Selection(), nullptr);
    EXPECT_EQ(page.heard.size(), 2u);
}

TEST(UiRixEditorTreeTest, CollapsedGroupsStayClosedWhenBuiltAgainAndNewOnesOpen)
{
    xTest::eGates gates{"orcs/raiders", "orcs/north/scouts", "bears"};
    Recorder page;
    auto* tree = new xUi::eRIXEditor(&page);
    tree->TreeMode(true);
    tree->Setup(&gates);
    // Use only with names that are in the tree: TreeFind answers -1 for others, which is no index.
    auto open = [&](const char* name) { return tree->Tree()[size_t(tree->TreeFind(name))].open; };
    EXPECT_TRUE(open("orcs"));
    EXPECT_TRUE(open("orcs/north"));
    tree->TreeCollapse();
    EXPECT_FALSE(open("orcs"));
    EXPECT_FALSE(open("orcs/north"));
    EXPECT_TRUE(open("orcs/raiders")) << "items are no folders";

    gates.Item_Get("elves/archers");
    tree->Refresh(true);
    // The refresh makes the entries anew, so the closed state has to be carried over by name. A
    // group not met before starts open.
    EXPECT_FALSE(open("orcs"));
    EXPECT_FALSE(open("orcs/north"));
    EXPECT_TRUE(open("elves"));
    // Set up over another server, a group of a closed name stays closed.
    xTest::eGates others{"orcs/guards"};
    // The closed names belong to the editor and not to the server shown, so they outlast the
    // change.
    tree->Setup(&others);
    EXPECT_FALSE(open("orcs"));
}

TEST(UiRixEditorTreeTest, AGroupPassesItsChildrensNotificationsToItsParent)
{
    Recorder page;
    page.Create();
    xUi::eGroup* group = xUi::Group(&page, "Spawn");
    EXPECT_EQ(group->Caption(), "Spawn");
    EXPECT_EQ(group->Parent(), &page);
    EXPECT_TRUE(group->Flag(xUi::eDialog::kVisible | xUi::eDialog::kEnabled));
    xTest::eGates gates{"wolves"};
    auto* tree = new xUi::eRIXEditor(group);
    tree->TreeMode(true);
    // The page maps the tree's choice to a code of its own; the rest come
    // as they are.
    page.Notify(tree, nullptr, 260, xUi::eRIXEditor::kCurrentChanged);
    tree->Setup(&gates);
    tree->TreeSelect(0);
    ASSERT_EQ(page.heard.size(), 2u);
    // The sender is the tree and not the group, so the page need not know that a group lies
    // between.
    EXPECT_EQ(page.heard[0], std::make_pair(xUi::eRIXEditor::kTreeChanged, static_cast<xUi::eDialog*>(tree)));
    EXPECT_EQ(page.heard[1], std::make_pair(260, static_cast<xUi::eDialog*>(tree)));
    tree->Create();
    EXPECT_TRUE(tree->IsVisible());
    // Switched on the group and asked of the child: the tree is hidden without being touched
    // itself.
    group->Active(false);
    EXPECT_FALSE(tree->IsVisible());
}

}  // namespace
