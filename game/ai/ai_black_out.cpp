// The black-out property's record and shared default.
#include "game/ai/ai_black_out.h"

#include "scene/entity/entity.h"

namespace Game {

// Builds the property's record on first use and finds an entity's own black-out, falling back to
// one static instance whose address tells callers that the entity has none.
const BlackOut::eIR_Info& BlackOut::Info()
{
    static const eIR_Info info("black_out", []() -> xEntity::eProperty* { return new BlackOut; });
    return info;
}

const BlackOut::eIR_Info& BlackOut::E_StaticInfo() const { return Info(); }

const BlackOut& BlackOut::Default()
{
    static const BlackOut fallback;
    return fallback;
}

const BlackOut& GetBlackOut(const xEntity::eEntity* entity)
{
    const xEntity::eProperties* properties = entity ? entity->Properties() : nullptr;
    // A null entity, missing properties or a property of another type all lead to the default.
    const auto* own = properties ? dynamic_cast<const BlackOut*>(properties->E_Get(BlackOut::Info().id)) : nullptr;
    return own ? *own : BlackOut::Default();
}

}  // namespace Game
