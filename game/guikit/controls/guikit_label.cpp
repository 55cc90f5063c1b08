// The label: its caption measured and, as tagged text, laid out and drawn.
#include "game/guikit/controls/guikit_label.h"

#include <algorithm>

#include "game/guikit/guikit_font.h"
#include "game/guikit/guikit_fonts_manager.h"
#include "game/guikit/guikit_tagged_text.h"
#include "game/guikit/guikit_tagged_text_settings.h"
#include "game/guikit/internal/guikit_colors.h"

namespace GUI {
namespace {

// Whether the text, after its leading blanks, opens a "<root>" element.
bool IsTaggedText(const string& text)
{
    // Empty or blank text gives npos and is not tagged. The match is exact: "  <root>" passes,
    // "<Root>" does not.
    const size_t first = text.find_first_not_of(" \t\r\n");
    return first != string::npos && text.compare(first, 6, "<root>") == 0;
}

// Counts as DrawPlain splits: "a|b" is two lines, "a|" is two with an empty last one, and empty
// text is one.
int LineCount(const string& text)
{
    return 1 + static_cast<int>(std::count_if(text.begin(), text.end(), [](char c) { return c == '|' || c == '\n'; }));
}

}  // namespace

Label::Label() : tagged_(std::make_unique<TaggedText::TaggedTextBase>()) { className_ = "Label"; }

Label::~Label() = default;

void Label::FillProperties()
{
    VisualComponent::FillProperties();
    captionId_ = AddProperty("caption", PropertyValue::String(""));
    fontId_ = AddProperty("font", PropertyValue::String("INT00B"));
    fontColorId_ = AddProperty("font_color", PropertyValue::String("WHITE"));
    kerningId_ = AddProperty("kerning", PropertyValue::Int(0));
    AddProperty("colorized", PropertyValue::Bool(false));
    spacingId_ = AddProperty("spacing", PropertyValue::Int(0));
    formattedId_ = AddProperty("formatted_mode", PropertyValue::Bool(false));
}

bool Label::IsFormatted() const { return GetPropertyValue(formattedId_).boolValue; }

string Label::PreparedCaption() const
{
    string text = GetPropertyValue(captionId_).stringValue;
    // Dropped, not turned into blanks, so a line feed between two words joins them. It comes
    // before the tests for tags, which then see the text without breaks.
    std::erase_if(text, [](char c) { return c == '\n' || c == '\r' || c == '\t'; });
    const TaggedTextSettings& settings = GetTaggedTextSettings();
    if (settings.processStandardText && !IsTaggedText(text)) {
        std::replace(text.begin(), text.end(), '|', ' ');
        // Cut before the tags are added, so that the limit counts the text alone and cannot cut
        // off a closing tag. A limit below 0 leaves nothing.
        if (static_cast<int64_t>(text.size()) > settings.maxTextLength)
            text.resize(static_cast<size_t>(std::max(0, settings.maxTextLength)));
        // Text that opens with a block of its own gets only the root. "Hi|all" ends as
        // "<root><block>Hi all</block></root>".
        if (text.compare(0, 6, "<block") != 0)
            text = "<block>" + text + "</block>";
        text = "<root>" + text + "</root>";
    }
    return text;
}

void Label::Layout(const string& prepared)
{
    tagged_->Clear();
    tagged_->Parse(prepared);
    tagged_->ComposeAll(*this);
    // The text and rectangle kept here are what Draw compares to tell whether this layout still
    // holds.
    laidOutText_ = prepared;
    laidOutRect_ = GetScreenRect();
    laidOut_ = true;
}

void Label::Refresh()
{
    // A plain label keeps no layout: DrawPlain reads the properties anew each time.
    if (IsFormatted())
        Layout(PreparedCaption());
}

bool Label::Draw(float)
{
    if (!IsFormatted())
        return DrawPlain();
    // Prepared on every draw, so a changed caption is noticed without a call to Refresh.
    const string prepared = PreparedCaption();
    const ScreenRect r = GetScreenRect();
    // A change of height alone keeps the layout.
    if (!laidOut_ || prepared != laidOutText_ || r.x != laidOutRect_.x || r.y != laidOutRect_.y ||
        r.width != laidOutRect_.width)
        Layout(prepared);
    tagged_->Draw(*this);
    return true;
}

bool Label::DrawPlain()
{
    const string& caption = GetPropertyValue(captionId_).stringValue;
    const string& face = GetPropertyValue(fontId_).stringValue;
    if (caption.empty() || face.empty())
        return true;
    Font* font = GetFontsManager().GetFont(face);
    const Color color = Internal::Unpacked(Internal::ResolveColor(GetPropertyValue(fontColorId_).stringValue));
    const int kerning = GetPropertyValue(kerningId_).intValue;
    // With a line height of 16 and a spacing of 2, lines start 18 pixels apart.
    const int step = static_cast<int>(font->LineHeight()) + GetPropertyValue(spacingId_).intValue;
    const ScreenRect r = GetScreenRect();
    int y = r.y;
    size_t first = 0;
    for (;;) {
        // Each separator ends a line, so "a||b" draws "a", an empty line and "b", the last two
        // steps below the first.
        const size_t end = caption.find_first_of("|\n", first);
        font->DrawText({r.x, y}, caption.substr(first, end == string::npos ? string::npos : end - first), color,
                       kerning, -1, false, 0);
        if (end == string::npos)
            return true;
        first = end + 1;
        y += step;
    }
}

int Label::GetTextExtent() const { return tagged_->height; }

int Label::MeasureTextHeight(Label* label, const string& text, int width)
{
    if (!label)
        return 0;
    // Both properties stay changed on the label after measuring. They are set before Refresh,
    // since the layout is made from them.
    label->SetPropertyByName("width", PropertyValue::Int(width));
    label->SetPropertyByName("caption", PropertyValue::String(text));
    label->Refresh();
    if (label->IsFormatted())
        return label->GetTextExtent();
    const string& face = label->GetPropertyValue(label->fontId_).stringValue;
    Font* font = face.empty() ? nullptr : GetFontsManager().GetFont(face);
    if (!font)
        return 0;
    const int spacing = label->GetPropertyValue(label->spacingId_).intValue;
    // Three lines of height 16 with spacing 2 need 18 * 3 - 2 = 52. A strongly negative spacing
    // could take this below 0, hence the max.
    return std::max(0, (static_cast<int>(font->LineHeight()) + spacing) * LineCount(text) - spacing);
}

}  // namespace GUI
