// The quests' editor bar: its panel record and layout, the quest chosen in
// its tree becoming the selected quest the window shows (kept when nothing
// is chosen, gone from the window once renamed), the tree bound again for
// another scene, and its activation toggling the same window as the
// console command.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "base/event.h"
#include "editor/panel_editor_info.h"
#include "game/questmanagement/questmanagement_quest_components.h"
#include "game/questmanagement/questmanagement_quest_editor.h"
#include "game/questmanagement/questmanagement_quest_editor_bar.h"
#include "game/questmanagement/questmanagement_registry.h"
#include "loombase/console_script.h"
#include "script/atom.h"
#include "script/base.h"
#include "tests/editor/panel_bar_fixture.h"
#include "tests/game/questmanagement/quest_fixture.h"
#include "ui/group.h"
#include "ui/pages.h"
#include "ui/rix_editor.h"

namespace {

using xSceneControl::QuestEditor;
using Bar = xSceneControl::QuestEditorBar;

class QuestBarFixture : public xTest::eGameControlBarFixture {
protected:
    // Made by the mission editor's record, as the editor makes its panels.
    Bar* MakeBar()
    {
        // Runs on each call, and one test makes four bars, so registering again must do no harm.
        Game::RegisterQuestManagement();
        return PlaceRecorded<Bar>(Bar::kPath);
    }
};

// The bar fixture is the first base, so it is built before the quest scene and outlives it.
class QuestEditorBarTest : public QuestBarFixture, public QuestScene {
protected:
    // TreeFind gives -1 for a name the tree does not list, and that index goes to TreeSelect as it
    // is.
    static void Choose(Bar* bar, const char* name) { bar->tree->TreeSelect(bar->tree->TreeFind(name)); }
    // The params editor stands for the whole window here: its server is the data of the quest
    // shown, so comparing it with &quest->data tells which quest that is.
    static xRix::eServer* ShownData(const QuestEditor& window)
    {
        return window.EditorOf(QuestEditor::kParams)->Server();
    }
};

TEST_F(QuestEditorBarTest, TheRecordMakesTheBarWithItsGroupAndTree)
{
    Game::RegisterQuestManagement();
    const xSceneControl::ePanelEditorInfo* record =
        xSceneControl::ePanelEditorInfo::Find("mission_editor/quests_editor");
    // Asserted, not expected, because the record is dereferenced right below.
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->icon, "quests_editor");
    EXPECT_EQ(record->group, "mission_editor");
    EXPECT_FLOAT_EQ(record->order, 8.0f);

    Quest("first", nullptr, nullptr, nullptr);
    Quest("orcs/raid", nullptr, nullptr, nullptr);
    // The group's height is the bar's times 0.9090909090909091, truncated.
    const struct {
        // 700 gives 636.36 and so 636, and 600 gives 545.45 and so 545. With 11 the product lies
        // right at 10, so a factor slightly too small would truncate to 9.
        int barHeight, groupHeight;
    } heights[] = {{700, 636}, {600, 545}, {11, 10}};
    for (const auto& row : heights) {
        SCOPED_TRACE(row.barHeight);
        // The parent is sized before the bar is made, since the bar and its group take their size
        // from it.
        parent->Size(200, row.barHeight);
        Bar* bar = MakeBar();
        ASSERT_NE(bar, nullptr);
        ASSERT_NE(bar->group, nullptr);
        EXPECT_EQ(bar->group->Parent(), bar);
        EXPECT_EQ(bar->group->Caption(), "Quests");
        EXPECT_EQ(bar->group->Left(), 0);
        EXPECT_EQ(bar->group->Top(), 3);
        EXPECT_EQ(bar->group->Width(), 200);
        EXPECT_EQ(bar->group->Height(), row.groupHeight);
        ASSERT_NE(bar->tree, nullptr);
        EXPECT_EQ(bar->tree->Parent(), bar->group);
        EXPECT_EQ(bar->tree->Width(), 200);
        EXPECT_EQ(bar->tree->Height(), row.groupHeight);
        // Closed so that the next row starts with a new bar laid out for the new height.
        bar->Close();
    }

    Bar* bar = MakeBar();
    ASSERT_NE(bar, nullptr);
    const xRix::xEditor::eInfo& info = bar->tree->Info();
    EXPECT_EQ(info.viewFlags, 5);
    EXPECT_EQ(info.flags2, 0x02 | 0x08 | 0x40 | 0x80);
    EXPECT_EQ(info.widths[2], 90);
    EXPECT_TRUE(bar->tree->TreeMode());
    EXPECT_TRUE(bar->tree->TreeTurnOnRight());
    EXPECT_EQ(bar->tree->TreeSortMode(), 3);
    // Over the quests, their folders collapsed and first, then the quests.
    EXPECT_EQ(bar->tree->Server(), quests->RIX_Server());
    const std::vector<xUi::eRIXEditor::eTreeEntry>& entries = bar->tree->Tree();
    // Two quests give three entries, because the path "orcs/raid" adds an entry for its folder
    // "orcs". Entry names hold the whole path, and the folder with its content stands before
    // "first" although "f" sorts before "o".
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries[0].name, "orcs");
    EXPECT_TRUE(entries[0].group);
    EXPECT_FALSE(entries[0].open);
    EXPECT_EQ(entries[1].name, "orcs/raid");
    EXPECT_EQ(entries[2].name, "first");
    EXPECT_TRUE(entries[2].open);
}

TEST_F(QuestEditorBarTest, TheChosenQuestIsTheWindowsUntilANameNamesNoQuest)
{
    Game::SC_Quest* first = Quest("first", nullptr, nullptr, nullptr);
    Game::SC_Quest* second = Quest("second", nullptr, nullptr, nullptr);
    Quest("orcs/raid", nullptr, nullptr, nullptr);
    Bar* bar = MakeBar();
    ASSERT_NE(bar, nullptr);
    QuestEditor window;
    // The window is created beside the bar and not through it; what links them is the selected
    // quest kept by the quests.
    window.Create();
    bar->Active(true);
    EXPECT_EQ(bar->Remembered(), nullptr);
    EXPECT_EQ(quests->Selected(), nullptr);

    Choose(bar, "second");
    EXPECT_EQ(bar->Remembered(), second);
    EXPECT_EQ(quests->Selected(), second);
    // Choosing changes the selection; the window is read after this event, which makes it fill its
    // editors from that selection.
    eEvent(13046).Send();
    EXPECT_EQ(ShownData(window), &second->data);

    // Nothing or a folder chosen: nothing remembered, the selected quest kept.
    for (const char* none : {"", "orcs"}) {
        SCOPED_TRACE(none);
        // Chosen again in each round, so that each starts with a remembered quest. Without this
        // the second round would find nothing remembered from the start and prove nothing.
        Choose(bar, "second");
        Choose(bar, none);
        EXPECT_EQ(bar->Remembered(), nullptr);
        // The two answers part here: the bar's own choice is gone while the quests keep their
        // selected one.
        EXPECT_EQ(quests->Selected(), second);
        window.Refresh();
        EXPECT_EQ(ShownData(window), &second->data);
    }

    // Renamed: the tree still names it, which names no quest now.
    Choose(bar, "second");
    // The quest object lives on under its new name, so a null from Remembered and Selected below
    // shows that both go by name and not by a kept pointer.
    ASSERT_TRUE(quests->Item_Name(second, "third"));
    eEvent(13046).Send();
    EXPECT_EQ(bar->Remembered(), nullptr);
    EXPECT_EQ(quests->Selected(), nullptr);
    // Every editor is checked, as the conditions and actions of the old quest must go along with
    // its data.
    for (size_t editor = 0; editor < QuestEditor::kEditors; ++editor)
        EXPECT_EQ(window.EditorOf(QuestEditor::Editor(editor))->Server(), nullptr) << editor;

    // Shown again the tree lists the new name and the choice went with the old one.
    bar->Active(false);
    // Turning the bar off and on is what lists the quests anew; the rename alone left the old name
    // in the tree.
    bar->Active(true);
    EXPECT_EQ(bar->tree->TreeFind("second"), -1);
    EXPECT_NE(bar->tree->TreeFind("third"), -1);
    EXPECT_EQ(bar->tree->Selection(), nullptr);
    // A choice made after the lost one must work as before, for the selection and the remembered
    // quest alike.
    Choose(bar, "first");
    EXPECT_EQ(quests->Selected(), first);
    EXPECT_EQ(bar->Remembered(), first);
    bar->Active(false);
}

TEST_F(QuestEditorBarTest, ANewSceneRebindsTheTree)
{
    Bar* bar = MakeBar();
    ASSERT_NE(bar, nullptr);
    // Both quests are made after the bar, so the tree can list them only if it is bound again when
    // the scene becomes ready.
    Quest("first", nullptr, nullptr, nullptr);
    Quest("second", nullptr, nullptr, nullptr);
    scene.scene.Init();  // ready: 13062
    EXPECT_EQ(bar->tree->Server(), quests->RIX_Server());
    ASSERT_EQ(bar->tree->Tree().size(), 2u);
    EXPECT_EQ(bar->tree->Tree()[1].name, "second");
}

// Leaves out QuestScene, whose scene would last as long as the test; here the scene has to end
// while the bar lives on.
class QuestEditorBarSceneTest : public QuestBarFixture {};

TEST_F(QuestEditorBarSceneTest, ShownAgainAfterItsSceneWentItHoldsNoneOfItsQuests)
{
    Bar* bar = MakeBar();
    ASSERT_NE(bar, nullptr);
    {
        ExtenderScene scene;
        // Asking for the name is enough to have the quest: the tree finds it below.
        Game::Quests::Get()->Item_Get("first");
        bar->Active(true);
        bar->tree->TreeSelect(bar->tree->TreeFind("first"));
        ASSERT_NE(bar->Remembered(), nullptr);
        // Hidden before the block ends, so the scene and its quests go while the bar is inactive,
        // and the next activation has to deal with their absence.
        bar->Active(false);
    }
    bar->Active(true);  // no scene now
    EXPECT_EQ(bar->tree->Server(), nullptr);
    EXPECT_TRUE(bar->tree->Tree().empty());
    // The chosen quest was destroyed with its scene, so the bar must give null and not the old
    // pointer.
    EXPECT_EQ(bar->Remembered(), nullptr);
    bar->Active(false);
}

TEST_F(QuestEditorBarTest, ItsActivationAndTheCommandToggleTheSameWindow)
{
    Bar* bar = MakeBar();
    ASSERT_NE(bar, nullptr);
    const auto* factory = xConsole::StaticBase().AtomFind("vhQuestEditor");
    ASSERT_NE(factory, nullptr);
    // The factory returns a new atom that the caller owns.
    const std::unique_ptr<xScript::eAtom> command((*factory)());
    // Toggling depends on the state found, so the test first makes sure that no window is open.
    ASSERT_EQ(xUi::FindWindow(QuestEditor::WindowName()), nullptr);
    // In each round the bar opens the window and the command closes it, so every round starts with
    // none. The lines after the loop go the other way: the command opens and the bar closes.
    for (const int activation : {Bar::kTreeOpened, Bar::kEditorActivated}) {
        SCOPED_TRACE(activation);
        bar->group->Notify(bar->tree, activation);  // as the tree tells it
        // The cast gives null for a missing window and also for one of another type under that
        // name.
        EXPECT_NE(dynamic_cast<QuestEditor*>(xUi::FindWindow(QuestEditor::WindowName())), nullptr);
        command->Eval(nullptr, nullptr, nullptr, nullptr, nullptr);
        EXPECT_EQ(xUi::FindWindow(QuestEditor::WindowName()), nullptr);
    }
    command->Eval(nullptr, nullptr, nullptr, nullptr, nullptr);
    ASSERT_NE(xUi::FindWindow(QuestEditor::WindowName()), nullptr);
    bar->group->Notify(bar->tree, Bar::kTreeOpened);
    EXPECT_EQ(xUi::FindWindow(QuestEditor::WindowName()), nullptr);
}

}  // namespace
