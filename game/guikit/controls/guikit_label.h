#pragma once
// A text of the window ("LABEL"): its "caption" in the font named by "font"
// ("INT00B" unless set) and the colour "font_color" ("WHITE"), a line for
// each "|" or line feed, "kerning" pixels after each character and
// "spacing" between lines ("colorized" when the caption carries colour
// tags). In "formatted_mode"
// the caption is tagged text, laid out for the label's rectangle and drawn
// by the rich-text engine.
//
//     auto* note = root->CreateChild("LABEL", "note", false, false);
//     note->SetPropertyByName("formatted_mode", GUI::PropertyValue::Bool(true));
//     note->SetPropertyByName("caption", GUI::PropertyValue::String("<root><block>Hello</block></root>"));
//     int height = GUI::Label::MeasureTextHeight(static_cast<GUI::Label*>(note), caption, 200);
#include <cstdint>
#include <memory>

#include "base/string.h"
#include "game/game_api.h"
#include "game/guikit/controls/guikit_visual_component.h"

namespace GUI {

namespace TaggedText {
class TaggedTextBase;
}

class GAME_API Label : public VisualComponent {
public:
    Label();
    ~Label() override;

    // Lays the caption out anew for the label's rectangle.
    virtual void Refresh();
    // Plain: each line of the caption at the label's left, one below the
    // other. In formatted mode: lays the caption out when it or the label's
    // place or width changed since the last layout, then draws it.
    bool Draw(float dt) override;
    bool IsFormatted() const;
    // The height of the tagged layout; 0 before one.
    int GetTextExtent() const;
    // Sets the label's "width" and "caption", lays it out and answers the
    // height the text needs: the tagged layout's in formatted mode, else
    // its lines (at "|" and line feeds) of the font's line height and
    // "spacing" with no spacing after the last, at least 0. A null label,
    // or no font out of formatted mode, gives 0.
    static int MeasureTextHeight(Label* label, const string& text, int width);

protected:
    void FillProperties() override;

private:
    // The caption as the rich-text engine takes it: line breaks and tabs
    // dropped and, when the settings accept plain text, plain text wrapped
    // into a root and a block.
    string PreparedCaption() const;
    void Layout(const string& prepared);
    bool DrawPlain();

    int32_t captionId_ = -1;
    int32_t fontId_ = -1;
    int32_t fontColorId_ = -1;
    int32_t kerningId_ = -1;
    int32_t spacingId_ = -1;
    int32_t formattedId_ = -1;
    std::unique_ptr<TaggedText::TaggedTextBase> tagged_;
    ScreenRect laidOutRect_;
    string laidOutText_;
    bool laidOut_ = false;
};

}  // namespace GUI
