// Looking a font up: the size first, then the style among fonts of that
// size, then the family name; the later of equal fonts wins.
#include "render/text/internal/fonts_module.h"
#include "render/text/text_font.h"

namespace xRender::xText {

const eFont* FindFont(int size, const string& name, int style)
{
    const auto& fonts = eFonts::Get()->fonts;
    if (fonts.empty())
        return nullptr;
    if (size <= 0)
        size = defaultFontSize;
    size_t at = 0;
    while (at + 1 < fonts.size() && fonts[at + 1]->size <= size)
        ++at;
    const uint8_t found = fonts[at]->size;
    // From index "from" down to the first font of the found size: the
    // first that matches, else "from".
    auto walk = [&](size_t from, auto&& match) {
        for (size_t i = from + 1; i-- > 0 && fonts[i]->size == found;)
            if (match(*fonts[i]))
                return i;
        return from;
    };
    at = walk(at, [&](const eFont& f) { return f.GetStyle() == style; });
    if (!name.empty())
        at = walk(at, [&](const eFont& f) { return f.familyName == name; });
    return fonts[at].get();
}

}  // namespace xRender::xText
