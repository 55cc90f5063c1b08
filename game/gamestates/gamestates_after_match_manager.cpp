// Deciding when a multiplayer match is over, and its report.
#include "game/gamestates/gamestates_after_match_manager.h"

#include <algorithm>

#include "base/event_value.h"
#include "game/gamestates/gamestates_events.h"
#include "game/gamestates/internal/gamestates_match_report.h"
#include "game/multiplayer/multiplayer_multiplayer.h"
#include "game/multiplayer/multiplayer_multiplayer_session.h"

namespace Game {
namespace {

constexpr uint32_t kNoResult = 2;

}  // namespace

AfterMatchMultiplayerManager::AfterMatchMultiplayerManager() { SetHandler(EVENT_CLIENT_LEFT); }

AfterMatchMultiplayerManager::~AfterMatchMultiplayerManager() { SetHandler(EVENT_CLIENT_LEFT, false); }

void AfterMatchMultiplayerManager::Record(uint32_t clientId, uint32_t result)
{
    const auto found = std::find_if(results_.begin(), results_.end(),
                                    [clientId](const auto& pair) { return pair.first == clientId; });
    if (found != results_.end())
        found->second = result;
    else
        results_.emplace_back(clientId, result);
    CheckResults();
}

void AfterMatchMultiplayerManager::HandleEvent(eEvent& event)
{
    if (event == EVENT_CLIENT_LEFT) {
        const auto* data = static_cast<const eEventValue<uint32_t>*>(event.Data());
        if (data != nullptr && data->value != nullptr) {
            const uint32_t left = *data->value;
            std::erase_if(results_, [left](const auto& pair) { return pair.first == left; });
        }
        CheckResults();
    }
    xScene::eExtender::HandleEvent(event);
}

void AfterMatchMultiplayerManager::CheckResults()
{
    const std::vector<Multiplayer::SessionClient>& clients = Multiplayer::GetSessionClients();
    if (reported_ || clients.empty() || results_.size() < clients.size())
        return;
    reported_ = true;
    const uint32_t me = Multiplayer::MySessionClientID();
    const int32_t rule = GameStates::ReportMatch(results_, clients);
    if (rule == 0)
        Multiplayer::LeaveSession();
    uint32_t myResult = kNoResult;
    for (const auto& [client, result] : results_)
        if (client == me)
            myResult = result;
    if (myResult != kNoResult) {
        eEventValue<uint32_t> data(&myResult);
        eEvent(GameStates::evAftermath, &data).Send();
    }
}

}  // namespace Game
