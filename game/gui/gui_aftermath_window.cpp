// The aftermath window.
#include "game/gui/gui_aftermath_window.h"

#include <algorithm>

#include "base/event.h"
#include "game/campaigns/campaigns_campaign.h"
#include "game/gamestates/gamestates_application.h"
#include "game/stdlib/stdlib_log.h"

namespace Game::Ui {

void AftermathWindow::Show(uint32_t result)
{
    DEBUG_LOG(StdLib::LogManager::StdLog(), "GUI", "Open Aftermath Window");
    result_ = result;
    CampaignsManager* campaigns = Application::Instance().GetCampaignsManager();
    Campaigns::Campaign* campaign = campaigns ? campaigns->GetCurrentCampaign() : nullptr;
    if (campaign != nullptr && result == 0 && !campaigns->CurrentLevelName().empty()) {
        std::vector<string>& done = campaign->completedLevels;
        if (std::find(done.begin(), done.end(), campaigns->CurrentLevelName()) == done.end())
            done.push_back(campaigns->CurrentLevelName());
        eEvent(EVENT_CAMPAIGN_PROGRESS).Send();
    }
    if (GUI::LogicWindow* menu = GUI::LogicWindow::Find(IngameMenuWindow::kWindowName); menu && menu->IsTopWindow())
        menu->Close();
    FlowWindow::Open();
}

void AftermathWindow::OpenAfterCredits()
{
    FlowWindow::Open();
    videos_.Load(kAfterCreditsPlayList, 0);
}

}  // namespace Game::Ui
