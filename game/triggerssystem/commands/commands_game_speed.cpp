// "game.set_speed": its parameter and what its keyword does.
#include "game/triggerssystem/commands/commands_game_speed.h"

#include "base/convert.h"
#include "game/css/internal/css_atoms.h"
#include "rix/serve_param.h"
#include "scene/helper/helper_compiler.h"

namespace Game::TriggerSystem {

const char* SC_SetGameSpeed::IR_Id() const { return info.key; }

void SC_SetGameSpeed::HandleProperties() { xRix::Param("speed", speed); }

void SC_SetGameSpeed::StoreCall(xHelper::eCompiler& compiler) const
{
    // A speed of 1.0 is written as 1 and 0.5 as 0.5, without trailing zeros.
    compiler << "{sc_set_game_speed  " << ToString(speed) << "}";
}

void SC_SetGameSpeed::Summary(string&, const xRix::eValueInfo&) const {}

// Static, so it works on the number the keyword passes in; the speed field reaches it through the
// text that StoreCall writes.
void SC_SetGameSpeed::SetSpeed(const float& speed) { Internal::SetGameSpeed(speed); }

}  // namespace Game::TriggerSystem
