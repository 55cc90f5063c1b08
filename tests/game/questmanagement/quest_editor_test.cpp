// The quest editor: its groups and editors as laid out, its editors bound
// to the selected quest's data and components, emptied when the selected
// name names no quest, filled again on the scene's events and a child's
// notification, and the console command toggling the window.
#include <gtest/gtest.h>

#include <memory>

#include "base/event.h"
#include "game/questmanagement/questmanagement_quest_components.h"
#include "game/questmanagement/questmanagement_quest_editor.h"
#include "game/questmanagement/questmanagement_registry.h"
#include "loombase/console_script.h"
#include "script/atom.h"
#include "script/base.h"
#include "tests/game/questmanagement/quest_fixture.h"
#include "ui/group.h"
#include "ui/pages.h"
#include "ui/rix_editor.h"

namespace {

using xSceneControl::QuestEditor;

class QuestEditorTest : public QuestScene, public testing::Test {
protected:
    // Each editor's server, in the editor's order.
    static std::vector<xRix::eServer*> Bound(const QuestEditor& editor)
    {
        std::vector<xRix::eServer*> servers;
        for (size_t e = 0; e < QuestEditor::kEditors; ++e)
            servers.push_back(editor.EditorOf(QuestEditor::Editor(e))->Server());
        return servers;
    }
    static std::vector<xRix::eServer*> PartsOf(Game::SC_Quest* quest)
    {
        return {quest->LaunchCondition()->Server(), quest->DefeatCondition()->Server(),
                quest->VictoryCondition()->Server(), quest->VictoryReaction()->Server(),
                quest->DefeatReaction()->Server(),  &quest->data};
    }
};

TEST_F(QuestEditorTest, TheEditorsShowTheSelectedQuestsPartsOrNothing)
{
    Game::SC_Quest* first = Quest("first", "1", "0", "0");
    Game::SC_Quest* second = Quest("second", "1", "0", "0");
    const std::vector<xRix::eServer*> none(QuestEditor::kEditors, nullptr);
    QuestEditor editor;
    editor.Create();
    EXPECT_EQ(editor.Width(), 810);
    EXPECT_EQ(editor.Height(), 600);
    EXPECT_EQ(editor.EditorOf(QuestEditor::kLaunch)->Width(), 544);
    EXPECT_EQ(Bound(editor), none) << "nothing selected";

    quests->Select(eTag("first"));
    editor.Refresh();
    EXPECT_EQ(Bound(editor), PartsOf(first));
    EXPECT_EQ(PartsOf(first)[QuestEditor::kLaunch], first->LaunchCondition()->Server());

    // A child's notification and the scene's events fill it again.
    quests->Select(eTag("second"));
    xUi::eNotifyInfo info;
    info.code = QuestEditor::kFill;
    editor.OnNotify(info);
    EXPECT_EQ(Bound(editor), PartsOf(second));
    quests->Select(eTag("first"));
    eEvent(13062).Send();
    EXPECT_EQ(Bound(editor), PartsOf(first));

    // The selected quest renamed: the name names no quest any more.
    first->name = eTag("renamed");
    eEvent(13046).Send();
    EXPECT_EQ(Bound(editor), none);
}

TEST_F(QuestEditorTest, TheGroupsHoldTheirEditorsAsLaidOut)
{
    QuestEditor window;
    window.Create();
    // The group of the caption among the dialog's children.
    auto groupIn = [](const xUi::eDialog* dialog, const char* caption) -> const xUi::eDialog* {
        for (const xUi::eDialog* child : dialog->Children())
            if (dynamic_cast<const xUi::eGroup*>(child) != nullptr && child->Caption() == caption)
                return child;
        return nullptr;
    };
    const xUi::eDialog* conditions = groupIn(&window, "Conditions");
    const xUi::eDialog* actions = groupIn(&window, "Actions");
    ASSERT_NE(conditions, nullptr);
    ASSERT_NE(actions, nullptr);
    const struct {
        const char* caption;
        const xUi::eDialog* parent;
        int width, height, left, top;
        int editor;  // -1: groups only
    } rows[] = {
        {"Params", &window, 231, 575, 5, 20, QuestEditor::kParams},
        {"Conditions", &window, 554, 345, 241, 20, -1},
        {"Launch condition", conditions, 544, 152, 5, 20, QuestEditor::kLaunch},
        {"Victory condition", conditions, 267, 152, 5, 182, QuestEditor::kVictory},
        {"Defeat condition", conditions, 267, 152, 277, 182, QuestEditor::kDefeat},
        {"Actions", &window, 554, 215, 241, 375, -1},
        {"Victory action", actions, 267, 192, 5, 10, QuestEditor::kVictoryAction},
        {"Defeat action", actions, 267, 192, 277, 10, QuestEditor::kDefeatAction},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.caption);
        const xUi::eDialog* group = groupIn(row.parent, row.caption);
        ASSERT_NE(group, nullptr);
        EXPECT_EQ(group->Width(), row.width);
        EXPECT_EQ(group->Height(), row.height);
        EXPECT_EQ(group->Left(), row.left);
        EXPECT_EQ(group->Top(), row.top);
        if (row.editor < 0)
            continue;
        const xUi::eRIXEditor* editor = window.EditorOf(QuestEditor::Editor(row.editor));
        EXPECT_EQ(editor->Parent(), group);
        EXPECT_EQ(editor->Width(), row.width);
        EXPECT_EQ(editor->Height(), row.height);
        // The default description with bit 0 of the first flags and bits
        // 1, 3 and 7 of the second added, the third column 90 wide.
        EXPECT_EQ(editor->Info().viewFlags, xRix::xEditor::eInfo().viewFlags | 0x01);
        EXPECT_EQ(editor->Info().flags2, xRix::xEditor::eInfo().flags2 | 0x02 | 0x08 | 0x80);
        EXPECT_EQ(editor->Info().widths[2], 90);
    }
}

TEST_F(QuestEditorTest, TheCommandTogglesTheWindow)
{
    Game::RegisterQuestManagement();
    const auto* factory = xConsole::StaticBase().AtomFind("vhQuestEditor");
    ASSERT_NE(factory, nullptr);
    const std::unique_ptr<xScript::eAtom> atom((*factory)());
    atom->Eval(nullptr, nullptr, nullptr, nullptr, nullptr);
    auto* window = static_cast<QuestEditor*>(xUi::FindWindow(QuestEditor::WindowName()));
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->Width(), 810);
    atom->Eval(nullptr, nullptr, nullptr, nullptr, nullptr);
    EXPECT_EQ(xUi::FindWindow(QuestEditor::WindowName()), nullptr);
}

}  // namespace
