// The user-action factory's instance and the null layer's hand-over.
#include "game/kingdoms/kingdoms_user_action.h"

template <>
Game::UserActionFactory* Game::UserActionFactory::instance = nullptr;

namespace Game {
namespace {

constexpr xDebug::eWhere kRefusedWhere{"Multiplayer/UserAction", 27};

}  // namespace

UserAction::~UserAction() = default;

void ApplyUserAction(UserAction& action) { action.Execute(); }

void ReportRefusedUserAction(const char* text) { ReportError(kRefusedWhere, text); }

}  // namespace Game
