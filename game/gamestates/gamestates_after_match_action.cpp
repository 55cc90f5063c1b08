// The verdict of a level and the verdict dialogs' actions.
#include "game/gamestates/gamestates_after_match_action.h"

#include <memory>

#include "base/event_value.h"
#include "game/gamestates/gamestates_after_match_manager.h"
#include "game/gamestates/gamestates_events.h"
#include "game/gamestates/gamestates_level_names.h"
#include "game/gui/gui_multiplayer_fraction.h"
#include "game/multiplayer/multiplayer_multiplayer.h"
#include "io/sdl_reader.h"
#include "io/sdl_writer.h"

namespace Game {
namespace {

// Event 7100033: a chat line, data the sender's name and the line.
constexpr uint32_t kEventChatLine = 7100033;

const string& DefeatPrefix()
{
    static const string prefix = "<bot>#uiPlayerDefeat: ";
    return prefix;
}

}  // namespace

void AfterMatchUserAction::Execute()
{
    if (!Multiplayer::Initialized()) {
        uint32_t verdict = uint32_t(result);
        eEventValue<uint32_t> data(&verdict);
        eEvent(GameStates::evAftermath, &data).Send();
        return;
    }
    if (AfterMatchMultiplayerManager* manager = AfterMatchMultiplayerManager::Get())
        manager->Record(clientId, uint32_t(result));
    if (result != 1)
        return;
    if (const Ui::KingdomPlayer* player = Ui::MultiplayerFractionWindow::FindPlayer(clientId)) {
        // The chat line is carried in the two-text record of the level names.
        GameStates::LevelNames line{player->name, DefeatPrefix() + player->name};
        eEventValue<GameStates::LevelNames> data(&line);
        eEvent(kEventChatLine, &data).Send();
    }
}

void AfterMatchUserAction::Load(xIo::xSdl::eReader& reader)
{
    clientId = uint32_t(reader.GetInt());
    result = int32_t(reader.GetInt());
}

void AfterMatchUserAction::Store(xIo::xSdl::eWriter& writer) const
{
    writer << clientId;
    writer << result;
}

}  // namespace Game

namespace GameStates {
namespace {

void ApplyVerdict(int32_t result)
{
    Game::AfterMatchUserAction action(Game::Multiplayer::MySessionClientID(), result);
    Game::ApplyUserAction(action);
}

}  // namespace

void WinLevelDlgCloseAction::ActionExecute(GUI::BaseComponent*, GUI::BaseComponent*, GUI::BaseComponent*, int) { ApplyVerdict(0); }
void LoseLevelDlgCloseAction::ActionExecute(GUI::BaseComponent*, GUI::BaseComponent*, GUI::BaseComponent*, int) { ApplyVerdict(1); }
void WinCampLevelDlgCloseAction::ActionExecute(GUI::BaseComponent*, GUI::BaseComponent*, GUI::BaseComponent*, int) { eEvent(evDone).Send(); }
void WinCampaignDlgCloseAction::ActionExecute(GUI::BaseComponent*, GUI::BaseComponent*, GUI::BaseComponent*, int) { eEvent(evBackToMainMenu).Send(); }

namespace {

// Registered once: a second registration of a name is an assertion.
template <class T>
void RegisterOnce(const char* name)
{
    GUI::ActionsManager& actions = GUI::ActionsManager::Instance();
    if (actions.FindAction(name) == nullptr)
        actions.RegisterAction(std::make_unique<T>());
}

}  // namespace

void RegisterWinLevelDlgCloseAction() { RegisterOnce<WinLevelDlgCloseAction>("WinLevelDlgCloseAction"); }

void RegisterLoseLevelDlgCloseAction() { RegisterOnce<LoseLevelDlgCloseAction>("LoseLevelDlgCloseAction"); }

void RegisterWinCampDlgCloseActions()
{
    RegisterOnce<WinCampLevelDlgCloseAction>("WinCampLevelDlgCloseAction");
    RegisterOnce<WinCampaignDlgCloseAction>("WinCampaignDlgCloseAction");
}

}  // namespace GameStates
