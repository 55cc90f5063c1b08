#pragma once
// Every font of the GUI by upper-case name, loaded from "fonts.xml" (whose
// rows are also texture resources: "name", "tex_file", "tuv_file", and the
// font's "baseline").
//
//     GUI::GetFontsManager().LoadFonts(platform->rootPath + "fonts.xml", provider);
//     GUI::Font* font = GUI::GetFontsManager().GetFont("Int00b");   // never null
#include <map>
#include <memory>

#include "base/string.h"
#include "game/game_api.h"
#include "game/guikit/guikit_font.h"

namespace GUI {

class IFileStreamProvider;

class GAME_API FontsManager {
public:
    // Replaces every font by the file's; false (nothing replaced) when its
    // resources cannot be loaded, false when a row lacks its name.
    bool LoadFonts(const string& path, IFileStreamProvider* provider);
    // The font of the name in any case; an unknown or empty name is logged
    // and asserted and answered by the first font, else an empty one.
    Font* GetFont(const string& name);
    // Deletes every font (they stand on the texture resources).
    void Clear();

private:
    std::map<string, std::unique_ptr<Font>> fonts_;
    string firstName_;  // of the file's first row
    std::unique_ptr<Font> empty_;
};

GAME_API FontsManager& GetFontsManager();

}  // namespace GUI
