// The quest editor: its editors bound to the selected quest's data and
// components, emptied when the selected name names no quest, filled again
// on the scene's events and a child's notification, and the console
// command toggling the window.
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
