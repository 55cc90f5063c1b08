// The console commands of the current player: the advisor's test message
// and the console's spell cast.
#include "base/console.h"
#include "base/event_value.h"
#include "game/diplomacy/diplomacy_kingdom_descriptor.h"
#include "game/engine_control/engine_control_console_cast.h"
#include "game/engine_control/internal/engine_control_game_command_bodies.h"
#include "game/gui/gui_std_messages_queue.h"
#include "game/world/world_player.h"

namespace Game::EngineControl {
namespace {

constexpr uint32_t kAdvisorTestEnd = 7200051;

void NoCurrentPlayer() { xConsole::eWriter(3) << "current player kingdom does not exist!" << xConsole::endl; }

}  // namespace

void AdvisorTest(const string& text) { Ui::StdMessagesQueue::Instance().Push("test advisor", text, "IMG_TAXER"); }

void AdvisorTestEnd()
{
    // Without a current player the event is not sent and, unlike in the spell commands, no message
    // is printed.
    const Player* player = CurrentPlayer();
    if (player == nullptr)
        return;
    // The event value takes an address, so the descriptor is kept in a local that outlives Send.
    KingdomDescriptor kingdom = player->GetKingdomDescriptor();
    eEventValue<KingdomDescriptor> data(&kingdom);
    eEvent(kAdvisorTestEnd, &data).Send();
}

void BeginCastSpell(const string& spell)
{
    Player* player = CurrentPlayer();
    if (player == nullptr) {
        NoCurrentPlayer();
        return;
    }
    // BeginConsoleCast releases the held cast before it tries the new one, so an unknown spell
    // also ends the cast that was running.
    if (!BeginConsoleCast(*player, spell))
        xConsole::eWriter(3) << "unknown spell \"" << spell << "\"" << xConsole::endl;
}

void EndCastSpell()
{
    // The player is only a condition here: the release goes to the caster that began the cast,
    // which the holder remembers.
    if (CurrentPlayer() == nullptr) {
        NoCurrentPlayer();
        return;
    }
    ReleaseConsoleCast();
}

}  // namespace Game::EngineControl
