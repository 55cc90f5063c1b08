#pragma once
// The lines of a tagged-text document's last composition, kept for its
// next one: a line that nothing else holds is made anew for another text
// instead of being allocated again, its glyph list keeping its room.
//
//     store.Keep(block);                 // when the document is cleared
//     auto line = store.Make("a text");  // a kept line, else a new one
#include <memory>
#include <string_view>
#include <vector>

#include "game/guikit/guikit_glyph_line.h"

namespace GUI::TaggedText {
class TextBlock;
}

namespace GUI::Internal {

class LineStore {
public:
    // Takes the block's lines that only the block holds.
    void Keep(TaggedText::TextBlock& block);
    std::shared_ptr<TaggedText::GlyphLine> Make(std::string_view text);

private:
    std::vector<std::shared_ptr<TaggedText::GlyphLine>> lines_;
};

}  // namespace GUI::Internal
