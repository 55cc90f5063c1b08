/*
 * Turns a list of kingdom names into kingdom events and, where the local player is concerned, an
 * after-match user action. Both commands share one property, its summary and the writing of the
 * call; they differ in keyword and action. Win and Lose split the text into names: an empty list
 * goes straight to the local outcome, otherwise the events for the listed kingdoms are sent before
 * the local outcome is applied. Win then also goes through the scene's kingdoms to find the human
 * losers.
 */
#include "game/triggerssystem/commands/commands_mission_outcome.h"

#include <algorithm>
#include <vector>

#include "base/event.h"
#include "base/event_value.h"
#include "game/campaigns/campaigns_current_campaign.h"
#include "game/gamestates/gamestates_after_match_action.h"
#include "game/gamestates/gamestates_application.h"
#include "game/multiplayer/multiplayer_multiplayer.h"
#include "game/triggerssystem/triggerssystem_steps.h"
#include "scene/helper/helper_compiler.h"

namespace Game::TriggerSystem {
namespace {

constexpr uint32_t kKingdomWon = 7000091;
constexpr uint32_t kKingdomLost = 7000092;
constexpr int32_t kWon = 0;
constexpr int32_t kLost = 1;
constexpr const char* kWinDump = "1_Win_Mission.md";

void Announce(uint32_t id, const KingdomDescriptor& kingdom)
{
    // The event carries a pointer to this local copy, so the data is valid only until this
    // function returns.
    KingdomDescriptor data = kingdom;
    eEventValue<KingdomDescriptor> value(&data);
    eEvent(id, &value).Send();
}

void Outcome(int32_t result)
{
    // The action is made for this session's own client id, so it states the result of the local
    // player alone.
    AfterMatchUserAction action(Multiplayer::MySessionClientID(), result);
    ApplyUserAction(action);
}

bool Listed(const std::vector<string>& names, const string& name)
{
    return std::find(names.begin(), names.end(), name) != names.end();
}

}  // namespace

void MissionOutcomeCommand::HandleProperties() { kingdoms.Declare(); }

void MissionOutcomeCommand::Summary(string& text, const xRix::eValueInfo&) const { text = "K: " + kingdoms.value; }

void MissionOutcomeCommand::Call(xHelper::eCompiler& compiler, const char* literal) const
{
    compiler << literal;
    kingdoms.Write(compiler);
    compiler << "}";
}

void SC_WinMission::Win(const string& kingdoms)
{
    if (CampaignsManager* campaigns = Application::Instance().GetCampaignsManager())
        campaigns->SaveGraph(kWinDump);
    const std::vector<string> names = SplitSet(kingdoms);
    // With no names no kingdom event is sent at all, only the local result.
    if (names.empty()) {
        Outcome(kWon);
        return;
    }
    for (const string& name : names)
        Announce(kKingdomWon, DescriptorOf(name));
    const KingdomDescriptor& local = GetCurrentPlayerKingdom();
    if (Listed(names, local.Name()))
        Outcome(kWon);
    const Kingdoms* all = Kingdoms::Get();
    if (!all)
        return;
    for (const auto& kingdom : all->List()) {
        // Empty entries, kingdoms without a human player and the winners are skipped. With human
        // north and south and a computer-run east, winning "north" sends 7000091 for north,
        // 7000092 for south and nothing for east.
        if (!kingdom || !kingdom->Descriptor().IsHumanPlayer() || Listed(names, kingdom->Descriptor().Name()))
            continue;
        Announce(kKingdomLost, KingdomDescriptor(kingdom->Descriptor().tag, KingdomDescriptor::kHumanPlayer));
        // The empty-tag test keeps a client without a kingdom of its own from being given a loss
        // through the comparison.
        if (!local.tag.empty() && kingdom->Descriptor() == local)
            Outcome(kLost);
    }
}

void SC_LoseMission::Lose(const string& kingdoms)
{
    const std::vector<string> names = SplitSet(kingdoms);
    if (names.empty()) {
        Outcome(kLost);
        return;
    }
    for (const string& name : names)
        Announce(kKingdomLost, DescriptorOf(name));
    // Kingdoms left out of the list get no event here; a loss does not make the others winners.
    if (Listed(names, GetCurrentPlayerKingdom().Name()))
        Outcome(kLost);
}

}  // namespace Game::TriggerSystem
