#pragma once
// "Change player gold" (also "player.change_gold"): gives money to a
// kingdom or takes it away when the trigger runs. It compiles to
// {SC_Change_pl_gold  "<kingdom>" <gold>} and sums itself up as
// "K: <kingdom>; G: <gold>".
//
//     auto* command = xHelper::eScriptCommand::IR_Create("Change player gold");
//     xRix::xService::Set(command, "properties/Gold", value, &typeid(int));
#include <cstdint>

#include "base/event.h"
#include "game/game_api.h"
#include "game/triggerssystem/triggerssystem_command.h"
#include "game/triggerssystem/triggerssystem_steps.h"

namespace Game {
class Kingdom;
}

namespace Game::TriggerSystem {

// The data of event 7000187: the kingdom and the change that was asked for
// (not the one applied after the clamp).
struct GAME_API GoldChangedByMission : eEventData {
    GoldChangedByMission(Kingdom* kingdom, int32_t gold) : kingdom(kingdom), gold(gold) {}
    Kingdom* kingdom;
    int32_t gold;
};

class GAME_API SC_ChangePlayerGold : public Command {
public:
    using EditorHelper = CommandEditorHelper;
    static constexpr uint32_t kGoldChanged = 7000187;
    static const eInfo info;

    // Takes part in the check event.
    SC_ChangePlayerGold();

    const eInfo* IR_Info() const override { return &info; }
    const char* IR_Id() const override;
    // "Kingdom", one of the kingdoms; "Gold", typed in.
    void HandleProperties() override;
    void StoreCall(xHelper::eCompiler& compiler) const override;
    void Summary(string& text, const xRix::eValueInfo& info) const override;
    // The "kingditions" line when no kingdom has the name.
    void Check() override;

    // The keyword's action: the kingdom's money moved by the gold, kept
    // between 0 and the largest float, then 7000187; a console line and
    // nothing else for an unknown kingdom. It never waits: its keyword is
    // a settled one.
    static void ChangeGold(const KingdomName& kingdom, const int& gold);

    string kingdom;
    int32_t gold = 0;
};

// The same command under its second name.
class GAME_API SC_ChangePlayerGold2 : public SC_ChangePlayerGold {
public:
    static const eInfo info;
    const eInfo* IR_Info() const override { return &info; }
    const char* IR_Id() const override;
};

}  // namespace Game::TriggerSystem
