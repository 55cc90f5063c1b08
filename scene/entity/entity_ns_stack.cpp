// The alive list of script notifications.
#include "scene/entity/entity_ns_stack.h"

#include <algorithm>

namespace xEntity {

eNotifyScriptStack::~eNotifyScriptStack() = default;

void eNotifyScriptStack::Remove(eNotifyScript* notify)
{
    // Mostly the newest goes: searched from the back.
    const auto found = std::find(alive_.rbegin(), alive_.rend(), notify);
    if (found != alive_.rend())
        alive_.erase(std::next(found).base());
}

}  // namespace xEntity
