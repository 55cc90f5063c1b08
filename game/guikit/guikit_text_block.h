#pragma once
// A block of tagged text: its assembled text, the styles of its
// characters, its layout parameters, the blocks nested in it and, once
// composed, its lines and area.
//
//     // made by TaggedTextBase::Parse from a block element of the markup
//     block.compositor->Compose(block, control);
//     block.Offset(0, 40);
//     block.Draw(control);
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "base/string.h"
#include "game/game_api.h"
#include "game/guikit/guikit_glyph_context.h"
#include "game/guikit/guikit_glyph_line.h"
#include "game/guikit/guikit_tagged_text_settings.h"

class TiXmlElement;

namespace GUI {
class VisualComponent;
}

namespace GUI::Internal {
class TextStore;
}

namespace GUI::TaggedText {

class TextBlock;

class GAME_API GlyphCompositor {
public:
    virtual ~GlyphCompositor();
    virtual void Compose(TextBlock& block, const VisualComponent& control) = 0;
};

// Breaks a block's text into lines that fit the control's width.
class GAME_API GlyphCompositorBase : public GlyphCompositor {
public:
    void Compose(TextBlock& block, const VisualComponent& control) override;
};

class GAME_API TextBlock {
public:
    // The block of the element: its attributes over the settings' layout,
    // the left and right margins added to the enclosing ones, and the text
    // of its content in the style it starts with.
    TextBlock(const TiXmlElement& element, const TextLayoutParams& enclosing, const FontStyle& start);
    virtual ~TextBlock();
    // Draws the lines inside the control's rectangle, then the nested blocks.
    virtual void Draw(const VisualComponent& control);
    // Moves the area, the lines and the nested blocks.
    void Offset(int dx, int dy);
    // Drops the characters first..last from the text and the styles alike.
    void RemoveText(int32_t first, int32_t last);

    std::unique_ptr<GlyphCompositor> compositor;
    std::unique_ptr<GlyphContext> context;
    std::vector<std::shared_ptr<GlyphLine>> lines;
    std::vector<std::shared_ptr<TextBlock>> children;
    std::map<int32_t, std::shared_ptr<TextBlock>> childAt;
    string text;
    int32_t x = 0;
    int32_t y = 0;
    int32_t width = 0;
    int32_t height = 0;
    TextLayoutParams params;

private:
    friend class GlyphCompositorBase;
    friend class TaggedTextBase;
    friend class GUI::Internal::TextStore;
    // Builds the block from the element into its empty state (as made by
    // the constructor's start, or emptied by the document's store).
    void Build(const TiXmlElement& element, const TextLayoutParams& enclosing, const FontStyle& start);

    // Where composition takes its lines from while its document composes it.
    GUI::Internal::TextStore* store_ = nullptr;
};

}  // namespace GUI::TaggedText
