// The headless input line and tree: what they tell their parent, the
// tree's paths, selection and rebuilding; and a notification mapped onto
// itself reaching the dialog once.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "ui/dialog.h"
#include "ui/input.h"
#include "ui/tree.h"

namespace {

// Drives an input line and a tree without a screen and checks the order of the codes their parent
// hears. The page records each code and, when the tree asks for its items during a rebuild,
// answers by inserting its paths, so both its tree and its paths must be set before Rebuild is
// called. The tests then check which calls stay silent, how paths become nested folders, how rows
// are sorted, and that a mapped code is not mapped a second time.
class Page : public xUi::eDialog {
public:
    void OnNotify(xUi::eNotifyInfo& info) override
    {
        heard.push_back(info.code);
        if (info.code == xUi::eTree::kInsertItems && tree)
            for (const xUi::eTreePath& path : paths)
                tree->Insert(path);
    }
    std::vector<int> heard;
    xUi::eTree* tree = nullptr;
    std::vector<xUi::eTreePath> paths;
};

// Five calls give three codes: the first text tells 264, the same text again and the quiet one
// tell nothing, Enter tells 260 and the end of editing 265.
TEST(InputLine, ANewTextIsToldOnceAndTheSelectionIsClamped)
{
    Page page;
    auto* input = new xUi::eInput(&page);
    input->Text("gate");
    input->Text("gate");
    input->TextQuiet("moat");
    input->Enter();
    input->EndEdit();
    EXPECT_EQ(page.heard, (std::vector<int>{264, 260, 265}));
    EXPECT_EQ(input->Text(), "moat");
    // A negative end means the end of the text, 4 for "moat".
    input->Select(0, -1);
    EXPECT_EQ(input->SelectionFrom(), 0);
    EXPECT_EQ(input->SelectionTo(), 4);
    // 9 is cut to the length 4, and then the ends are put in order, giving 1 to 4.
    input->Select(9, 1);
    EXPECT_EQ(input->SelectionFrom(), 1);
    EXPECT_EQ(input->SelectionTo(), 4);
}

TEST(TreeControl, PathsFoldersSelectionAndRebuilding)
{
    Page page;
    auto* tree = new xUi::eTree(&page);
    page.tree = tree;
    page.paths = {{{"a", "b", "c"}, false}, {{"a", "b", "d"}, false}, {{"a", "e"}, true}, {{"x"}, false}};
    tree->Rebuild();
    // 271 asks the parent for the items and 267 says the tree is built, so the inserting happens
    // between the two.
    EXPECT_EQ(page.heard, (std::vector<int>{271, 267}));
    ASSERT_EQ(tree->Root().Items().size(), 2u);
    const xUi::eTreeItem& a = *tree->Root().Items()[0];
    EXPECT_TRUE(a.Folder());
    ASSERT_EQ(a.Items().size(), 2u);
    EXPECT_EQ(a.Items()[0]->Name(), "b");
    EXPECT_EQ(a.Items()[0]->Items().size(), 2u);
    // A folder by its path's flag, although nothing is in it.
    EXPECT_TRUE(a.Items()[1]->Folder());
    // Rows are counted from 0 with each folder's contents straight after it: a, b, c, d, e, x. Row
    // 3 is therefore d.
    EXPECT_EQ(tree->Item(3)->Path(), (xUi::eTreePath{{"a", "b", "d"}, false}));
    EXPECT_EQ(tree->Item(9), nullptr);
    // A leaf and a folder of one name are two items.
    EXPECT_EQ(tree->Insert({{"x"}, true})->Path(), (xUi::eTreePath{{"x"}, true}));
    // A path without elements names no place, so nothing is inserted.
    EXPECT_EQ(tree->Insert({{}, false}), nullptr);

    page.heard.clear();
    tree->Select({{"a", "b", "c"}, false});
    tree->Select({{"a", "b", "c"}, false});
    // Item(-1) is the selected item.
    EXPECT_EQ(tree->Item(-1)->Path(), (xUi::eTreePath{{"a", "b", "c"}, false}));
    tree->Select({{"a", "b", "z"}, false});
    EXPECT_EQ(tree->Item(-1), nullptr);
    tree->Select({});
    // Of the four selections two are told: choosing c, and losing it to a path that does not
    // exist. Repeating c and clearing an empty selection change nothing.
    EXPECT_EQ(page.heard, (std::vector<int>{265, 265}));
    // The folder b came into being through the paths beneath it, and is found only when asked for
    // as a folder.
    tree->Select({{"a", "b"}, true});
    EXPECT_TRUE(tree->Item(-1)->Folder());
    tree->Rebuild();
    // The same paths come back, but a rebuild does not keep the selection.
    EXPECT_EQ(tree->Item(-1), nullptr);
}

// A child's code mapped onto the same code of the dialog that maps it.
// The rows of one folder, as name and kind.
std::vector<std::pair<string, bool>> Rows(const xUi::eTreeItem& folder)
{
    std::vector<std::pair<string, bool>> rows;
    for (const auto& item : folder.Items())
        rows.emplace_back(item->Name(), item->Folder());
    return rows;
}

TEST(TreeControl, TheSortModeOrdersEachFoldersRows)
{
    using eRows = std::vector<std::pair<string, bool>>;
    const struct {
        int mode;
        eRows top;
    } cases[] = {
        {0, {{"wolf", false}, {"orcs", true}, {"bear", false}, {"dwarfs", true}}},
        {xUi::eTree::kFoldersFirst, {{"orcs", true}, {"dwarfs", true}, {"wolf", false}, {"bear", false}}},
        {xUi::eTree::kByName, {{"bear", false}, {"dwarfs", true}, {"orcs", true}, {"wolf", false}}},
        {xUi::eTree::kFoldersFirst | xUi::eTree::kByName,
         {{"dwarfs", true}, {"orcs", true}, {"bear", false}, {"wolf", false}}},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.mode);
        Page page;
        auto* tree = new xUi::eTree(&page);
        // The extra bit 8 belongs to no mode and must be dropped, as the next check shows.
        tree->SortMode(test.mode | 8);
        EXPECT_EQ(tree->SortMode(), test.mode);
        for (const char* path : {"wolf", "orcs/raider", "bear", "dwarfs/smith", "orcs/archer"}) {
            xUi::eTreePath place;
            // Cuts the path at its slashes. For "orcs/raider" the first round takes 4 characters
            // from 0, the second starts at 5, finds no slash and takes the rest, which also ends
            // the loop.
            for (size_t start = 0, slash = 0; slash != string::npos; start = slash + 1) {
                slash = string(path).find('/', start);
                place.elements.push_back(string(path).substr(start, slash - start));
            }
            tree->Insert(place);
        }
        EXPECT_EQ(Rows(tree->Root()), test.top);
        const xUi::eTreeItem* orcs = tree->Find({{"orcs"}, true});
        ASSERT_NE(orcs, nullptr);
        const eRows raidersFirst{{"raider", false}, {"archer", false}};
        const eRows byName{{"archer", false}, {"raider", false}};
        // The mode holds inside folders as well. Both rows here are leaves, so putting folders
        // first alone leaves them as inserted.
        EXPECT_EQ(Rows(*orcs), (test.mode & xUi::eTree::kByName) ? byName : raidersFirst);
    }
}

TEST(TreeControl, ACodeMappedOntoItselfReachesTheDialogOnce)
{
    Page page;
    auto* tree = new xUi::eTree(&page);
    page.Notify(tree, &page, xUi::eTree::kSelected, xUi::eTree::kSelected);
    // The built code turns into the selected code, which has a mapping too. The result must not go
    // through the mappings again: 265 is heard once, after the 271 that no mapping touches.
    page.Notify(tree, &page, xUi::eTree::kSelected, xUi::eTree::kBuilt);
    tree->Rebuild();
    EXPECT_EQ(page.heard, (std::vector<int>{271, 265}));
}

}  // namespace
