#pragma once
// The verdict of a level as every machine of a match applies it: the user
// action "AfterMatchUserAction" (the client whose match ended and its
// result, 0 won, 1 lost), and the actions the verdict dialogs run when
// they are closed ("WinLevelDlgCloseAction", "LoseLevelDlgCloseAction",
// "WinCampLevelDlgCloseAction", "WinCampaignDlgCloseAction").
//
//     Game::AfterMatchUserAction won(Game::Multiplayer::MySessionClientID(), 0);
//     Game::ApplyUserAction(won);            // alone: evAftermath with 0
//     GameStates::RegisterWinLevelDlgCloseAction();
#include <cstdint>

#include "game/game_api.h"
#include "game/guikit/guikit_actions_manager.h"
#include "game/multiplayer/multiplayer_user_action.h"

namespace Game {

class GAME_API AfterMatchUserAction : public UserAction {
public:
    // Both fields unset, as the factory makes it.
    AfterMatchUserAction() = default;
    AfterMatchUserAction(uint32_t clientId, int32_t result) : clientId(clientId), result(result) {}

    // Alone: evAftermath with the result. In a match: the verdict recorded
    // with the scene's after-match manager, and a loss told in the chat.
    void Execute() override;
    const char* GetClassName() const override { return "AfterMatchUserAction"; }
    // The client id (unsigned 32-bit), then the result (signed 32-bit).
    void Load(xIo::xSdl::eReader& reader) override;
    void Store(xIo::xSdl::eWriter& writer) const override;

    uint32_t clientId = 0;
    int32_t result = 0;
};

}  // namespace Game

namespace GameStates {

#define GAMESTATES_CLOSE_ACTION(Name)                                                   \
    class GAME_API Name : public GUI::Action {                                          \
    public:                                                                             \
        Name() : Action(true, #Name) {}                                                 \
        void ActionExecute(GUI::BaseComponent* root, GUI::BaseComponent* owner,         \
                           GUI::BaseComponent* source, int argument) override;          \
    }

// A won level: the after-match action with 0 for this client.
GAMESTATES_CLOSE_ACTION(WinLevelDlgCloseAction);
// A lost level: the same with 1.
GAMESTATES_CLOSE_ACTION(LoseLevelDlgCloseAction);
// A won campaign level: evDone.
GAMESTATES_CLOSE_ACTION(WinCampLevelDlgCloseAction);
// A won campaign: evBackToMainMenu.
GAMESTATES_CLOSE_ACTION(WinCampaignDlgCloseAction);

#undef GAMESTATES_CLOSE_ACTION

// Each makes its action(s) and hands them to the GUI's actions manager.
GAME_API void RegisterWinLevelDlgCloseAction();
GAME_API void RegisterLoseLevelDlgCloseAction();
// The campaign level's action, then the campaign's.
GAME_API void RegisterWinCampDlgCloseActions();

}  // namespace GameStates
