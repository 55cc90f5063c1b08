#pragma once
// Rows of the RPG parameters table for the test worlds' units. Every
// "test_rpg" module starts with the shared test row (maxima 100, reaches 0,
// turning tolerances 0.5 rad, adventure distances 15); a test that needs
// other values gives the unit a row of its own.
//
//     Game::Test::OwnRow(unit).Distance.h2hDa = 1.5f;   // the unit's melee reach
//     EXPECT_EQ(Game::RPGModule::Get(unit)->MeleeReach(), 1.5f);
#include "game/magic/magic_effector_values.h"

namespace xEntity {
class eEntity;
class eExtender;
}

namespace Game {
class RPGModule;
}

namespace Game::Test {

// The "test_rpg" module: the shared test row from the start; at load it
// takes the type's row of the application's table when the table has one
// and keeps the row it has otherwise, without a report.
xEntity::eExtender* MakeTestRpg();

// The row every "test_rpg" module reads until it gets one of its own.
const EffectorValues& DefaultTestRow();
// The module's own row, made on first call as a copy of the row it reads
// now; it lives to the end of the test program.
EffectorValues& OwnRow(RPGModule* rpg);
// The entity's module's own row; the entity must carry a module.
EffectorValues& OwnRow(const xEntity::eEntity* unit);

}  // namespace Game::Test
