#pragma once
// The cut-scene data base, owned by the application: the names of the
// cut-scene entities under "/entity/css/", in byte-wise string order,
// listed anew whenever the scene enters game mode (13086).
//
//     Game::CSSDataBase* css = Game::Application::Instance().GetGlobalCSSDataBase();
//     css->Load();                                  // nothing there: reported, the list empty
//     for (const string& name : css->Names()) ...   // "bridge", "intro", "outro"
//     int at = css->Find("intro");                  // 1; -1 for a name not listed
#include <vector>

#include "base/event.h"
#include "base/string.h"
#include "game/game_api.h"

namespace Game {

class GAME_API CSSDataBase : public eEventable {
public:
    static constexpr const char* kFolder = "/entity/css/";

    // Subscribes to the scene's game-mode event.
    CSSDataBase();
    ~CSSDataBase() override;

    // Lists the entities anew (Refresh); an empty or missing folder is
    // reported.
    void Load();
    // Lists the entities anew: each folder under the cut-scene folder, and
    // each file directly in it by its name without extension.
    void Refresh();
    // The entities' names, sorted and each once.
    const std::vector<string>& Names() const { return names_; }
    // The name's index in Names by binary search; -1 when it is not listed.
    int Find(const string& name) const;

    // 13086: Refresh; other events are ignored.
    void HandleEvent(eEvent& event) override;

private:
    std::vector<string> names_;
};

}  // namespace Game
