// The queue of user actions issued between quants.
#include "game/multiplayer/internal/multiplayer_action_queue.h"

#include <utility>
#include <vector>

namespace Game::Multiplayer::Internal {
namespace {

std::vector<UserActionRecord> queued;

}  // namespace

void QueueUserAction(UserActionRecord record) { queued.push_back(std::move(record)); }

void ApplyQueuedUserActions()
{
    // An action executed here that hands over another one executes that at
    // once (it is inside the quant); the list taken first stays as it was.
    std::vector<UserActionRecord> taken;
    taken.swap(queued);
    for (const UserActionRecord& record : taken)
        ExecuteUserActionRecord(record);
}

void DropQueuedUserActions() { queued.clear(); }

size_t QueuedUserActionCount() { return queued.size(); }

}  // namespace Game::Multiplayer::Internal
