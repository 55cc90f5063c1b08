#pragma once
// The main game window as the camera and the selection ask it: whether its
// chat panel is typing into "new_message_text", whether its waiting-players
// window is shown, and its mouse locks, each of which filters the
// selection's candidates.
//
//     Game::Ui::MainGameWindow window;               // reachable by Get()
//     window.AddMouseLock([](const Game::SelectCandidate& c) -> bool { return c.type.kind == 2; });
#include <functional>
#include <utility>
#include <vector>

#include "game/game_api.h"

namespace Game {
struct SelectCandidate;
}

namespace Game::Ui {

class GAME_API MainGameWindow {
public:
    // Keeps the candidates for which it answers true.
    using MouseLock = std::function<bool(const SelectCandidate&)>;

    // The window from now on.
    MainGameWindow();
    ~MainGameWindow();
    MainGameWindow(const MainGameWindow&) = delete;
    MainGameWindow& operator=(const MainGameWindow&) = delete;

    // The one that lives, or null.
    static MainGameWindow* Get();

    bool ChatTyping() const { return chatTyping_; }
    void ChatTyping(bool typing) { chatTyping_ = typing; }
    bool WaitingPlayersShown() const { return waitingShown_; }
    void WaitingPlayersShown(bool shown) { waitingShown_ = shown; }
    // The active locks, in the order they were added.
    const std::vector<MouseLock>& MouseLocks() const { return locks_; }
    void AddMouseLock(MouseLock lock) { locks_.push_back(std::move(lock)); }

private:
    bool chatTyping_ = false;
    bool waitingShown_ = false;
    std::vector<MouseLock> locks_;
};

}  // namespace Game::Ui
