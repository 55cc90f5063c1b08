#pragma once
// The entity-classes extender: the classes an entity belongs to ("hero",
// ...), as tags. This first slice holds the class list and its tests.
#include <vector>

#include "game/game_api.h"
#include "loombase/tag.h"
#include "scene/entity/entity_extender.h"

namespace Game {

class GAME_API EntityClasses : public xEntity::eExtender {
public:
    static int FastId();
    int GetFastId() const override { return FastId(); }
    const char* Name() const override { return "entity_classes"; }
    eResource* NewObject(unsigned long) const override { return new EntityClasses; }

    // Whether the entity has the class; false without the extender.
    static bool Has(const xEntity::eEntity* entity, const eTag& name);
    static bool IsHero(const xEntity::eEntity* entity);

    std::vector<eTag> classes;
};

}  // namespace Game
