#pragma once
// The two trading editor windows. The global editor ("trading editor")
// edits the global trading settings: opened, it shows them (type Global);
// Ok saves them to the global file, and either button gives the shops back
// their type and, in a mission, the mission's own changes. The mission
// editor ("mission trading editor") edits the mission's changes (type
// Mission): Ok keeps them, Cancel gives back what the mission had, Reset
// default drops every change of the mission. The console commands
// "vhTradingEditor" and "vhMissionTradingEditor" open or close them.
//
//     xUi::WindowToggle(Game::Trading::MissionTradingEditor::kWindow);
#include <cstdint>

#include "game/entitytrading/entitytrading_trading_editor.h"
#include "game/game_api.h"
#include "io/buffer_stream.h"

namespace xScript {
class eAtom;
}

namespace Game::Trading {

// What both windows keep while open: the shops' mission block and type as
// they were when the window was set up.
class GAME_API TradingSnapshotEditor : public TradingEditor {
public:
    using TradingEditor::TradingEditor;

    int32_t savedType = 0;

protected:
    // The mission block and the type taken.
    void Take();
    // The mission block read back into the shops.
    void Restore();
    // The global settings read again.
    void ReloadGlobal();

    bool taken = false;

private:
    xIo::eMemoryStream snapshot_{256, 256};
};

class GAME_API GlobalTradingEditor : public TradingSnapshotEditor {
public:
    static constexpr const char* kWindow = "trading editor";

    explicit GlobalTradingEditor(xUi::eDialog* parent = nullptr);
    // Closed without Ok or Cancel (by its command): as Cancel, so the
    // mission keeps its type and changes.
    ~GlobalTradingEditor() override;
    static xUi::eDialog* Make(xUi::eDialog* parent);

    // The first time: the mission's state taken, type Global, the global
    // settings read with every selling building type's shop and no invalid
    // one; then the editor's set-up.
    void Setup() override;
    // kOk saves the global settings, kCancel drops the edits; either gives
    // back the type and the mission's changes and ends the box.
    void OnNotify(xUi::eNotifyInfo& info) override;

private:
    // The global settings dropped, the type and the mission's changes given
    // back.
    GAME_LOCAL void Cancel();
};

class GAME_API MissionTradingEditor : public TradingSnapshotEditor {
public:
    static constexpr const char* kWindow = "mission trading editor";
    // The buttons' codes.
    enum : int { kMissionCancel = 2, kReset = 16, kMissionOk = 32 };
    static constexpr const char* kResetLine = "Mission trading setting reseted to default value";

    explicit MissionTradingEditor(xUi::eDialog* parent = nullptr);
    static xUi::eDialog* Make(xUi::eDialog* parent);

    // The first time: the mission's state taken, type Mission; then the
    // editor's set-up.
    void Setup() override;
    void OnNotify(xUi::eNotifyInfo& info) override;

protected:
    // "Cancel", "Ok" and "Reset default" along the bottom right.
    void AddButtons() override;
};

// The commands toggling the windows.
GAME_API xScript::eAtom* MakeTradingEditorCommand();
GAME_API xScript::eAtom* MakeMissionTradingEditorCommand();
// The windows and their commands registered.
GAME_API void RegisterTradingEditors();

}  // namespace Game::Trading
