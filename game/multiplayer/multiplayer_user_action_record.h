#pragma once
// A user action as the multiplayer layer keeps and carries it: its class
// name and the block its Store writes. Rebuilding goes through the
// user-action factory and the class's Load; a record that names no
// registered class, or whose block does not load, is reported and never
// executed, on every peer alike.
//
//     const Game::UserActionRecord record = Game::RecordUserAction(action);
//     ...
//     Game::ExecuteUserActionRecord(record);   // false: refused and reported
//     Game::RebuildUserAction(record);         // the action, not executed; or null
#include <memory>
#include <string>

#include "base/string.h"
#include "game/game_api.h"

namespace Game {

class UserAction;

struct UserActionRecord {
    // The class name the factory knows the action by.
    string className;
    // The action's fields as its Store wrote them.
    std::string block;
};

// The record of the action: GetClassName and what Store writes.
GAME_API UserActionRecord RecordUserAction(const UserAction& action);
// The action the record describes, loaded from its block; null when the
// class is unknown or the block does not load, which is reported
// ("Multiplayer/UserAction").
GAME_API std::unique_ptr<UserAction> RebuildUserAction(const UserActionRecord& record);
// Rebuilds the action and executes it; true when it ran to its end. A
// record that does not rebuild is reported and nothing is executed; an
// exception the action throws is reported (ExecuteUserAction).
GAME_API bool ExecuteUserActionRecord(const UserActionRecord& record);

}  // namespace Game
