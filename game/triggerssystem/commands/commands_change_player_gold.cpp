/*
 * Moves a kingdom's money by a signed amount and tells listeners about it. The editor side stores
 * a name and a number, the check looks the name up ahead of time, and ChangeGold looks it up again
 * when the script runs.
 */
#include "game/triggerssystem/commands/commands_change_player_gold.h"

#include <algorithm>
#include <cfloat>

#include "game/diplomacy/diplomacy_kingdoms.h"
#include "game/triggerssystem/triggerssystem_steps.h"
#include "rix/serve_param.h"
#include "scene/helper/helper_compiler.h"

namespace Game::TriggerSystem {

SC_ChangePlayerGold::SC_ChangePlayerGold() { SetHandler(kCheck, true); }

const char* SC_ChangePlayerGold::IR_Id() const { return info.key; }

// Here info is this class's own, which hides the inherited one, so the second name gets its own
// key while all other behaviour is shared.
const char* SC_ChangePlayerGold2::IR_Id() const { return info.key; }

void SC_ChangePlayerGold::HandleProperties()
{
    xRix::Param("Kingdom", kingdom, &Kingdoms::KingdomValueInfo);
    xRix::Param("Gold", gold);
}

void SC_ChangePlayerGold::StoreCall(xHelper::eCompiler& compiler) const
{
    compiler << "{SC_Change_pl_gold ";
    compiler.Quoted(kingdom);
    compiler << " " << std::to_string(gold) << "}";
}

void SC_ChangePlayerGold::Summary(string& text, const xRix::eValueInfo&) const
{
    text = "K: " + kingdom + "; G: " + std::to_string(gold);
}

void SC_ChangePlayerGold::Check()
{
    if (!FindKingdom(kingdom))
        ConsoleLine("Can't find kingdom <" + kingdom + ">. Please check triggers and quests kingditions");
}

void SC_ChangePlayerGold::ChangeGold(const KingdomName& name, const int& gold)
{
    const Kingdoms* kingdoms = Kingdoms::Get();
    // The lookup goes by the name's tag; its text serves only for the console line.
    Kingdom* kingdom = kingdoms ? kingdoms->FindKingdom(name.tag) : nullptr;
    if (!kingdom) {
        ConsoleLine("Kingdom <" + name.text + "> not found. Please check triggers and quests!");
        return;
    }
    // In double, so that the sum of the largest money and a gift is still
    // finite before the clamp.
    const double wanted = double(kingdom->Get(0)) + gold;
    // With 100 in the treasury and a gold of -250, wanted is -150 and the kingdom is left with 0.
    kingdom->Set(0, float(std::clamp(wanted, 0.0, double(FLT_MAX))));
    GoldChangedByMission data(kingdom, gold);
    // Sent after the money is set, so a listener that reads the kingdom sees the new sum, while
    // the event still carries the -250 asked for.
    eEvent(kGoldChanged, &data).Send();
}

}  // namespace Game::TriggerSystem
