#pragma once
// A player's command on the shared game: built as a local object, handed
// once to ApplyUserAction and carried out by its Execute on every machine
// inside a quant; re-created from its class name through the user-action
// factory and its Load.
//
//     struct OpenFogUserAction : Game::UserAction { ... };
//     static const Game::UserActionRegistrator<OpenFogUserAction> registrator("OpenFogUserAction");
//     OpenFogUserAction action;
//     Game::ApplyUserAction(action);   // inside a quant: executed now; else in the next quant
#include "base/string.h"
#include "game/game_api.h"
#include "game/stdlib/stdlib_report.h"
#include "game/utility/utility_object_factory.h"
#include "game/utility/utility_sdl_serialized.h"

namespace Game {

class GAME_API UserAction : public Utility::ISDLSerialized {
public:
    ~UserAction() override;
    // Carries the action out on the local game.
    virtual void Execute() = 0;
    // The class name without namespace.
    virtual const char* GetClassName() const = 0;
};

using UserActionFactory = Utility::ObjectFactory<UserAction, string>;

// Hands the action over and keeps no reference: inside a quant (or with no
// quant control to run one) it is executed at once; otherwise its record
// (class name and Store) is kept and the next quant rebuilds and executes
// it, after those issued before it.
GAME_API void ApplyUserAction(UserAction& action);

// Executes the action. An exception it throws (a refused amount, say)
// ends it there and is reported ("Multiplayer/UserAction": the class name,
// ": " and the exception's text), the same on every machine; false then.
GAME_API bool ExecuteUserAction(UserAction& action);

GAME_API void ReportRefusedUserAction(const char* text);

namespace xInternal {
// The test seam: the watcher (null: none) sees each action handed to
// ApplyUserAction before it runs or waits.
using UserActionWatcher = void (*)(const UserAction& action);
GAME_API void WatchUserActions(UserActionWatcher watcher);
}  // namespace xInternal

// Registers T by its default constructor under the name while it lives; a
// refused registration is reported, never thrown.
template <class T>
class UserActionRegistrator {
public:
    explicit UserActionRegistrator(const char* name) : name_(name)
    {
        try {
            UserActionFactory::RegisterClass<T>(name_, new Utility::TrivialConstructorObjectCreator<T, UserAction>(name_));
            registered_ = true;
        } catch (const UserActionFactory::EDublicateError& error) {
            ReportRefusedUserAction(error.what());
        }
    }
    ~UserActionRegistrator()
    {
        if (registered_)
            UserActionFactory::UnregisterClass(name_);
    }
    UserActionRegistrator(const UserActionRegistrator&) = delete;
    UserActionRegistrator& operator=(const UserActionRegistrator&) = delete;

private:
    string name_;
    bool registered_ = false;
};

}  // namespace Game

// The user-action factory's one instance pointer (multiplayer_user_action.cpp).
template <>
GAME_API Game::UserActionFactory* Game::UserActionFactory::instance;
