#pragma once
// A dialog's skin palette: its text style and colours by key. A dialog made
// takes its parent's palette.
//
//     dialog->Palette().Pal_Set(xUi::SKIN_STYLE, "f(arial_hq)s(9)c(200 200 200)e(shadow)");
//     dialog->Palette().Pal_Set(xUi::SKIN_COLOR, xColors::BLACK);
#include "base/color.h"
#include "base/string.h"
#include "ui/ui_api.h"

namespace xUi {

enum ePaletteKey : int { SKIN_STYLE = 0, SKIN_COLOR = 1, SKIN_COLOR_FRAME = 2 };

class UI_API ePalette {
public:
    // The text of SKIN_STYLE; other keys take no text.
    void Pal_Set(ePaletteKey key, const string& text);
    // The colour of SKIN_COLOR or SKIN_COLOR_FRAME; SKIN_STYLE takes none.
    void Pal_Set(ePaletteKey key, const eRGBAColor& colour);
    const string& Style() const { return style_; }
    // Transparent black for a key without a colour.
    eRGBAColor Colour(ePaletteKey key) const;

private:
    string style_;
    eRGBAColor colour_;
    eRGBAColor frame_;
};

}  // namespace xUi
