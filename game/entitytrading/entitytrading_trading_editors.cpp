// The global and the mission trading editors, their windows and commands.
#include "game/entitytrading/entitytrading_trading_editors.h"

#include "base/console.h"
#include "game/buildings/buildings_upgrades_limitations.h"
#include "game/entitytrading/entitytrading_shops_global.h"
#include "game/entitytrading/entitytrading_shops_scene.h"
#include "game/inventoryitems/internal/inventoryitems_editor_window.h"
#include "io/sdl_iterator.h"
#include "io/sdl_reader.h"
#include "io/sdl_writer.h"
#include "loombase/console_script.h"
#include "script/base.h"
#include "ui/controls.h"
#include "ui/pages.h"
#include "ui/rix_editor.h"

namespace Game::Trading {

// Lets the shops be edited in place and put back afterwards. Take keeps the mission's changes as
// text together with the shops' type; ReloadGlobal loads the global settings again, and Restore
// lays the kept changes over them. The global editor works on the global settings alone and brings
// the mission's changes back when it ends, while the mission editor edits with them in place. Take
// must therefore run before the type or the contents change.
void TradingSnapshotEditor::Take()
{
    taken = true;
    savedType = shops->type;
    snapshot_.Reset();
    snapshot_.Trunc();
    xIo::xSdl::eWriter writer(&snapshot_);
    shops->StoreMission(writer);
}

void TradingSnapshotEditor::Restore()
{
    xIo::eBufferStream text(snapshot_.Buffer(), static_cast<unsigned long>(snapshot_.Size()));
    xIo::xSdl::eReader reader(&text);
    // Nothing is cleared here: each item is applied to what the shops hold now, so a cancel
    // reloads the global settings first.
    for (auto item = reader.begin(); item != reader.end(); ++item)
        shops->LoadMissionItem(item);
}

void TradingSnapshotEditor::ReloadGlobal()
{
    // The views let go before the load, since they point at shops it may replace.
    Forget();
    LoadGlobalTradingSettings(*shops, Shops::kGlobalPath);
}

GlobalTradingEditor::GlobalTradingEditor(xUi::eDialog* parent) : TradingSnapshotEditor("  Global trading ", parent) {}

GlobalTradingEditor::~GlobalTradingEditor()
{
    // Only while the scene that was edited is still there.
    if (EndCode() == 0 && taken && shops && Shops::SE_Find() == shops)
        Cancel();
}

void GlobalTradingEditor::Cancel()
{
    ReloadGlobal();
    // The type is put back before IsMission is asked, so the answer concerns the shops as they
    // were before editing.
    shops->type = savedType;
    if (shops->IsMission())
        Restore();
}

xUi::eDialog* GlobalTradingEditor::Make(xUi::eDialog* parent) { return MakeEditorWindow<GlobalTradingEditor>(parent); }

void GlobalTradingEditor::Setup()
{
    // Setup runs again on later events and showings. Only a tree with nothing bound gets this far;
    // a second Take would replace the snapshot with the edited state.
    if (shopsEditor && !shopsEditor->Server() && (shops = Shops::SE_Find()) != nullptr) {
        Take();
        // No edit is marked a mission's change.
        shops->type = Shops::kGlobal;
        // This drops the mission's changes from the shops, which is why Take comes first; what is
        // edited and later saved is the global settings alone.
        ReloadGlobal();
        shops->AddMissingShops();
        shops->RemoveInvalidShops();
    }
    TradingEditor::Setup();
}

void GlobalTradingEditor::OnNotify(xUi::eNotifyInfo& info)
{
    if (info.code != kOk && info.code != kCancel) {
        TradingEditor::OnNotify(info);
        return;
    }
    // Without a scene's shops the buttons only end the box.
    if (!shops) {
        End(info.code);
        return;
    }
    if (info.code == kOk) {
        // Saving comes before Restore, or the mission's changes would be written into the global
        // settings.
        SaveGlobalTradingSettings(*shops, Shops::kGlobalPath);
        shops->type = savedType;
        // The mission's own changes again, over the global settings.
        if (shops->IsMission())
            Restore();
    } else {
        Cancel();
    }
    // Both branches may have changed the shops, so the tree and the views are bound again before
    // the box is hidden.
    Rebind();
    End(info.code);
}

MissionTradingEditor::MissionTradingEditor(xUi::eDialog* parent) : TradingSnapshotEditor("  Mission trading ", parent)
{
}

xUi::eDialog* MissionTradingEditor::Make(xUi::eDialog* parent) { return MakeEditorWindow<MissionTradingEditor>(parent); }

void MissionTradingEditor::Setup()
{
    if (shopsEditor && !shopsEditor->Server() && (shops = Shops::SE_Find()) != nullptr) {
        Take();
        // Every edit is marked a mission's change from here on.
        shops->type = Shops::kMission;
    }
    TradingEditor::Setup();
}

void MissionTradingEditor::AddButtons()
{
    // Buttons are placed from the right edge leftwards, 5 pixels apart, so "Reset default" is
    // rightmost and "Cancel" leftmost. At a width of 320 the first one ends at 310.
    int right = Width() - 10;
    const int bottom = Height() - 10 - StatusBarHeight();
    for (const auto& [text, code] : {std::pair{"Reset default", int(kReset)}, std::pair{"Ok", int(kMissionOk)},
                                     std::pair{"Cancel", int(kMissionCancel)}}) {
        xUi::eButton* button = xUi::TextButton(this, text, 0, 0);
        button->Create();
        button->Location(right - button->Width(), bottom - button->Height());
        right = button->Left() - 5;
        Notify(button, this, code, xUi::eDialog::kClicked);
    }
}

void MissionTradingEditor::OnNotify(xUi::eNotifyInfo& info)
{
    if (info.code != kMissionCancel && info.code != kReset && info.code != kMissionOk) {
        TradingEditor::OnNotify(info);
        return;
    }
    if (!shops) {
        End(info.code);
        return;
    }
    switch (info.code) {
    case kMissionCancel:
        // The global settings go in first and the snapshot over them, which discards the edits
        // made since Take. The saved type returns only after both loads.
        ReloadGlobal();
        Restore();
        shops->type = savedType;
        Rebind();
        break;
    case kReset:
        xConsole::eWriter(0) << kResetLine << xConsole::endl;
        ReloadGlobal();
        shops->type = Shops::kGlobal;
        if (UpgradesLimitations* limits = UpgradesLimitations::Find())
            limits->Clear();
        // The tree is still bound, so this takes no new snapshot and leaves the type kGlobal; it
        // only binds the reloaded shops and shows the choice again.
        Setup();
        break;
    default:
        // The edits are already in the shops, so accepting them only marks the type; nothing is
        // written to a file here.
        shops->type = Shops::kMission;
        break;
    }
    End(info.code);
}

xScript::eAtom* MakeTradingEditorCommand() { return MakeToggleWindowCommand(GlobalTradingEditor::kWindow); }

xScript::eAtom* MakeMissionTradingEditorCommand() { return MakeToggleWindowCommand(MissionTradingEditor::kWindow); }

void RegisterTradingEditors()
{
    // The static's initialiser runs once, so calling this function again does not register the
    // commands twice; the two page entries below are static for the same reason.
    static const bool commands = [] {
        xConsole::StaticBase().AtomRegister("vhTradingEditor", &MakeTradingEditorCommand);
        xConsole::StaticBase().AtomRegister("vhMissionTradingEditor", &MakeMissionTradingEditorCommand);
        return true;
    }();
    (void)commands;
    static const xUi::ePageEntry global(GlobalTradingEditor::kWindow, &GlobalTradingEditor::Make,
                                        GlobalTradingEditor::kWindow);
    static const xUi::ePageEntry mission(MissionTradingEditor::kWindow, &MissionTradingEditor::Make,
                                         MissionTradingEditor::kWindow);
}

}  // namespace Game::Trading
