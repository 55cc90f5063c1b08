#pragma once
// The kingdoms editor ("kingdomsEditor editor"): the scene's kingdoms as a
// list of records (name and human-player flag) in a reflection tree. OK
// makes the kingdoms match the list: kingdoms missing from it go, new
// names become new kingdoms, the human-player flags are copied. Cancel
// drops the edits. The console's "vhKingdomsEditor" opens and closes it.
//
//     Game::Trading::KingdomsEditor editor;     // no window needed
//     editor.Fill();                            // the scene's kingdoms
//     editor.records.Item_Get("west");          // a new kingdom on OK
//     editor.Apply();
#include "base/debug.h"
#include "game/diplomacy/diplomacy_kingdom_records.h"
#include "game/game_api.h"
#include "ui/box.h"

namespace xScript {
class eAtom;
}

namespace xUi {
class eGroup;
class eRIXEditor;
}  // namespace xUi

namespace Game::Trading {

class GAME_API KingdomsEditor : public xUi::eBox {
public:
    // The notify codes of OK and Cancel.
    static constexpr int kApply = 260;
    static constexpr int kCancel = 261;
    static constexpr int kWidth = 320;
    static constexpr int kHeight = 640;
    static constexpr xDebug::eWhere kWhere{"Game/Trading/KingdomsEditor", 0};

    explicit KingdomsEditor(xUi::eDialog* parent = nullptr);
    ~KingdomsEditor() override;
    // "kingdomsEditor editor".
    static constexpr const char* kStateName = "kingdomsEditor editor";
    const char* StateName() const override { return kStateName; }
    static xUi::eDialog* Make(xUi::eDialog* parent);
    // "vhKingdomsEditor": toggles the window.
    static xScript::eAtom* MakeCommand();

    // The records of the scene's kingdoms; the group " Kingdoms manager "
    // with its tree, OK and Cancel; the tree bound to the records.
    void Create() override;
    // Shown: the tree bound the first time, refreshed later.
    void OnVisible() override;
    // kApply applies the list, kCancel empties it, each then ending the box;
    // others to the box.
    void OnNotify(xUi::eNotifyInfo& info) override;

    // One record per kingdom of the scene, in list order.
    void Fill();
    // Makes the scene's kingdoms match the records. A list with a name
    // twice or more than 16 names changes nothing and is reported once.
    void Apply();
    // The code the box ended with; 0 while it has not.
    int EndCode() const { return endCode_; }

    Kingdoms_RIXVector records;
    xUi::eGroup* group = nullptr;
    xUi::eRIXEditor* tree = nullptr;

private:
    GAME_LOCAL void End(int code);

    int endCode_ = 0;
};

}  // namespace Game::Trading
