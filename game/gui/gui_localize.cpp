// The localizer's text replacement that keeps the text when nothing results.
#include "game/gui/gui_localize.h"

#include "game/localization/localization_localizer_text.h"

namespace Game {

void LocalizeOrKeep(const string& text, string& out)
{
    const Localization::LocalizerText* localizer = Localization::LocalizerText::Current();
    string replaced = localizer ? localizer->Replace(text) : string();
    out = replaced.empty() ? text : std::move(replaced);
}

bool HasLocalizationKey(const string& key)
{
    const Localization::LocalizerText* localizer = Localization::LocalizerText::Current();
    return localizer && localizer->HasText(key.c_str(), key.size());
}

void LocalizeInPlace(string& text)
{
    if (const Localization::LocalizerText* localizer = Localization::LocalizerText::Current())
        text = localizer->Replace(text);
}

}  // namespace Game
