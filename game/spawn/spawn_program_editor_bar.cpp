// The spawn programs' editor bar.
#include "game/spawn/spawn_program_editor_bar.h"

#include "game/gamestates/gamestates_application.h"
#include "game/spawn/spawn_global_programs_db.h"
#include "game/spawn/spawn_program_collection.h"
#include "scene/helper/helper_triggers.h"
#include "scene/scene/scene_events.h"
#include "ui/group.h"
#include "ui/rix_editor.h"

namespace xSceneControl {

namespace {

// A group of the caption at (0, top), filled by an editor of its size.
xUi::eRIXEditor* FilledGroup(xUi::eDialog* bar, const char* caption, int width, int height, int top,
                             xUi::eGroup** group)
{
    *group = xUi::Group(bar, caption);
    (*group)->Location(0, top);
    (*group)->Size(width, height);
    auto* editor = new xUi::eRIXEditor(*group);
    editor->Create();
    editor->Location(0, 0);
    editor->Size(width, height);
    return editor;
}

// The tree's notifications that reach the bar as the code.
void Subscribe(xUi::eDialog* bar, xUi::eRIXEditor* tree, int code)
{
    tree->TreeMode(true);
    tree->TreeTurnOnRight(true);
    // All three notifications arrive under one code, so OnNotify learns which tree spoke but not
    // what happened, and answers each by showing the selection again.
    for (const int command :
         {xUi::eRIXEditor::kCurrentChanged, xUi::eRIXEditor::kTreeChanged, xUi::eRIXEditor::kChanged})
        bar->Notify(tree, bar, code, command);
}

}  // namespace

SpawnProgramEditorBar::SpawnProgramEditorBar() = default;

SpawnProgramEditorBar::~SpawnProgramEditorBar() = default;

// HandleEvent goes through the bar pointer without a test, so the relay must not outlive its bar.
SpawnProgramEditorBar::eSceneRelay::eSceneRelay(SpawnProgramEditorBar* bar) : bar_(bar)
{
    SetHandler(xHelper::eTriggers::EVENT_RENAMED);
    SetHandler(xScene::EVENT_READY);
}

void SpawnProgramEditorBar::eSceneRelay::HandleEvent(eEvent& event)
{
    // Either event may come before Create has built the trees; ShowSelection and Rebind return
    // early in that case.
    if (event == xHelper::eTriggers::EVENT_RENAMED)
        bar_->ShowSelection(bar_->missionTree, MissionPrograms());
    else if (event == xScene::EVENT_READY)
        bar_->Rebind();
}

void SpawnProgramEditorBar::Create()
{
    ePanelEditorBar_GC::Create();
    const int width = Width() * kWidthPercent / 100;
    const int treeHeight = Height() * kTreeHeightPercent / 100;
    missionTree = FilledGroup(this, "Spawn prog's", width, treeHeight, kTop, &missionGroup);
    globalTree = FilledGroup(this, "Global spawn prog's", width, treeHeight, kTop + treeHeight, &globalGroup);
    // The groups are stacked: mission tree, global tree, a gap, then the parameters. With trees
    // 200 high the parameters start at 400 + kTop + kParamsGap and end kBottomMargin above the
    // bar's lower edge.
    const int paramsTop = 2 * treeHeight + kTop + kParamsGap;
    params = FilledGroup(this, "Prog's params", width, Height() - kBottomMargin - paramsTop, paramsTop, &paramsGroup);
    // Subscribed last, when the parameter editor that a notification fills already exists.
    Subscribe(this, missionTree, kMissionTree);
    Subscribe(this, globalTree, kGlobalTree);
}

void SpawnProgramEditorBar::OnVisible()
{
    ePanelEditorBar_GC::OnVisible();
    if (!IsVisible() || missionTree == nullptr)
        return;
    Game::SpawnProgramCollectionBase* mission = MissionPrograms();
    // The mission's collection can be another object than the one the tree was set up with; only
    // then is the tree bound anew, otherwise it is refreshed.
    if (missionTree->Server() != mission)
        missionTree->Setup(mission);
    else
        missionTree->Refresh(true);
    // The global tree is bound here only once, on first showing; later bindings come from Rebind.
    if (globalTree->Server() == nullptr)
        globalTree->Setup(GlobalPrograms());
    ShowSelection(missionTree, mission);
}

void SpawnProgramEditorBar::OnNotify(xUi::eNotifyInfo& info)
{
    // Code and sender must both match; anything else goes on to the base bar.
    if (info.code == kMissionTree && info.sender == missionTree) {
        ShowSelection(missionTree, MissionPrograms());
        return;
    }
    if (info.code == kGlobalTree && info.sender == globalTree) {
        ShowSelection(globalTree, GlobalPrograms());
        return;
    }
    ePanelEditorBar_GC::OnNotify(info);
}

void SpawnProgramEditorBar::Rebind()
{
    if (missionTree == nullptr)
        return;
    // Both trees are bound again before the selection is read, so the parameters are taken from
    // the current collections.
    missionTree->Setup(MissionPrograms());
    globalTree->Setup(GlobalPrograms());
    ShowSelection(missionTree, MissionPrograms());
}

// The link is soft, so this turns null once the shown program is destroyed.
Game::SpawnProgram* SpawnProgramEditorBar::Shown() const { return shown_.Get(); }

void SpawnProgramEditorBar::ShowSelection(xUi::eRIXEditor* tree, Game::SpawnProgramCollectionBase* programs)
{
    if (tree == nullptr || params == nullptr)
        return;
    const xUi::eRIXEditor::eTreeEntry* chosen = tree->Selection();
    // The tree gives a name, not a program, so the program is looked up in the collection passed
    // in, which must be the one the tree shows. A group, no selection, no collection or an unknown
    // name all clear the parameters.
    Game::SpawnProgram* program =
        chosen != nullptr && !chosen->group && programs != nullptr ? programs->Find(chosen->name) : nullptr;
    if (program == nullptr) {
        Clear();
        return;
    }
    shown_ = program;
    params->Setup(program);
    paramsGroup->Active(true);
}

void SpawnProgramEditorBar::Clear()
{
    // The link and the parameter editor are emptied together, so that Shown agrees with what is
    // displayed. ShowSelection has checked params before calling; another caller must do the same.
    shown_ = nullptr;
    params->Setup(nullptr);
}

Game::SpawnProgramCollectionBase* SpawnProgramEditorBar::MissionPrograms()
{
    // Fetched anew on each call instead of being kept, so a change of the scene's collection is
    // noticed.
    return Game::SpawnProgramCollection::Get();
}

Game::SpawnProgramCollectionBase* SpawnProgramEditorBar::GlobalPrograms()
{
    // The address of a reference, so unlike the mission's collection this needs no null test.
    return &Game::Application::Instance().GetGlobalSpawnPrograms();
}

xUi::eDialog* SpawnProgramEditorBar::Make() { return new SpawnProgramEditorBar; }

}  // namespace xSceneControl
