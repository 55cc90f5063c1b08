#pragma once
// The main game window ("GAME_WINDOW"), the window of a running level, as
// the camera, the selection and the game flow ask it: whether its chat
// panel is typing into "new_message_text", whether its waiting-players
// window is shown, and its mouse locks, each of which filters the
// selection's candidates; closing it at a level's end clears them.
//
//     Game::Ui::MainGameWindow window;               // reachable by Get()
//     window.AddMouseLock([](const Game::SelectCandidate& c) -> bool { return c.type.kind == 2; });
//     window.SetSelectedEntity(unit);                // window.SelectedEntity() == unit
//     window.CloseWithCleanup();                     // the level is left
#include <functional>
#include <utility>
#include <vector>

#include "game/game_api.h"
#include "game/gui/gui_building_control.h"
#include "game/gui/gui_hud_panels.h"
#include "game/gui/gui_speed_switcher.h"
#include "game/guikit/guikit_logic_window.h"
#include "loombase/soft_link.h"
#include "scene/entity/entity.h"

namespace Game {
struct SelectCandidate;
}
namespace Game::Trading {
class Commodity;
}

namespace Game::Ui {

class GAME_API MainGameWindow : public GUI::LogicWindow {
public:
    static constexpr const char* kWindowName = "GAME_WINDOW";
    // Its layer: behind the menus' layer 2 (a greater layer lies further
    // back; layer 0 is the hint's, which is never the top window).
    static constexpr int32_t kLayer = 3;

    // Keeps the candidates for which it answers true.
    using MouseLock = std::function<bool(const SelectCandidate&)>;

    // The window from now on.
    MainGameWindow();
    ~MainGameWindow() override;
    MainGameWindow(const MainGameWindow&) = delete;
    MainGameWindow& operator=(const MainGameWindow&) = delete;

    // The one that lives, or null.
    static MainGameWindow* Get();
    // Opens the window on its layer when it is not open, then brings the
    // templates of the top window up to date (as every game window that
    // opens does); false when it could not be opened.
    bool Show();
    // The per-level state (the chat, the waiting players, the locks)
    // cleared, then off the stack.
    void CloseWithCleanup();

    bool ChatTyping() const { return chatTyping_; }
    void ChatTyping(bool typing) { chatTyping_ = typing; }
    bool WaitingPlayersShown() const { return waitingShown_; }
    void WaitingPlayersShown(bool shown) { waitingShown_ = shown; }
    // The active locks, in the order they were added.
    const std::vector<MouseLock>& MouseLocks() const { return locks_; }
    void AddMouseLock(MouseLock lock) { locks_.push_back(std::move(lock)); }
    // The building tool and the game-speed switcher.
    BuildingControl& Building() { return building_; }
    SpeedSwitcher& Speed() { return speed_; }
    // The window's "visible" property ("vhGUIVisible").
    bool Visible() const { return visible_; }
    void Visible(bool visible) { visible_ = visible; }
    // The interface's input locked ("vhLockGuiInput").
    bool InputLocked() const { return inputLocked_; }
    void InputLocked(bool locked) { inputLocked_ = locked; }
    // The entity the HUD selected; null when none is, or it is gone.
    xEntity::eEntity* SelectedEntity() const { return selected_.Get(); }
    void SetSelectedEntity(xEntity::eEntity* entity) { selected_ = entity; }

    // The answer of the purchase check for an order at a building (recruit,
    // build): kPurchaseAllowed when it may go ahead. Here it answers
    // purchaseAnswer, which a test sets; the HUD's own test of the price and
    // the requirements belongs to its panels.
    static constexpr int32_t kPurchaseAllowed = 2;
    int32_t CheckPurchase(const xEntity::eEntity* building, const Trading::Commodity* order) const;
    int32_t purchaseAnswer = 0;

    // The party panel and the spell-cast panel.
    PartyPanel& Party() { return party_; }
    SpellCastPanel& SpellCast() { return spellCast_; }

private:
    bool chatTyping_ = false;
    bool waitingShown_ = false;
    std::vector<MouseLock> locks_;
    BuildingControl building_;
    SpeedSwitcher speed_;
    bool visible_ = true;
    bool inputLocked_ = false;
    eSoftLink<xEntity::eEntity> selected_;
    PartyPanel party_;
    SpellCastPanel spellCast_;
};

}  // namespace Game::Ui
