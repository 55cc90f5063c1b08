#pragma once
// The quest editor ("quest_editor"): a window of 810 x 600 that edits the
// quest selected in the mission editor, one reflection editor for its data
// and one for each of its three conditions and two reactions. It fills its
// editors when shown, when the scene is ready (13062), when an item of the
// scene's editors is renamed (13046) and on a child's notification 265.
// The console's "vhQuestEditor" opens and closes it.
//
//     xSceneControl::QuestEditor editor;
//     editor.Create();                          // the groups, the editors filled
//     Game::Quests::SE_Find()->Select(eTag("q1"));
//     editor.Refresh();                         // q1's data and components
#include <array>

#include "base/event_relay.h"
#include "game/game_api.h"
#include "ui/box.h"

namespace xScript {
class eAtom;
}

namespace xUi {
class eGroup;
class eRIXEditor;
}  // namespace xUi

namespace xSceneControl {

class GAME_API QuestEditor : public xUi::eBox {
public:
    static constexpr int kWidth = 810;
    static constexpr int kHeight = 600;
    // The child's notification that fills the editors again.
    static constexpr int kFill = 265;

    // The editors, in the order they are bound.
    enum Editor : size_t {
        kLaunch,
        kDefeat,
        kVictory,
        kVictoryAction,
        kDefeatAction,
        kParams,
        kEditors,
    };

    explicit QuestEditor(xUi::eDialog* parent = nullptr);
    ~QuestEditor() override;

    // "quest_editor".
    static const char* WindowName() { return "quest_editor"; }
    static xUi::eDialog* Make(xUi::eDialog* parent);
    // "vhQuestEditor": toggles the window.
    static xScript::eAtom* MakeCommand();

    // The groups and editors as laid out, then the editors filled.
    void Create() override;
    // Shown: the editors filled.
    void OnVisible() override;
    // kFill fills the editors; others to the box.
    void OnNotify(xUi::eNotifyInfo& info) override;

    // Binds each editor to the selected quest's part (the "Params" editor
    // to its data), or every editor to nothing without a selected quest.
    void Refresh();

    xUi::eRIXEditor* EditorOf(Editor editor) const { return editors_[editor]; }

private:
    // The scene ready (13062) or an item renamed (13046): filled again once
    // the editors are there.
    void Relayed(eEvent& event);

    std::array<xUi::eRIXEditor*, kEditors> editors_{};
    eEventRelay relay_{{13062, 13046}, [this](eEvent& event) { Relayed(event); }};
};

}  // namespace xSceneControl
