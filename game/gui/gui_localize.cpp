// The window texts through the game's localizer.
#include "game/gui/gui_localize.h"

#include <stdexcept>

#include "base/console.h"
#include "game/gui/gui_localizer.h"
#include "game/localization/localization_localizer_text.h"

namespace Game {
namespace {

// The console's error lines.
constexpr xConsole::eMode kErrorLine = 1;

// Runs the lookup; its report goes to the console as an error.
template <class F>
void Reported(F&& lookup)
{
    try {
        lookup();
    } catch (const std::runtime_error& error) {
        xConsole::eWriter(kErrorLine) << error.what() << xConsole::endl;
    }
}

}  // namespace

void LocalizeOrKeep(const string& text, string& out)
{
    out.clear();
    if (Localization::LocalizerText* localizer = GetLocalizer())
        Reported([&] { localizer->LocalizeText(text, out); });
    if (out.empty())
        out = text;
}

bool HasLocalizationKey(const string& key)
{
    Localization::LocalizerText* localizer = GetLocalizer();
    return localizer && localizer->HasKey(key.c_str(), uint32_t(key.size()));
}

void LocalizeInPlace(string& text)
{
    if (Localization::LocalizerText* localizer = GetLocalizer())
        Reported([&] { localizer->LocalizeInPlace(text); });
}

string LocalizedString(const string& key)
{
    string text = key;
    LocalizeInPlace(text);
    return text;
}

}  // namespace Game
