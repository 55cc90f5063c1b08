#pragma once
// The RPG module of an entity: the parameters its level and perks give it.
// This first slice holds the maxima of health and mana that the health and
// mana extenders read through EffectorParamsAccess.
#include "game/game_api.h"
#include "scene/entity/entity_extender.h"

namespace Game {

class GAME_API EffectorParamsAccess {
public:
    virtual ~EffectorParamsAccess();
    virtual float MaxHealth() const = 0;
    virtual float MaxMana() const = 0;
};

class GAME_API RPGModule : public xEntity::eExtender, public EffectorParamsAccess {
public:
    static int FastId();
    int GetFastId() const override { return FastId(); }
    const char* Name() const override { return "rpg_module"; }
    eResource* NewObject(unsigned long) const override { return new RPGModule; }

    float MaxHealth() const override { return maxHealth; }
    float MaxMana() const override { return maxMana; }

    // The entity's RPG module, or null.
    static RPGModule* Get(const xEntity::eEntity* entity);

    float maxHealth = 100.0f;
    float maxMana = 100.0f;
};

}  // namespace Game
