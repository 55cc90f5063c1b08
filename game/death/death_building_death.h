#pragma once
// The death of a building ("ideath.buildingdeath"): a removal (78) brings
// its health to zero and, while it stands, kills it (79 {none, 100}).
#include "game/death/death_death.h"
#include "game/extenders/extenders_extender.h"
#include "game/game_api.h"

namespace Game {

class GAME_API BuildingDeath : public Death {
public:
    const char* Subname() const override { return "buildingdeath"; }
    const char* FullName() const override;
    void OnNotify(xEntity::eNotify& notify) override;
    eResource* NewObject(unsigned long) const override { return new BuildingDeath; }
};

// The entity's death when it is a building's; null for another death or
// none (every death shares one fast id: the kind is asked).
template <>
GAME_API BuildingDeath* Extender<BuildingDeath>(const xEntity::eEntity* entity);

}  // namespace Game
