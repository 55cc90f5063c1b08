// The out-of-line destructors that anchor the tree's interfaces.
#include "game/gamestates/gamestates_state_tree_item.h"

namespace GameStates {

IStateTreeItem::~IStateTreeItem() = default;

EventSubscription::~EventSubscription() = default;

}  // namespace GameStates
