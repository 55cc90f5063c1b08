// The skin palette.
#include "ui/palette.h"

namespace xUi {

void ePalette::Pal_Set(ePaletteKey key, const string& text)
{
    // Other keys leave the stored style untouched.
    if (key == SKIN_STYLE)
        style_ = text;
}

void ePalette::Pal_Set(ePaletteKey key, const eRGBAColor& colour)
{
    // SKIN_STYLE fails both tests, so a colour sent under it is dropped and both stored colours
    // stay as they were.
    if (key == SKIN_COLOR)
        colour_ = colour;
    else if (key == SKIN_COLOR_FRAME)
        frame_ = colour;
}

eRGBAColor ePalette::Colour(ePaletteKey key) const
{
    return key == SKIN_COLOR ? colour_ : key == SKIN_COLOR_FRAME ? frame_ : eRGBAColor();
}

}  // namespace xUi
