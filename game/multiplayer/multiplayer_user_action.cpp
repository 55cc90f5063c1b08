// The user-action factory's instance and the hand-over to the layer.
#include "game/multiplayer/multiplayer_user_action.h"

#include <exception>

#include "game/multiplayer/internal/multiplayer_action_queue.h"
#include "loombase/quant.h"
#include "scene/scene/scene_quant_control.h"

template <>
Game::UserActionFactory* Game::UserActionFactory::instance = nullptr;

namespace Game {
namespace {

constexpr xDebug::eWhere kRefusedWhere{"Multiplayer/UserAction", 27};

xInternal::UserActionWatcher watcher = nullptr;

}  // namespace

UserAction::~UserAction() = default;

void ApplyUserAction(UserAction& action)
{
    if (watcher)
        watcher(action);
    // Inside a quant the synced generator is in force: the action runs
    // now. Outside one it waits for the next quant, so that whatever it
    // draws comes from the synced sequence on every peer. Without a quant
    // control no quant will come, and nothing synced runs to keep in step.
    if (eQuantImpl::inside || xScene::eQuantControl::SE_Find() == nullptr) {
        ExecuteUserAction(action);
        return;
    }
    Multiplayer::Internal::QueueUserAction(action);
}

bool ExecuteUserAction(UserAction& action)
{
    try {
        action.Execute();
        return true;
    } catch (const std::exception& error) {
        ReportError(kRefusedWhere, string(action.GetClassName()) + ": " + error.what());
        return false;
    }
}

void ReportRefusedUserAction(const char* text) { ReportError(kRefusedWhere, text); }

void xInternal::WatchUserActions(UserActionWatcher watching) { watcher = watching; }

}  // namespace Game
