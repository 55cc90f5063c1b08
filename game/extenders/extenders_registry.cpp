// The game's entity extenders by their registration names, in one ordered
// table, and their console variables. Names are lower case but
// "SoftDeleter", which the engine's creation finds without regard to case.
#include "game/extenders/extenders_registry.h"

#include <vector>

#include "base/set.h"
#include "game/ai/ai_safety_emitter.h"
#include "game/animation/animation_fsm.h"
#include "game/death/death_building_death.h"
#include "game/entitytrading/entitytrading_entity_seller.h"
#include "game/death/death_unit_death.h"
#include "game/extenders/extenders_delayed_unit_upgrade.h"
#include "game/extenders/extenders_health.h"
#include "game/extenders/extenders_home.h"
#include "game/extenders/extenders_jailer.h"
#include "game/extenders/extenders_level.h"
#include "game/extenders/extenders_mana.h"
#include "game/extenders/extenders_name.h"
#include "game/extenders/extenders_temporary_action_holder.h"
#include "game/extenders/extenders_visial_state_manager.h"
#include "game/units/units_entity_classes.h"
#include "game/utility/utility_soft_deleter.h"
#include "scene/entity/entity_extender_registry.h"

namespace Game {
namespace {

template <class T>
xEntity::eExtender* Make()
{
    return new T;
}

struct Row {
    const char* name;
    xEntity::eFactoryEntry::eFunction make;
};

constexpr Row kExtenders[] = {
    {"SoftDeleter", &Make<SoftDeleter>},
    {"health", &Make<Health>},
    {"mana", &Make<Mana>},
    {"level", &Make<Level>},
    {"fsm.animationsfsm", &Make<Animation::AnimationsFSM>},
    {"ideath.unitdeath", &Make<UnitDeath>},
    {"ideath.buildingdeath", &Make<BuildingDeath>},
    {"visialstatemanager", &Make<VisialStateManager>},
    {"home", &Make<Home>},
    {"jailer", &Make<Jailer>},
    {"delayed_unit_upgrade", &Make<DelayedUnitUpgrade>},
    {"temporary_action_holder", &Make<TemporaryActionHolder>},
    {"name", &Make<NameExtender>},
    {"entityclasses", &Make<EntityClasses>}, {"safety_emitter", &Make<SafetyEmitter>},
    {"entity_seller", &Make<Trading::EntitySeller>},
};

}  // namespace

void RegisterExtenders()
{
    // Made on the first call, in table order; they leave the lists at exit.
    static const std::vector<xEntity::eFactoryEntry> entries = [] {
        std::vector<xEntity::eFactoryEntry> made;
        // Never moved once made: each entry is linked into the list.
        made.reserve(std::size(kExtenders));
        for (const Row& row : kExtenders)
            made.emplace_back(row.name, row.make);
        return made;
    }();
    static const xSet::eSet<float> settings[] = {
        {"vhHealth_MinPercent", xSet::eOver(), Health::minPercent},
        {"vhMana_MinPercent", xSet::eOver(), Mana::minPercent},
        {"vhUnitDeath_ResurrectMana", xSet::eOver(), UnitDeath::resurrectMana},
        {"vhUnitDeath_ResurrectHealth", xSet::eOver(), UnitDeath::resurrectHealth},
        {"vhDefaultUpgradedUnitTreasures", xSet::eOver(), DelayedUnitUpgrade::defaultTreasures},
    };
    static const xSet::eSet<string> texts[] = {
        {"vhMagicTowerFx", xSet::eOver(), TemporaryActionHolder::magicTowerFx},
    };
}

}  // namespace Game
