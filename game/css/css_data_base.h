#pragma once
// The cut-scene data base, owned by the application: the names of the
// cut-scene entities under "/entity/css/", in string order.
//
//     Game::CSSDataBase* css = Game::Application::Instance().GetGlobalCSSDataBase();
//     css->Load();                                  // nothing there: reported, the list empty
//     for (const string& name : css->Names()) ...   // "intro", "outro"
#include <vector>

#include "base/string.h"
#include "game/game_api.h"

namespace Game {

class GAME_API CSSDataBase {
public:
    static constexpr const char* kFolder = "/entity/css/";

    // Lists the entities anew: each folder under the cut-scene folder, and
    // each file directly in it by its name without extension. An empty or
    // missing folder is reported.
    void Load();
    // The entities' names, sorted and each once.
    const std::vector<string>& Names() const { return names_; }

private:
    std::vector<string> names_;
};

}  // namespace Game
