// Keeping a document's lines from one composition for the next.
#include "game/guikit/internal/guikit_line_store.h"

#include <utility>

#include "game/guikit/guikit_text_block.h"

namespace GUI::Internal {

using TaggedText::GlyphLine;
using TaggedText::TextBlock;

void LineStore::Keep(TextBlock& block)
{
    for (std::shared_ptr<GlyphLine>& line : block.lines)
        if (line.use_count() == 1)
            lines_.push_back(std::move(line));
}

std::shared_ptr<GlyphLine> LineStore::Make(std::string_view text)
{
    while (!lines_.empty()) {
        std::shared_ptr<GlyphLine> line = std::move(lines_.back());
        lines_.pop_back();
        // A copy of the document may hold it as well.
        if (line.use_count() == 1) {
            line->Remake(text);
            return line;
        }
    }
    return std::make_shared<GlyphLine>(text);
}

}  // namespace GUI::Internal
