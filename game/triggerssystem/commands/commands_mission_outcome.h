#pragma once
// "Win mission" and "Lose mission": the end of the mission for the local
// player. Each names kingdoms in "Kingdoms" (several of the scene's kingdom
// names, between blanks), compiles to {Win_Mission  "<kingdoms>"} or
// {Lose_mission  "<kingdoms>"} and sums itself up as "K: <kingdoms>".
// Win declares the listed kingdoms winners (7000091) and every other human
// kingdom loser (7000092); Lose declares the listed ones losers. The local
// player learns the outcome through the after-match user action, 0 won,
// 1 lost.
//
//     auto* command = xHelper::eScriptCommand::IR_Create("Win mission");
//     {Win_Mission  "north"}     // the north wins; a human south loses
#include "game/diplomacy/diplomacy_kingdoms.h"
#include "game/game_api.h"
#include "game/triggerssystem/triggerssystem_command.h"
#include "game/triggerssystem/triggerssystem_params.h"

namespace Game::TriggerSystem {

// What both commands share: the kingdoms and how they are shown.
class GAME_API MissionOutcomeCommand : public Command {
public:
    // "Kingdoms", several of the kingdoms' names.
    void HandleProperties() override;
    // "K: " and the kingdoms.
    void Summary(string& text, const xRix::eValueInfo& info) const override;

    RIXTemplatedSetParam<ParamNameGenerated_Kingdomsname, &GetKingdoms> kingdoms;

protected:
    // The keyword literal, the kingdoms quoted after one more blank, "}".
    void Call(xHelper::eCompiler& compiler, const char* literal) const;
};

class GAME_API SC_WinMission : public MissionOutcomeCommand {
public:
    static const eInfo info;

    const eInfo* IR_Info() const override { return &info; }
    const char* IR_Id() const override { return info.key; }
    void StoreCall(xHelper::eCompiler& compiler) const override { Call(compiler, "{Win_Mission "); }

    // The keyword's action: the campaign graph dumped into
    // "1_Win_Mission.md" on every run; with no kingdom listed the player
    // wins. Otherwise each listed name is a winner (7000091, not human),
    // the player wins when the local kingdom is listed, and every human
    // kingdom not listed loses (7000092, human), the local one with the
    // player's loss.
    static void Win(const string& kingdoms);
};

class GAME_API SC_LoseMission : public MissionOutcomeCommand {
public:
    static const eInfo info;

    const eInfo* IR_Info() const override { return &info; }
    const char* IR_Id() const override { return info.key; }
    void StoreCall(xHelper::eCompiler& compiler) const override { Call(compiler, "{Lose_mission "); }

    // The keyword's action: with no kingdom listed the player loses;
    // otherwise each listed name is a loser (7000092, not human) and the
    // player loses when the local kingdom is listed.
    static void Lose(const string& kingdoms);
};

}  // namespace Game::TriggerSystem
