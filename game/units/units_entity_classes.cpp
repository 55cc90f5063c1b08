// The entity-classes extender's tests.
#include "game/units/units_entity_classes.h"

#include <algorithm>

#include "game/extenders/extenders_extender.h"

namespace Game {

int EntityClasses::FastId()
{
    static const int id = xEntity::NextFastId();
    return id;
}

bool EntityClasses::Has(const xEntity::eEntity* entity, const eTag& name)
{
    const EntityClasses* classes = Extender<EntityClasses>(entity);
    return classes && std::find(classes->classes.begin(), classes->classes.end(), name) != classes->classes.end();
}

bool EntityClasses::IsHero(const xEntity::eEntity* entity)
{
    static const eTag hero("hero");
    return Has(entity, hero);
}

}  // namespace Game
