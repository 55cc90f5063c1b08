#pragma once
// The game's localizer: localized texts by key ("#heroN3" ...), and the
// text replacement that puts them in place of the "#" keys of a text. This
// first slice keeps the texts in a map that its owner fills; the game's
// localizer is the current one.
//
//     Localization::LocalizerText texts;
//     texts.Set("#heroN1", "Aldric");
//     Localization::LocalizerText::SetCurrent(&texts);
//     texts.Replace("#heroN1 the bold");   // "Aldric the bold"
//     texts.LoadMemoryData("/locdata.md"); // the packed texts
#include <cstddef>
#include <map>

#include "base/string.h"
#include "game/game_api.h"

namespace Localization {

class GAME_API LocalizerText {
public:
    // The key's text, replacing one set before.
    void Set(const string& key, const string& text) { texts_[key] = text; }
    // Whether the key (length characters of key) has a localized text.
    bool HasText(const char* key, size_t length) const;
    // The key's text, or null.
    const string* Find(const string& key) const;
    // The text with every "#" key that has a localized text replaced by it;
    // a key runs from '#' over letters, digits and '_'. Keys without a text
    // stay as they are.
    string Replace(const string& text) const;
    // Replaces the texts with those of the packed file; a file that does
    // not load leaves them as they were.
    void LoadMemoryData(const char* fileName);

    // The game's localizer, or null.
    static LocalizerText* Current();
    // Returns the previous one.
    static LocalizerText* SetCurrent(LocalizerText* localizer);

private:
    // Ordered by the key's text.
    std::map<string, string, std::less<>> texts_;
};

}  // namespace Localization
