// The creator-list entries of the test extenders and of the first slices
// whose registration comes with their own subsystems.
#include "../ai/recording_mover.h"
#include "../ai/steer_mover.h"
#include "../buildings/building_support.h"
#include "../units/castle_victim.h"
#include "game/ai/ai_attacker.h"
#include "game/ai/ai_mover.h"
#include "game/buildings/buildings_building.h"
#include "game/buildings/buildings_building_section.h"
#include "game/diplomacy/diplomacy_entity_nationality.h"
#include "game/diplomacy/diplomacy_flag_holders.h"
#include "game/diplomacy/diplomacy_fog_visor.h"
#include "game/inventoryitems/inventoryitems_inventory.h"
#include "game/magic/magic_rpg_module.h"
#include "game/units/units_entity_classes.h"
#include "game/units/units_items_attachment.h"
#include "game/units/units_knockback.h"
#include "game/units/units_unit.h"
#include "action_probe.h"
#include "notice_probe.h"
#include "rpg_rows.h"
#include "scene/entity/entity_extender_registry.h"
#include "totals_probe.h"

namespace {

template <class T>
xEntity::eExtender* Make()
{
    return new T;
}

// A mover that stands where it is, as a tower's does: being stopped is
// nothing to report.
class StandingMover : public Game::AI::eIMover {
public:
    eResource* NewObject(unsigned long) const override { return new StandingMover; }
    void IdleAgainStopMoving() override {}
};

// The buildings of most tests stand complete: they carry no health that
// would tell a spawn so.
xEntity::eExtender* MakeBuilt()
{
    auto* building = new Game::Building;
    building->in_build = false;
    return building;
}

const xEntity::eFactoryEntry testExtenders[] = {
    {"notice_probe", &Make<NoticeProbe>},
    {"totals_probe", &Make<TotalsProbe>},
    {"test_state_probe", &Make<StateProbe>},
    {"test_building", &MakeBuilt},
    {"test_building_piece", &Make<Game::BuildingPiece>},
    {"test_rpg", &Game::Test::MakeTestRpg},
    {"test_inventory", &Make<Game::VhInventory>},
    {"test_nationality", &Make<Game::EntityNationality>},
    {"test_items_attachment", &Make<Game::ItemsAttachment>},
    {"test_entity_classes", &Make<Game::EntityClasses>},
    {"test_unit", &Make<Game::Unit>},
    {"test_knockback", &Make<Game::Knockback>},
    {"test_imover", &Make<Game::AI::eIMover>},
    {"test_standing_mover", &Make<StandingMover>},
    {"test_recording_mover", &Make<RecordingMover>},
    {"test_steer_mover", &Make<SteerMover>},
    {"test_attacker", &Make<Game::Attacker>},
    {"test_castle_victim", &Make<CastleVictim>},
    {"action_probe", &Make<ActionProbe>},
    {"test_order_flag", &Make<Game::Flags::OrderFlagHolder>},
    {"test_explore_flag", &Make<Game::Flags::ExploreFlagHolder>},
    {"test_fog_visor", &Make<Game::FogVisor>},
};

}  // namespace
