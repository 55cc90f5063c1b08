// The campaign container's care of the campaign graph and the profile.
#include "game/campaigns/campaigns_campaign.h"
#include "game/gamestates/gamestates_application.h"
#include "game/gamestates/gamestates_events.h"
#include "game/gamestates/gamestates_tree_campaign.h"
#include "game/user/user_campaign_statistics.h"
#include "game/user/user_profile_manager.h"

namespace GameStates {

void GameStateCampaignGame::SubscribeEvents(EventSubscription& subscription)
{
    subscription.Subscribe(evUpdateProfile);
    subscription.Subscribe(evBackToMainMenu);
    subscription.Subscribe(evSelectCampaignMission);
    StateContainer::SubscribeEvents(subscription);
}

// The campaign states are reset or loaded before the base class sees the event. Without a
// campaigns manager or a profile manager that work is skipped, yet the activation still goes on.
void GameStateCampaignGame::Activate(eEvent& event)
{
    Game::Application& application = Game::Application::Instance();
    Game::CampaignsManager* campaigns = application.GetCampaignsManager();
    ProfileManager* profiles = application.GetProfileManager();
    if (campaigns != nullptr && profiles != nullptr) {
        campaigns->SaveGraph("UpdateCampaignGraph.md");
        Game::CampaignStatistics& statistics = application.Statistics();
        if (event == evCampaignNew) {
            // Fresh states written over the old ones; the lords and crowns stay.
            campaigns->ResetCampaignStates();
            campaigns->SaveCampaignStates(statistics);
        } else {
            // Any event other than evCampaignNew comes here, so only an explicit new campaign
            // discards progress.
            campaigns->LoadCampaignStates(statistics);
        }
        profiles->SaveList();
    }
    StateContainer::Activate(event);
}

bool GameStateCampaignGame::ReceiveEvent(eEvent& event)
{
    Game::Application& application = Game::Application::Instance();
    Game::CampaignsManager* campaigns = application.GetCampaignsManager();
    // Leaving for the menu or the map clears the current level by setting an empty name, with the
    // campaigns validated on both sides of the change.
    if (campaigns != nullptr && (event == evBackToMainMenu || event == evSelectCampaignMission)) {
        campaigns->Validate();
        campaigns->CurrentLevelName(string());
        campaigns->Validate();
    } else if (ProfileManager* profiles = application.GetProfileManager();
               campaigns != nullptr && profiles != nullptr && event == evUpdateProfile) {
        // The graph is written under two names around the save, so comparing the files shows
        // whether saving altered it.
        campaigns->SaveGraph("UpdateProfile_before.md");
        campaigns->SaveCampaignStates(application.Statistics());
        profiles->SaveList();
        campaigns->SaveGraph("UpdateProfile_after.md");
    }
    // Events handled above are passed on too, and the base class alone decides the result.
    return StateContainer::ReceiveEvent(event);
}

}  // namespace GameStates
