// What the application hears: the quit event, each scene quant (for the
// multiplayer layer), a level entering game mode, and error texts meant for
// the player.
#include "base/event_value.h"
#include "game/gamestates/gamestates_application.h"
#include "game/gamestates/gamestates_level_names.h"
#include "game/gui/gui_minimap.h"
#include "game/gui/gui_window_stack.h"
#include "game/guikit/guikit_message_box.h"
#include "game/multiplayer/multiplayer_multiplayer.h"
#include "scene/scene/scene.h"

namespace Game {

namespace {

constexpr uint32_t kEventSceneQuant = 13064;
constexpr uint32_t kEventGameModeEntered = 13085;
constexpr uint32_t kEventLevelEntered = 7000197;
constexpr uint32_t kEventPlayerError = 7100044;
constexpr const char* kErrorTitle = "#uiTitleError";

}  // namespace

void Application::HandleEvent(eEvent& event)
{
    eApplication::HandleEvent(event);
    switch (static_cast<uint32_t>(event)) {
    case kEventSceneQuant:
        Multiplayer::UpdateInQuant();
        break;
    case kEventGameModeEntered: {
        Minimap::Instance();
        GameStates::LevelNames names;
        if (const xScene::eScene* scene = xScene::eScene::the) {
            names.map = scene->Location().Map();
            names.mission = scene->Location().Mission();
        }
        eEventValue<GameStates::LevelNames> data(&names);
        eEvent(kEventLevelEntered, &data).Send();
        break;
    }
    case kEventPlayerError: {
        // The server-name and login pop-ups show their own errors.
        if (Ui::IsTopWindow("SERVER_NAME_POPUP") || Ui::IsTopWindow("LOGIN_POPUP"))
            break;
        const auto* data = static_cast<const eEventValue<string>*>(event.Data());
        if (data != nullptr && data->value != nullptr)
            GUI::ShowLocalizedMessageBox(data->value->c_str(), kErrorTitle, nullptr);
        break;
    }
    default:
        break;
    }
}

}  // namespace Game
