// Loading a level in one frame.
#include "game/gamestates/gamestates_load_level.h"

#include "base/event_value.h"
#include "game/gamestates/gamestates_application.h"
#include "game/gamestates/gamestates_event_data.h"
#include "game/gamestates/gamestates_events.h"
#include "game/gamestates/internal/gamestates_memory_line.h"
#include "game/gui/gui_window_stack.h"
#include "game/stdlib/stdlib_debug.h"
#include "game/stdlib/stdlib_log.h"
#include "game/stdlib/stdlib_outside_data.h"
#include "game/stdlib/stdlib_report.h"
#include "game/stdlib/stdlib_startup_log.h"
#include "game/user/user_profile_manager.h"
#include "scene/scene/scene_manager.h"

namespace GameStates {
namespace {

// Loads a level in two stages, so that the heavy work falls on a frame event and not inside the
// activation. OnActivate only records what to load: a location, a copied save description, or
// backToMenu when there is neither. ReceiveEvent then calls Load and sends evDone, or
// evBackToMainMenu on failure. An empty location is the sign for a saved game throughout, which
// ties these methods together.
constexpr xDebug::eWhere kLoadWhere{"Source\\GameStateLoadLevel", 0};

}  // namespace

bool GameStateLoadLevel::OnActivate(eEvent& event)
{
    startTicks = StdLib::LogManager::GetTicks();
    State::OnActivate(event);
    backToMenu = false;
    if (event == evLoadSelectedMission) {
        location = CarriedLocation(event);
        // Without a location there is nothing to load: the menu instead.
        if (location.Empty()) {
            backToMenu = true;
            return true;
        }
        StdLib::StartupLog::FlatLine("**** GameStateLoadLevel - BEGIN LOADING LEVEL " + location.Map() + ":" +
                                     location.Mission());
        newMission = true;
        return true;
    }
    if (event == evLoadSelectedGame) {
        // The payload's value is itself a pointer to a pointer, so three cases end as null here:
        // no event data, no value, and a null description.
        const auto* data = static_cast<const eEventValue<Game::SaveLoad::SaveLoadInfo*>*>(event.Data());
        const Game::SaveLoad::SaveLoadInfo* pSaveInfo = data && data->value ? *data->value : nullptr;
        Assert(pSaveInfo);
        // Nothing may be read from a missing description: the menu instead.
        if (pSaveInfo == nullptr)
            backToMenu = true;
        else
            saveInfo = *pSaveInfo;
        newMission = false;
        return true;
    }
    return false;
}

// Chooses the source by location alone: empty means saveInfo goes to the save manager, anything
// else goes through the scene manager. newMission plays no part in the choice.
bool GameStateLoadLevel::Load()
{
    if (location.Empty()) {
        ProfileManager* profiles = Game::Application::Instance().GetProfileManager();
        return profiles != nullptr && profiles->GetSaveLoadManager().Load(saveInfo);
    }
    Game::Ui::CloseAllWindows(false);
    // Starts as false outside the lambda, so a load cut short before Process returns counts as
    // failed.
    bool loaded = false;
    const string path = location.Map() + ":" + location.Mission();
    // The map and the mission come from the disk: a broken file is reported
    // and the level is not entered.
    Game::OutsideData::Run(kLoadWhere, path.c_str(), [&] {
        xScene::eManager manager(xScene::eManager::M_LOAD);
        manager.Prepare(location);
        loaded = manager.Process();
    });
    return loaded;
}

bool GameStateLoadLevel::ReceiveEvent(eEvent& event)
{
    if (event != kEventGameFrame || !IsActive())
        return false;
    // The save loader needs the profiles: without them the state waits.
    if (!backToMenu && location.Empty() && Game::Application::Instance().GetProfileManager() == nullptr)
        return false;
    // The order of the test matters: with backToMenu set, Load is not called, so an empty location
    // is not mistaken for a saved game.
    if (backToMenu || !Load()) {
        if (!backToMenu)
            Game::ReportError(kLoadWhere, "The level could not be loaded");
        backToMenu = false;
        eEvent(evBackToMainMenu).Send();
        return true;
    }
    // For example, a start at 0xFFFFFF00 and an end at 0x00000100 give 0x200, which is 512 ms, and
    // 0.512 goes to the log.
    const uint32_t elapsed = StdLib::LogManager::GetTicks() - startTicks;
    StdLib::StartupLog::FlatLine("**** GameStateLoadLevel - LEVEL LOADED in " +
                                 StdLib::StartupLog::Seconds(double(elapsed) * 0.001) + " seconds");
    GAMESTATES_MEMORY_LINE();
    eEvent(evDone).Send();
    return true;
}

void GameStateLoadLevel::SubscribeEvents(EventSubscription& subscription)
{
    subscription.Subscribe(kEventGameFrame);
    subscription.Subscribe(evLoadSelectedMission);
}

void GameStateLoadLevel::OnDeactivate()
{
    // Needed for the next entry: OnActivate does not clear the location for a saved game, so one
    // left here would be loaded in its place.
    location.Clear();
    State::OnDeactivate();
}

}  // namespace GameStates
