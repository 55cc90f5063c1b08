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
    // Without texts loaded (no packed file) every key shows as itself: a
    // lookup would only report the missing code page, from wherever a
    // window or message box asked.
    Localization::LocalizerText* localizer = follows_ ? GetLocalizer() : localizer_;
    if (localizer && localizer->Data().codePage != 0)
        localizer->LocalizeInPlace(text);
    return true;
}

}  // namespace Game
