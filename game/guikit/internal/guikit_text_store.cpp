// Keeping a document's blocks and lines from one parse and composition for the next.
#include "game/guikit/internal/guikit_text_store.h"

#include <typeinfo>
#include <utility>

namespace GUI::Internal {

using TaggedText::GlyphCompositorBase;
using TaggedText::GlyphLine;
using TaggedText::TextBlock;

// Takes the block only when the caller's pointer is its sole owner; otherwise the pointer is left
// with the caller untouched.
void TextStore::Keep(std::shared_ptr<TextBlock>&& block)
{
    if (nextBlock_ > 0) {
        // Blocks the last parse left unused stay for the next one, in order.
        blocks_.erase(blocks_.begin(), blocks_.begin() + static_cast<std::ptrdiff_t>(nextBlock_));
        nextBlock_ = 0;
    }
    if (block.use_count() == 1)
        blocks_.push_back(std::move(block));
}

std::shared_ptr<TextBlock> TextStore::MakeBlock(const TiXmlElement& element, const TextLayoutParams& enclosing,
                                                const FontStyle& start)
{
    while (nextBlock_ < blocks_.size()) {
        std::shared_ptr<TextBlock> block = std::move(blocks_[nextBlock_++]);
        // The last kept block is already in the local pointer, so the list can be cleared and the
        // index restarted without losing it.
        if (nextBlock_ == blocks_.size()) {
            blocks_.clear();
            nextBlock_ = 0;
        }
        // A copy of the document may hold it as well.
        if (block.use_count() == 1) {
            Empty(*block);
            block->Build(element, enclosing, start);
            return block;
        }
    }
    return std::make_shared<TextBlock>(element, enclosing, start);
}

std::shared_ptr<GlyphLine> TextStore::MakeLine(std::string_view text)
{
    while (!lines_.empty()) {
        // Taken from the back, where removal shifts nothing; which line is used does not matter,
        // as Remake gives it the new text.
        std::shared_ptr<GlyphLine> line = std::move(lines_.back());
        lines_.pop_back();
        if (line.use_count() == 1) {
            line->Remake(text);
            return line;
        }
    }
    return std::make_shared<GlyphLine>(text);
}

// Strips a block for Build and saves its lines for MakeLine on the way.
void TextStore::Empty(TextBlock& block)
{
    const TaggedText::GlyphCompositor* compositor = block.compositor.get();
    // typeid compares the exact dynamic type, so a derived compositor is replaced by a plain one
    // and a plain one is kept. The null test must come first, as typeid on a dereferenced null
    // pointer throws.
    if (!compositor || typeid(*compositor) != typeid(GlyphCompositorBase))
        block.compositor = std::make_unique<GlyphCompositorBase>();
    // Must run before the lines are cleared, or those held only by this block would be destroyed
    // instead of saved.
    for (std::shared_ptr<GlyphLine>& line : block.lines)
        if (line.use_count() == 1)
            lines_.push_back(std::move(line));
    block.lines.clear();
    block.children.clear();
    block.childAt.clear();
    block.text.clear();
    block.x = 0;
    block.y = 0;
    block.width = 0;
    block.height = 0;
}

}  // namespace GUI::Internal
