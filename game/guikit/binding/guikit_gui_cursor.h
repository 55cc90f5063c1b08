#pragma once
// The cursor driver the game hands the GUI: the player's cursor is the
// engine's, so this one draws nothing, remembers nothing and is always
// visible.
//
//     static Game::GUICursor cursor;
//     GUI::GetApplication().Init(true, true, &cursor, &Game::Vh_FileStreamProvider::Instance());
#include "base/string.h"
#include "game/game_api.h"
#include "game/guikit/guikit_driver_interfaces.h"

namespace Localization {
class LocalizerText;
}

namespace Game {

class GAME_API GUICursor : public GUI::ICursor {
public:
    void SetCursor(const string&) override {}
    // The shared empty string.
    const string& GetCursor() const override;
    void Show() override {}
    void Hide() override {}
    bool IsVisible() const override { return true; }
    bool Draw(float) override { return true; }
    void OnMouseMove(const GUI::Point&) override {}
};

// The localizer driver: "#" texts through the game's localizer.
class GAME_API GUILocalizer : public GUI::LocalizerInterface {
public:
    // Follows the game's localizer of the moment, which the game may make
    // anew while the driver lives.
    GUILocalizer() = default;
    // Always this localizer (not owned; it outlives the driver; null for none).
    explicit GUILocalizer(Localization::LocalizerText* localizer) : localizer_(localizer), follows_(false) {}
    // False for an empty text or one not starting with "#" (left as it is);
    // otherwise every "#" key replaced by the game's localizer, true. A
    // localizer without texts loaded leaves the keys as they are.
    bool Localize(string& text) override;

private:
    Localization::LocalizerText* localizer_ = nullptr;
    bool follows_ = true;
};

}  // namespace Game
