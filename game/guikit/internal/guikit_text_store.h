#pragma once
// The blocks and lines of a tagged-text document's last parse and
// composition, kept for its next one: a block or line that nothing else
// holds is built anew instead of being allocated again, its texts and lists
// keeping their room.
//
//     store.Keep(std::move(block));                     // when the document is cleared
//     auto block = store.MakeBlock(element, params, style);   // a kept block, else a new one
//     auto line = store.MakeLine("a text");             // a kept line, else a new one
#include <memory>
#include <string_view>
#include <vector>

#include "game/guikit/guikit_text_block.h"

namespace GUI::Internal {

class TextStore {
public:
    // Keeps the block whole when only the document holds it; blocks are
    // built anew in the order they were kept.
    void Keep(std::shared_ptr<TaggedText::TextBlock>&& block);
    std::shared_ptr<TaggedText::TextBlock> MakeBlock(const TiXmlElement& element, const TextLayoutParams& enclosing,
                                                     const FontStyle& start);
    std::shared_ptr<TaggedText::GlyphLine> MakeLine(std::string_view text);

private:
    // Empties the block as a new one is, its lines that only it holds kept.
    void Empty(TaggedText::TextBlock& block);

    std::vector<std::shared_ptr<TaggedText::TextBlock>> blocks_;
    size_t nextBlock_ = 0;
    std::vector<std::shared_ptr<TaggedText::GlyphLine>> lines_;
};

}  // namespace GUI::Internal
