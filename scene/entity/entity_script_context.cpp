// The entity a running script works for.
#include "scene/entity/entity.h"
#include "scene/entity/entity_script_values.h"
#include "script/stack.h"

namespace xEntity {

// Walks the running script's contexts from depth 0 through -1, -2 and on, returning the first that
// is an entity, so a notification pushed above it is passed over.
eEntity* ScriptContextEntity()
{
    xScript::eStack* running = xScript::stack;
    if (!running)
        return nullptr;
    xRix::eServer* object = nullptr;
    for (int depth = 0; running->Context(&object, depth); --depth)
        if (auto* entity = dynamic_cast<eEntity*>(object))
            return entity;
    return nullptr;
}

}  // namespace xEntity
