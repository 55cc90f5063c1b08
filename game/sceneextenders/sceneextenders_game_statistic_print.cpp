// The match's statistic on the console ("vhPrintGameStatistic").
#include "base/console.h"
#include "game/sceneextenders/sceneextenders_game_statistic.h"
#include "loombase/console_script.h"
#include "rix/value_pack.h"
#include "script/atom.h"
#include "script/base.h"

namespace Game {
namespace {

// Writes the statistic's records to the console as a group of lines per record, and wraps that in
// a script atom so that a console command can ask for it. The atom looks the statistic up anew at
// each evaluation and keeps no pointer to it. Printing only reads the records.
constexpr xConsole::eMode kInfo = 1;

class PrintGameStatisticAtom : public xScript::eStandaloneAtom {
public:
    const eAtom* Eval(xRix::eValue* result, const xRix::eValue*, const xRix::eValue*, void*, void**) const override
    {
        if (const GameStatistic* statistic = GameStatistic::SE_Find())
            statistic->Print();
        // The answer is 0 whether or not a statistic was found, so a script can't tell the two
        // cases apart. A caller that wants no answer may pass null.
        if (result)
            xRix::Pack(int32_t(0), result);
        return nullptr;
    }
};

}  // namespace

// Allocates a new atom at each call and keeps no pointer to it, so the caller takes charge of it.
xScript::eAtom* GameStatistic::MakePrintCommand() { return new PrintGameStatisticAtom; }

void GameStatistic::Print() const
{
    for (const auto& record : records_) {
        const KingdomStatistic& r = *record;
        // HandleEvent admits only human kingdoms, but Record and LoadIt don't check for that, so
        // the flag is read from the descriptor.
        xConsole::eWriter(kInfo) << "Kingom {name = " << r.kingdom.Name()
                                 << ", player_kingdom = " << (r.kingdom.IsHumanPlayer() ? "1" : "0") << "} "
                                 << xConsole::endl;
        xConsole::eWriter(kInfo) << "Days count == " << r.days_count << xConsole::endl;
        xConsole::eWriter(kInfo) << "Money Count == " << r.money_count << xConsole::endl;
        xConsole::eWriter(kInfo) << "Killed heroes == " << r.player_heroes << xConsole::endl;
        xConsole::eWriter(kInfo) << "Killed enemy heroes" << r.enemy_heroes << xConsole::endl;
        xConsole::eWriter(kInfo) << "Destroyed buildings " << r.player_buildings << xConsole::endl;
        xConsole::eWriter(kInfo) << "Destroyed enemy buildings" << r.enemy_buildings << xConsole::endl;
        xConsole::eWriter(kInfo) << "Killed monsters" << r.monsters << xConsole::endl;
    }
}

}  // namespace Game
