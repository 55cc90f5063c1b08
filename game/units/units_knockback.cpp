// The knockback extender's fast id and flag.
#include "game/units/units_knockback.h"

#include "game/extenders/extenders_extender.h"

namespace Game {

int Knockback::FastId()
{
    static const int id = xEntity::NextFastId();
    return id;
}

bool Knockback::IsActive(const xEntity::eEntity* entity)
{
    const Knockback* knockback = Extender<Knockback>(entity);
    return knockback && knockback->active;
}

}  // namespace Game
