// The aftermath window.
#include "game/gui/gui_aftermath_window.h"
#include "game/guikit/guikit_window_registrator.h"

#include "base/event.h"
#include "game/campaigns/campaigns_campaign.h"
#include "game/gamestates/gamestates_application.h"
#include "game/stdlib/stdlib_log.h"

namespace Game::Ui {

namespace {

constexpr int kWonLevelResult = 3;

}  // namespace

void AftermathWindow::Show(uint32_t result)
{
    DEBUG_LOG(StdLib::LogManager::StdLog(), "GUI", "Open Aftermath Window");
    result_ = result;
    CampaignsManager* campaigns = Application::Instance().GetCampaignsManager();
    Campaigns::Campaign* campaign = campaigns ? campaigns->GetCurrentCampaignPtr() : nullptr;
    // Result 0 is a win. A non-null campaign implies a non-null manager, so campaigns can be used
    // in the rest of the test.
    if (campaign != nullptr && result == 0 && !campaigns->CurrentLevelName().empty()) {
        // A won level completes with the highest grade, which opens its bonus levels.
        if (const Campaigns::Level* level = campaign->FindLevel(campaigns->CurrentLevelName().c_str()))
            campaign->CompleteLevel(level->levelName, kWonLevelResult);
        eEvent(EVENT_CAMPAIGN_PROGRESS).Send();
    }
    // Checked before Open, since afterwards this window may be the top one and the menu would then
    // stay open beneath it.
    if (GUI::LogicWindow* menu = GUI::LogicWindow::Find(IngameMenuWindow::kWindowName); menu && menu->IsTopWindow())
        menu->Close();
    FlowWindow::Open();
}

// Leaves result_ alone, so Result() still answers with the value of the last Show, or 0 if there
// was none.
void AftermathWindow::OpenAfterCredits()
{
    FlowWindow::Open();
    videos_.Load(kAfterCreditsPlayList, 0);
}

}  // namespace Game::Ui
