// The campaign container's care of the campaign graph and the profile.
#include "game/campaigns/campaigns_campaign.h"
#include "game/gamestates/gamestates_application.h"
#include "game/gamestates/gamestates_events.h"
#include "game/gamestates/gamestates_tree_campaign.h"
#include "game/user/user_profile_manager.h"

namespace GameStates {

void GameStateCampaignGame::SubscribeEvents(EventSubscription& subscription)
{
    subscription.Subscribe(evUpdateProfile);
    subscription.Subscribe(evBackToMainMenu);
    subscription.Subscribe(evSelectCampaignMission);
    StateContainer::SubscribeEvents(subscription);
}

void GameStateCampaignGame::Activate(eEvent& event)
{
    Game::Application& application = Game::Application::Instance();
    Game::CampaignsManager* campaigns = application.GetCampaignsManager();
    ProfileManager* profiles = application.GetProfileManager();
    if (campaigns != nullptr && profiles != nullptr) {
        campaigns->SaveGraph("UpdateCampaignGraph.md");
        if (event == evCampaignNew) {
            profiles->CampaignStates().Clear();
            campaigns->ResetCampaigns();
            campaigns->SaveCampaignStates(profiles->CampaignStates());
        } else {
            campaigns->LoadCampaignStates(profiles->CampaignStates());
        }
        profiles->SaveList();
    }
    StateContainer::Activate(event);
}

bool GameStateCampaignGame::ReceiveEvent(eEvent& event)
{
    Game::Application& application = Game::Application::Instance();
    Game::CampaignsManager* campaigns = application.GetCampaignsManager();
    if (campaigns != nullptr && (event == evBackToMainMenu || event == evSelectCampaignMission)) {
        campaigns->Validate();
        campaigns->CurrentLevelName(string());
        campaigns->Validate();
    } else if (ProfileManager* profiles = application.GetProfileManager();
               campaigns != nullptr && profiles != nullptr && event == evUpdateProfile) {
        campaigns->SaveGraph("UpdateProfile_before.md");
        campaigns->SaveCampaignStates(profiles->CampaignStates());
        profiles->SaveList();
        campaigns->SaveGraph("UpdateProfile_after.md");
    }
    return StateContainer::ReceiveEvent(event);
}

}  // namespace GameStates
