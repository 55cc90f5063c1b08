#pragma once
// The actions handed over outside a quant, kept as records (class name and
// what Store writes) until the next quant applies them in the order they
// were issued.
#include <cstddef>

namespace Game {
class UserAction;
}

namespace Game::Multiplayer::Internal {

// Keeps the action's record; the action itself is not referred to again.
void QueueUserAction(const UserAction& action);
// Rebuilds and executes every queued action in issue order, then forgets
// them; those that do not rebuild are reported and skipped, those issued
// in a scene that is no longer the current one are dropped.
void ApplyQueuedUserActions();
// Forgets the queued actions unexecuted (the session's work ended).
void DropQueuedUserActions();
size_t QueuedUserActionCount();

}  // namespace Game::Multiplayer::Internal
