// The game's entity extenders by their registration names, in one ordered
// table: each entry adds its class to the engine's creator list as static
// initialisation of this file runs, in the order written here. Names are
// lower case but "SoftDeleter", which the engine's creation finds without
// regard to case.
#include "game/animation/animation_fsm.h"
#include "game/death/death_building_death.h"
#include "game/death/death_unit_death.h"
#include "game/extenders/extenders_health.h"
#include "game/extenders/extenders_level.h"
#include "game/extenders/extenders_mana.h"
#include "game/utility/utility_soft_deleter.h"
#include "scene/entity/entity_extender_registry.h"

namespace Game {
namespace {

template <class T>
xEntity::eExtender* Make()
{
    return new T;
}

const xEntity::eFactoryEntry kExtenders[] = {
    {"SoftDeleter", &Make<SoftDeleter>},
    {"health", &Make<Health>},
    {"mana", &Make<Mana>},
    {"level", &Make<Level>},
    {"fsm.animationsfsm", &Make<Animation::AnimationsFSM>},
    {"ideath.unitdeath", &Make<UnitDeath>},
    {"ideath.buildingdeath", &Make<BuildingDeath>},
};

}  // namespace
}  // namespace Game
