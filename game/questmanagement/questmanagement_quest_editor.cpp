// The quest editor's groups, editors and filling.
#include "game/questmanagement/questmanagement_quest_editor.h"

#include "game/inventoryitems/internal/inventoryitems_editor_window.h"
#include "game/questmanagement/questmanagement_quest.h"
#include "game/questmanagement/questmanagement_quest_components.h"
#include "game/questmanagement/questmanagement_quests.h"
#include "ui/group.h"
#include "ui/rix_editor.h"

namespace xSceneControl {
namespace {

// Every editor of the window: bit 0 added to the first flags, bits 1, 3
// and 7 to the second, the third column 90 wide.
xRix::xEditor::eInfo EditorInfo()
{
    xRix::xEditor::eInfo info;
    // The bits are added to the defaults, 0x8A in all for the second flags, so what eInfo has set
    // already stays.
    info.viewFlags = uint8_t(info.viewFlags | 0x01);
    info.flags2 = uint8_t(info.flags2 | 0x02 | 0x08 | 0x80);
    info.widths[2] = 90;
    return info;
}

xUi::eGroup* PlacedGroup(xUi::eDialog* parent, const char* caption, int width, int height, int x, int y)
{
    xUi::eGroup* group = xUi::Group(parent, caption);
    group->Size(width, height);
    group->Location(x, y);
    return group;
}

// An editor filling the group.
xUi::eRIXEditor* GroupEditor(xUi::eGroup* group)
{
    auto* editor = new xUi::eRIXEditor(group, EditorInfo());
    editor->Create();
    // The editor takes its size from the group, so the group must have its own size before this is
    // called.
    editor->Size(group->Width(), group->Height());
    editor->Location(0, 0);
    return editor;
}

xRix::eServer* ServerOf(Game::SC_Quest* quest, QuestEditor::Editor editor)
{
    // Null is a valid answer: the editor is then bound to nothing. It comes without a quest, and
    // for a condition or reaction that the quest does not have.
    if (!quest)
        return nullptr;
    switch (editor) {
    case QuestEditor::kLaunch:
        return quest->LaunchCondition() ? quest->LaunchCondition()->Server() : nullptr;
    case QuestEditor::kDefeat:
        return quest->DefeatCondition() ? quest->DefeatCondition()->Server() : nullptr;
    case QuestEditor::kVictory:
        return quest->VictoryCondition() ? quest->VictoryCondition()->Server() : nullptr;
    case QuestEditor::kVictoryAction:
        return quest->VictoryReaction() ? quest->VictoryReaction()->Server() : nullptr;
    case QuestEditor::kDefeatAction:
        return quest->DefeatReaction() ? quest->DefeatReaction()->Server() : nullptr;
    case QuestEditor::kParams:
        // The data is a server itself and a member of the quest, so this pointer is good only as
        // long as the quest lives.
        return &quest->data;
    case QuestEditor::kEditors:
        break;
    }
    return nullptr;
}

}  // namespace

void QuestEditor::Relayed(eEvent&)
{
    // The "Params" editor is the first that Create makes, so a null here means that Create has not
    // run. The relay is a member and can hear events before that.
    if (editors_[kParams])
        Refresh();
}

// Only the box is made here. The editors stay null until Create, which is why the event handlers
// and Refresh test them first.
QuestEditor::QuestEditor(xUi::eDialog* parent) : xUi::eBox(parent) {}

QuestEditor::~QuestEditor()
{
    // The views go before what they show.
    for (xUi::eRIXEditor* editor : editors_)
        if (editor)
            editor->Setup(nullptr);
}

xUi::eDialog* QuestEditor::Make(xUi::eDialog* parent) { return Game::MakeEditorWindow<QuestEditor>(parent); }

xScript::eAtom* QuestEditor::MakeCommand() { return Game::MakeToggleWindowCommand(WindowName()); }

void QuestEditor::Create()
{
    xUi::eBox::Create();
    Size(kWidth, kHeight);
    editors_[kParams] = GroupEditor(PlacedGroup(this, "Params", 231, 575, 5, 20));
    // Places inside a group count from that group: "Victory condition" runs from 5 to 272, and
    // "Defeat condition" starts at 277, which leaves a gap of 5.
    xUi::eGroup* conditions = PlacedGroup(this, "Conditions", 554, 345, 241, 20);
    editors_[kLaunch] = GroupEditor(PlacedGroup(conditions, "Launch condition", 544, 152, 5, 20));
    editors_[kVictory] = GroupEditor(PlacedGroup(conditions, "Victory condition", 267, 152, 5, 182));
    editors_[kDefeat] = GroupEditor(PlacedGroup(conditions, "Defeat condition", 267, 152, 277, 182));
    xUi::eGroup* actions = PlacedGroup(this, "Actions", 554, 215, 241, 375);
    editors_[kVictoryAction] = GroupEditor(PlacedGroup(actions, "Victory action", 267, 192, 5, 10));
    editors_[kDefeatAction] = GroupEditor(PlacedGroup(actions, "Defeat action", 267, 192, 277, 10));
    // Filled last, when all six editors exist; a Refresh before that would pass over those still
    // missing.
    Refresh();
}

void QuestEditor::OnVisible()
{
    xUi::eBox::OnVisible();
    // The window may be shown before Create has made the editors; there is nothing to fill then.
    if (editors_[kParams])
        Refresh();
}

void QuestEditor::OnNotify(xUi::eNotifyInfo& info)
{
    // The notification ends here and does not reach the box.
    if (info.code == kFill) {
        Refresh();
        return;
    }
    xUi::eBox::OnNotify(info);
}

void QuestEditor::Refresh()
{
    // The quests and the selected one are looked up on each call and not kept, so a change of
    // scene or selection takes effect at the next Refresh. Without a selected quest each editor is
    // set to null, which lets go of the quest shown before.
    const Game::Quests* quests = Game::Quests::SE_Find();
    Game::SC_Quest* quest = quests ? quests->Selected() : nullptr;
    // The index in editors_ is the Editor value that ServerOf switches on, so both must follow the
    // order of the enum.
    for (size_t editor = 0; editor < kEditors; ++editor)
        if (editors_[editor])
            editors_[editor]->Setup(ServerOf(quest, Editor(editor)));
}

}  // namespace xSceneControl
