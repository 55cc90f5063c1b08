// The panel registry: records by group, in ascending order, and by path.
#include <gtest/gtest.h>

#include <vector>

#include "editor/panel_editor_info.h"
#include "ui/dialog.h"

namespace {

xUi::eDialog* MakeNone() { return nullptr; }

// Keeps the order of the records, so one comparison checks both which records came back and how
// they were sorted.
std::vector<string> Paths(const std::vector<const xSceneControl::ePanelEditorInfo*>& records)
{
    std::vector<string> paths;
    for (const xSceneControl::ePanelEditorInfo* record : records)
        paths.push_back(record->path);
    return paths;
}

TEST(PanelEditorInfoTest, AGroupListsItsOwnRecordsByAscendingOrder)
{
    using xSceneControl::ePanelEditorInfo;
    // The records are made out of order on purpose: 8, 1, 5, 5 must list as 1, 5, 5, 8, with the
    // two equal ones in the order they were made. The other group's 0.5 would come first if groups
    // were mixed.
    const ePanelEditorInfo late("test_group", "late", "test_group/late", &MakeNone, 8.0f);
    const ePanelEditorInfo other("test_other", "other", "test_other/first", &MakeNone, 0.5f);
    const ePanelEditorInfo early("test_group", "early", "test_group/early", &MakeNone, 1.0f);
    const ePanelEditorInfo tieFirst("test_group", "tie", "test_group/tie_a", &MakeNone, 5.0f);
    const ePanelEditorInfo tieSecond("test_group", "tie", "test_group/tie_b", &MakeNone, 5.0f);

    EXPECT_EQ(Paths(ePanelEditorInfo::Group("test_group")),
              (std::vector<string>{"test_group/early", "test_group/tie_a", "test_group/tie_b", "test_group/late"}));
    EXPECT_EQ(Paths(ePanelEditorInfo::Group("test_other")), std::vector<string>{"test_other/first"});
    EXPECT_TRUE(ePanelEditorInfo::Group("test_none").empty());

    // Compares addresses: the registry hands back the record itself, not a copy, so a record must
    // outlive the use of any pointer found.
    ASSERT_EQ(ePanelEditorInfo::Find("test_group/late"), &late);
    EXPECT_EQ(late.group, "test_group");
    EXPECT_EQ(late.icon, "late");
    EXPECT_FLOAT_EQ(late.order, 8.0f);
    EXPECT_EQ(ePanelEditorInfo::Find("test_group"), nullptr);  // a group is no path
}

TEST(PanelEditorInfoTest, ARecordThatGoesLeavesTheRegistry)
{
    using xSceneControl::ePanelEditorInfo;
    {
        const ePanelEditorInfo passing("test_group", "passing", "test_group/passing", &MakeNone, 1.0f);
        EXPECT_EQ(ePanelEditorInfo::Find("test_group/passing"), &passing);
    }
    EXPECT_EQ(ePanelEditorInfo::Find("test_group/passing"), nullptr);
    // Holds only because the records of the test above were locals too and left the registry when
    // it ended.
    EXPECT_TRUE(ePanelEditorInfo::Group("test_group").empty());
}

}  // namespace
