#pragma once
// "Mission start" and "Autolaunch": two terms without parameters. The first
// holds while the scene runs as a game, not while it is edited; the second
// always holds, so a trigger on it fires at its first check. Each shows its
// own text as its summary.
//
//     {is_mission_started}     // the scene's game mode
//     {SC_Autolaunch}          // true
#include "game/game_api.h"
#include "game/triggerssystem/triggerssystem_term.h"

namespace Game::TriggerSystem {

class GAME_API ST_TestTerm : public Term {
public:
    static const eInfo info;

    ST_TestTerm() : Term(&info, false) {}

    // " {is_mission_started}".
    void Store(xHelper::eCompiler& compiler) const override;
    // The keyword's value: whether the current scene runs in game mode;
    // false without a scene.
    static bool Holds();
};

class GAME_API SC_Autolaunch : public Term {
public:
    static const eInfo info;

    SC_Autolaunch() : Term(&info, false) {}

    // " {SC_Autolaunch}".
    void Store(xHelper::eCompiler& compiler) const override;
    // The keyword's value: true.
    static bool Holds() { return true; }
};

}  // namespace Game::TriggerSystem
