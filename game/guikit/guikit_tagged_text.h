#pragma once
// A document of tagged text: the markup parsed into blocks, composed into
// lines for a control's width, scrolled, faded and drawn.
//
//     GUI::TaggedText::TaggedTextBase text;
//     text.Clear();
//     text.Parse("<root><block>Plain <font face='bold' color='red'>loud</font></block></root>");
//     text.ComposeAll(label);
//     text.Draw(label);
#include <cstdint>
#include <memory>
#include <vector>

#include "base/string.h"
#include "game/game_api.h"
#include "game/guikit/guikit_text_block.h"
#include "game/guikit/internal/guikit_text_store.h"

namespace GUI {

class VisualComponent;

// Removes every tag, from a "<" through the next ">"; a "<" without a
// following ">" and everything after it stay.
GAME_API void RemoveTags(string& text);

}  // namespace GUI

namespace GUI::TaggedText {

// Markup nested deeper than this is refused whole.
constexpr int kMaxMarkupDepth = 64;

class GAME_API TaggedTextBase {
public:
    virtual ~TaggedTextBase();
    // Appends the markup's top-level blocks; what the reader built before an
    // error is used, and markup nested too deep is reported and adds none.
    void Parse(const string& markup);
    void Clear();
    // Lays out every block, one below the other, from the unscrolled place.
    void ComposeAll(const VisualComponent& control);
    bool Fits(const VisualComponent& control) const;
    void Scroll(int dx, int dy);
    // Puts the first block offset pixels above the control's top; whether
    // text remains below that offset.
    bool SetScroll(const VisualComponent& control, int offset);
    void ResetScroll();
    void SetAlpha(float alpha);
    void Draw(const VisualComponent& control);

    int32_t height = 0;
    int32_t scrollX = 0;
    int32_t scrollY = 0;
    std::vector<std::shared_ptr<TextBlock>> blocks;

private:
    // The blocks cleared last and their lines, for the next parse and composition.
    GUI::Internal::TextStore store_;
};

}  // namespace GUI::TaggedText
