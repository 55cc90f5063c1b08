#pragma once
// The two halves of a user-action record below the public record calls:
// the Store of an action into a stream, and the load of a block through a
// creator the caller found already. The queue keeps its records' blocks
// back to back in one stream and looks each class up once per quant.
#include <cstddef>
#include <memory>

#include "base/string.h"
#include "game/multiplayer/multiplayer_user_action.h"

namespace xIo {
class eStream;
}

namespace Game::Internal {

using UserActionCreator = Utility::BaseObjectCreator<UserAction>;

// Writes what the action's Store writes at the stream's position.
void StoreUserAction(const UserAction& action, xIo::eStream& stream);
// The creator of the class, or null after the report of an unknown name
// ("Multiplayer/UserAction").
const UserActionCreator* FindUserActionCreator(const string& className);
// A new action of the creator's class loaded from the block; null when the
// block does not load, which is reported under the class name. The block
// is read in place and must stay as it is meanwhile.
std::unique_ptr<UserAction> LoadUserAction(const UserActionCreator& creator, const string& className,
                                           const char* block, size_t length);

}  // namespace Game::Internal
