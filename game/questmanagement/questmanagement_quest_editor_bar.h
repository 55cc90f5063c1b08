#pragma once
// The mission editor's bar over the quests (panel
// "mission_editor/quests_editor", order 8.0): the mission's quests as a
// tree in the group "Quests". The quest chosen in the tree becomes the
// selected quest that the quest editor's window shows; opening an entry
// opens or closes that window.
//
//     bar->Create();               // the group, the tree over the quests
//     bar->Active(true);           // the tree bound again or refreshed
//     bar->tree->TreeSelect(...);  // the quest chosen: Game::Quests selects it
//     bar->Remembered();           // that quest, or null
#include "base/event_relay.h"
#include "editor/panel_editor_bar.h"
#include "game/game_api.h"
#include "ui/rix_editor_info.h"

namespace Game {
class SC_Quest;
}

namespace xRix {
class eServer;
}

namespace xUi {
class eGroup;
class eRIXEditor;
}  // namespace xUi

namespace xSceneControl {

class GAME_API QuestEditorBar : public ePanelEditorBar_GC {
public:
    // What the tree tells the bar: take its choice, toggle the window.
    enum : int { kTakeSelection = 260, kToggleWindow = 261 };
    // The tree's own notifications the bar hears: a new selection, an
    // entry opened, the editor activated.
    enum : int { kTreeSelected = 265, kTreeOpened = 266, kEditorActivated = 4359 };
    static constexpr float kOrder = 8.0f;
    static constexpr const char* kGroup = "mission_editor";
    static constexpr const char* kTitle = "quests_editor";
    static constexpr const char* kPath = "mission_editor/quests_editor";
    // The group "Quests": the bar's width, this share of its height
    // (truncated), centred across it and this far below its top.
    static constexpr double kGroupHeight = 0.9090909090909091;
    static constexpr int kGroupTop = 3;
    static constexpr int kSortMode = 3;

    QuestEditorBar();
    QuestEditorBar(const QuestEditorBar&) = delete;
    QuestEditorBar& operator=(const QuestEditorBar&) = delete;

    // No quest remembered; the base's dialog and control, the group and the
    // tree filling it, the tree's notifications mapped, the tree over the
    // quests, the choice taken and the folders collapsed.
    void Create() override;
    // Shown: the tree over the current quests (refreshed, keeping its
    // choice, when it shows them already), then the choice taken.
    void OnVisible() override;
    // kTakeSelection takes the choice; kToggleWindow opens or closes the
    // quest editor's window; others to the base.
    void OnNotify(xUi::eNotifyInfo& info) override;
    // A quest chosen in the tree is remembered and its name becomes the
    // selected quest's name of Game::Quests (also when no quest has it);
    // a group or nothing chosen remembers none and keeps the selected name.
    void TakeSelection();
    // The quest remembered while the quests still hold it; null otherwise.
    Game::SC_Quest* Remembered() const;

    // How the tree is shown.
    static xRix::xEditor::eInfo EditorInfo();
    // The quests' vector of the current scene; null without one.
    static xRix::eServer* QuestVector();
    // A new bar, not created: the panel record's creator.
    static xUi::eDialog* Make();

    xUi::eGroup* group = nullptr;
    xUi::eRIXEditor* tree = nullptr;

protected:
    ~QuestEditorBar() override;

private:
    // The scene ready (13062): the tree over its quests, the choice taken;
    // an item renamed (13046): the choice taken.
    GAME_LOCAL void Relayed(eEvent& event);

    Game::SC_Quest* remembered_ = nullptr;
    eEventRelay relay_;
};

}  // namespace xSceneControl
