#pragma once
// The knockback extender: while a unit is thrown back its active flag is
// set, and nothing may replace the unit (a delayed upgrade waits). This
// first slice holds the flag.
#include "game/game_api.h"
#include "scene/entity/entity_extender.h"

namespace Game {

class GAME_API Knockback : public xEntity::eExtender {
public:
    static int FastId();
    int GetFastId() const override { return FastId(); }
    const char* Name() const override { return "knockback"; }
    eResource* NewObject(unsigned long) const override { return new Knockback; }

    // True while the entity has a knockback extender whose flag is set.
    static bool IsActive(const xEntity::eEntity* entity);

    bool active = false;
};

}  // namespace Game
