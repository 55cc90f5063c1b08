#pragma once
// The mission editor's bar over the spawn programs (panel
// "mission_editor/spawn_programms", order 9.0): a tree of the mission's
// programs, a tree of the global programs under it and, below both, the
// properties of the program chosen in either tree.
//
//     bar->Create();       // three groups, two trees on the right
//     bar->Active(true);   // the mission tree over the mission's programs
//     bar->Shown();        // the program whose properties are shown, or null
#include "base/event.h"
#include "editor/panel_editor_bar.h"
#include "game/game_api.h"
#include "loombase/soft_link.h"

namespace Game {
class SpawnProgram;
class SpawnProgramCollectionBase;
}  // namespace Game

namespace xUi {
class eGroup;
class eRIXEditor;
}  // namespace xUi

namespace xSceneControl {

class GAME_API SpawnProgramEditorBar : public ePanelEditorBar_GC {
public:
    // What the trees tell the bar: the mission tree, the global tree.
    enum : int { kMissionTree = 260, kGlobalTree = 0 };
    static constexpr float kOrder = 9.0f;
    static constexpr const char* kGroup = "mission_editor";
    static constexpr const char* kTitle = "spawn_programms";
    static constexpr const char* kPath = "mission_editor/spawn_programms";
    // The trees' groups: 98 % of the bar's width, 30 % of its height, the
    // first 3 below the top; the parameters 10 below the second and ending
    // 20 above the bar's bottom.
    static constexpr int kWidthPercent = 98;
    static constexpr int kTreeHeightPercent = 30;
    static constexpr int kTop = 3;
    static constexpr int kParamsGap = 10;
    static constexpr int kBottomMargin = 20;

    SpawnProgramEditorBar();
    SpawnProgramEditorBar(const SpawnProgramEditorBar&) = delete;
    SpawnProgramEditorBar& operator=(const SpawnProgramEditorBar&) = delete;

    // The base's dialog and control, then the three groups, each filled by
    // its editor; the trees tell the bar their choice, their rebuilding and
    // their edits.
    void Create() override;
    // Shown: the mission tree over the mission's programs (bound again
    // when that collection is another one, refreshed otherwise; the global
    // tree bound the first time), then the mission tree's choice shown.
    void OnVisible() override;
    // kMissionTree and kGlobalTree show that tree's choice; others to the
    // base.
    void OnNotify(xUi::eNotifyInfo& info) override;
    // Both trees bound again, to the mission's programs and the global
    // ones, and the mission tree's choice shown.
    void Rebind();
    // The program of the tree's chosen item (found by its name in the
    // programs) bound to the parameter editor, whose group is made active;
    // with a group, nothing or a name not found chosen, nothing shown.
    void ShowSelection(xUi::eRIXEditor* tree, Game::SpawnProgramCollectionBase* programs);
    // The program shown; null when none is, or when it went.
    Game::SpawnProgram* Shown() const;

    // The mission's programs (null without a scene) and the global ones.
    static Game::SpawnProgramCollectionBase* MissionPrograms();
    static Game::SpawnProgramCollectionBase* GlobalPrograms();
    // A new bar, not created: the panel record's creator.
    static xUi::eDialog* Make();

    xUi::eGroup* missionGroup = nullptr;
    xUi::eGroup* globalGroup = nullptr;
    xUi::eGroup* paramsGroup = nullptr;
    xUi::eRIXEditor* missionTree = nullptr;
    xUi::eRIXEditor* globalTree = nullptr;
    xUi::eRIXEditor* params = nullptr;

protected:
    ~SpawnProgramEditorBar() override;

private:
    // 13046 shows the mission tree's choice again; 13062 rebinds the trees.
    class GAME_LOCAL eSceneRelay : public eEventable {
    public:
        explicit eSceneRelay(SpawnProgramEditorBar* bar);
        void HandleEvent(eEvent& event) override;

    private:
        SpawnProgramEditorBar* bar_;
    };

    GAME_LOCAL void Clear();

    eSoftLink<Game::SpawnProgram> shown_;
    eSceneRelay relay_{this};
};

}  // namespace xSceneControl
