// The quests' editor bar.
#include "game/questmanagement/questmanagement_quest_editor_bar.h"

#include "game/questmanagement/questmanagement_quest_editor.h"
#include "game/questmanagement/questmanagement_quests.h"
#include "scene/helper/helper_triggers.h"
#include "scene/scene/scene_events.h"
#include "ui/group.h"
#include "ui/pages.h"
#include "ui/rix_editor.h"

namespace xSceneControl {

// Shows the current scene's quests as a tree and turns the choice made there into the selection of
// Game::Quests, which the quest editor's window reads. Create maps the tree's notifications to two
// commands of the bar, and OnNotify answers them by taking the choice or toggling the window. The
// choice is also taken again when the bar is shown and on the relayed scene events. The remembered
// quest is a bare pointer that may outlive its quest, so it is to be read through Remembered.
QuestEditorBar::QuestEditorBar()
    : relay_({xScene::EVENT_READY, xHelper::eTriggers::EVENT_RENAMED}, [this](eEvent& event) { Relayed(event); })
{
}

QuestEditorBar::~QuestEditorBar() = default;

// The first flags 5; of the second bit 2 cleared, bits 1, 3, 6 and 7 set;
// the third column 90 wide.
xRix::xEditor::eInfo QuestEditorBar::EditorInfo()
{
    xRix::xEditor::eInfo info;
    info.viewFlags = 5;
    // Bit 2 is cleared before the others are added: a default of 0x04 becomes 0xCA.
    info.flags2 = uint8_t((info.flags2 & ~0x04) | 0x02 | 0x08 | 0x40 | 0x80);
    info.widths[2] = 90;
    return info;
}

void QuestEditorBar::Create()
{
    remembered_ = nullptr;
    ePanelEditorBar_GC::Create();
    group = xUi::Group(this, "Quests");
    // The cast cuts off the fraction: a bar 600 high gives 545.45 and so a group of 545.
    group->Size(Width(), int(double(Height()) * kGroupHeight));
    group->Location(kCentred, kGroupTop);
    tree = new xUi::eRIXEditor(group, EditorInfo());
    tree->Create();
    tree->Size(group->Width(), group->Height());
    tree->TreeMode(true);
    tree->TreeTurnOnRight(true);
    tree->TreeSortMode(kSortMode);
    // Four notifications lead to one command. TakeSelection reads the tree's present choice and
    // not the notification, so getting several for one click does no more than take the same
    // choice again.
    for (const int command : {int(kTreeSelected), xUi::eRIXEditor::kTreeChanged, xUi::eRIXEditor::kChanged,
                              xUi::eRIXEditor::kCurrentChanged})
        Notify(tree, this, kTakeSelection, command);
    for (const int command : {int(kTreeOpened), int(kEditorActivated)})
        Notify(tree, this, kToggleWindow, command);
    tree->Setup(QuestVector());
    // Must follow Setup, as the choice is read from the tree once it has its quests.
    TakeSelection();
    tree->TreeCollapse();
}

void QuestEditorBar::OnVisible()
{
    ePanelEditorBar_GC::OnVisible();
    // Nothing is bound while the bar is hidden or before Create has made the tree.
    if (!IsVisible() || tree == nullptr)
        return;
    // Bound again when the quests are another scene's: the ones shown may
    // have gone with their scene.
    xRix::eServer* quests = QuestVector();
    if (tree->Server() != quests)
        tree->Setup(quests);
    else
        tree->Refresh(true);
    TakeSelection();
}

void QuestEditorBar::OnNotify(xUi::eNotifyInfo& info)
{
    if (info.code == kTakeSelection) {
        TakeSelection();
        return;
    }
    if (info.code == kToggleWindow) {
        xUi::WindowToggle(QuestEditor::WindowName());
        return;
    }
    ePanelEditorBar_GC::OnNotify(info);
}

void QuestEditorBar::TakeSelection()
{
    const xUi::eRIXEditor::eTreeEntry* chosen = tree != nullptr ? tree->Selection() : nullptr;
    // Only a quest's own entry counts. For a folder or no choice the function returns before
    // Select, so the selected name stays.
    if (chosen == nullptr || chosen->group) {
        remembered_ = nullptr;
        return;
    }
    Game::Quests* quests = Game::Quests::SE_Find();
    if (quests == nullptr) {
        remembered_ = nullptr;
        return;
    }
    const int index = quests->Item_Find(chosen->name);
    // A negative index means that no quest has the name; nothing is remembered then, though the
    // name is still selected below.
    remembered_ = index >= 0 ? quests->Quest(index) : nullptr;
    quests->Select(eTag(chosen->name));
}

Game::SC_Quest* QuestEditorBar::Remembered() const
{
    const Game::Quests* quests = remembered_ != nullptr ? Game::Quests::SE_Find() : nullptr;
    if (quests != nullptr)
        for (int i = 0; i < quests->Size(); ++i)
            if (quests->Quest(i) == remembered_)
                return remembered_;
    return nullptr;
}

void QuestEditorBar::Relayed(eEvent& event)
{
    if (tree == nullptr)
        return;
    // A ready scene brings its own quests, so the tree is bound anew. A rename leaves the binding,
    // but the choice is taken again because Select works by name.
    if (event == xScene::EVENT_READY)
        tree->Setup(QuestVector());
    TakeSelection();
}

xRix::eServer* QuestEditorBar::QuestVector()
{
    Game::Quests* quests = Game::Quests::SE_Find();
    return quests != nullptr ? quests->RIX_Server() : nullptr;
}

xUi::eDialog* QuestEditorBar::Make() { return new QuestEditorBar; }

}  // namespace xSceneControl
