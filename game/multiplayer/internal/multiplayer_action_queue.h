#pragma once
// The actions handed over outside a quant, kept as records until the next
// quant applies them in the order they were issued.
#include <cstddef>

#include "game/multiplayer/multiplayer_user_action_record.h"

namespace Game::Multiplayer::Internal {

void QueueUserAction(UserActionRecord record);
// Rebuilds and executes every queued action in issue order, then forgets
// them; those that do not rebuild are reported and skipped, those issued
// in a scene that is no longer the current one are dropped.
void ApplyQueuedUserActions();
// Forgets the queued actions unexecuted (the session's work ended).
void DropQueuedUserActions();
size_t QueuedUserActionCount();

}  // namespace Game::Multiplayer::Internal
