#pragma once
// A parameter holding a localisation key, picked in the key browser
// ("localize_box"). Mission files load and store the key, and the script
// gets it quoted; the editor shows and edits the key's text without its
// markup (the key itself when it has none), the browser bound to the key.
//
//     using Title = RIXTemplatedBrowserParam<ParamNameGenerated_Titlename>;
//     LoadFrom(command, "{properties {Title \"#q1_title\"}}");   // key "#q1_title"
//     Value<Title>();                                            // "The north road"
#include "base/string.h"
#include "game/game_api.h"
#include "scene/helper/helper_compiler.h"

namespace Game::TriggerSystem {

// Serves the key (loads and stores) or the text (every other request)
// under the name; after a load or store the text follows the key.
GAME_API void ServeLocalizedKey(const char* name, string& text, string& key);
// The key's text without its markup: the key itself when it has none.
GAME_API string LocalizedText(const string& key);

template <class Name>
struct RIXTemplatedBrowserParam {
    // The text shown.
    string value;
    string key;

    void Declare() { ServeLocalizedKey(Name::Get(), value, key); }
    void Write(xHelper::eCompiler& compiler) const { compiler.Quoted(key); }
};

}  // namespace Game::TriggerSystem
