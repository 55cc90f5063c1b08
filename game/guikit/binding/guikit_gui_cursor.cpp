// The GUI's cursor and localizer drivers.
#include "game/guikit/binding/guikit_gui_cursor.h"

#include "game/gui/gui_localizer.h"
#include "game/localization/localization_localizer_text.h"
#include "game/stdlib/stdlib_str_utils.h"

namespace Game {

const string& GUICursor::GetCursor() const { return StrUtils::EmptyString(); }

bool GUILocalizer::Localize(string& text)
{
    if (text.empty() || text[0] != '#')
        return false;
    if (Localization::LocalizerText* localizer = follows_ ? GetLocalizer() : localizer_)
        localizer->LocalizeInPlace(text);
    return true;
}

}  // namespace Game
