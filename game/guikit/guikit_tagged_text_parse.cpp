// Parsing tagged-text markup into blocks, their texts and style trees.
#include <tinyxml.h>

#include <charconv>
#include <climits>
#include <cstdlib>
#include <cstring>

#include "game/guikit/guikit_color_table.h"
#include "game/guikit/guikit_fonts_manager.h"
#include "game/guikit/guikit_tagged_text.h"
#include "game/stdlib/stdlib_report.h"
#include "game/stdlib/stdlib_str_utils.h"
#include "game/xml/internal/xml_tiny_document.h"

namespace GUI::TaggedText {
namespace {

constexpr xDebug::eWhere kParseWhere{"GUI/TaggedText::Parse", 0};

// Leading blanks, a sign and the leading digits; anything else reads 0.
int32_t LeadingInt(const char* text)
{
    const long value = std::strtol(text, nullptr, 10);
    return static_cast<int32_t>(value < INT_MIN ? INT_MIN : value > INT_MAX ? INT_MAX : value);
}

// An optionally signed decimal integer and nothing else; otherwise 0.
int32_t WholeInt(const char* text)
{
    const char* first = text + (*text == '+' ? 1 : 0);
    const char* last = text + std::strlen(text);
    int32_t value = 0;
    const auto [end, error] = std::from_chars(first, last, value);
    return error == std::errc() && end == last && first != last ? value : 0;
}

int32_t IntAttribute(const TiXmlElement& element, const char* name, int32_t fallback)
{
    const char* value = element.Attribute(name);
    return value ? LeadingInt(value) : fallback;
}

void ReadStyle(const TiXmlElement& element, const char* kerningName, FontStyle& style, const char* faceName,
               const char* colourName)
{
    if (const char* face = element.Attribute(faceName))
        style.face = face;
    if (const char* colour = element.Attribute(colourName))
        style.color = colour;
    if (const char* kerning = element.Attribute(kerningName))
        style.kerning = WholeInt(kerning);
}

Color ResolveColour(const string& name)
{
    const int32_t value = Dwcolors::ColorTable::Exists() ? Dwcolors::ColorTable::Instance().GetColor(name)
                                                         : Dwcolors::ColorTable::ParseColor(name);
    const auto argb = static_cast<uint32_t>(value);
    return Color{static_cast<uint8_t>(argb >> 24), static_cast<uint8_t>(argb >> 16), static_cast<uint8_t>(argb >> 8),
                 static_cast<uint8_t>(argb)};
}

GlyphContext::GlyphInfo Resolve(Font* font, const FontStyle& style)
{
    return GlyphContext::GlyphInfo{font, ResolveColour(style.color), style.kerning};
}

// One "font" element's style and the characters it encloses.
struct Entry {
    int32_t first = 0;
    int32_t count = 0;
    FontStyle style;
};

// Assembles a block's text from its element's content.
class Assembler {
public:
    Assembler(TextBlock& block, const FontStyle& start) : block_(block), style_(start) {}

    void Content(const TiXmlNode& parent)
    {
        for (const TiXmlNode* node = parent.FirstChild(); node; node = node->NextSibling()) {
            if (const TiXmlText* run = node->ToText()) {
                Text(run->Value());
            } else if (const TiXmlElement* element = node->ToElement()) {
                if (std::strcmp(element->Value(), "font") == 0)
                    Font(*element);
                else if (std::strcmp(element->Value(), "block") == 0)
                    Nested(*element);
            }
        }
    }

    std::vector<Entry> entries;

private:
    void Text(const char* run)
    {
        string& text = block_.text;
        const size_t before = text.size();
        if (!text.empty())
            text += ' ';
        text += run;
        CollapseBlanks(before == 0 ? 0 : before - 1);
        Grow(static_cast<int32_t>(text.size()) - static_cast<int32_t>(before));
    }

    // Runs of blanks shrink to one; the text before from was collapsed already.
    void CollapseBlanks(size_t from)
    {
        string& text = block_.text;
        size_t out = from;
        for (size_t in = from; in < text.size(); ++in)
            if (!(text[in] == ' ' && out > 0 && text[out - 1] == ' '))
                text[out++] = text[in];
        text.resize(out);
    }

    void Grow(int32_t growth)
    {
        for (size_t index : open_)
            entries[index].count += growth;
    }

    void Font(const TiXmlElement& element)
    {
        ReadStyle(element, "kerning", style_, "face", "color");
        entries.push_back(Entry{static_cast<int32_t>(block_.text.size()), 0, style_});
        open_.push_back(entries.size() - 1);
        Content(element);
        open_.pop_back();
    }

    void Nested(const TiXmlElement& element)
    {
        if (!block_.text.empty()) {
            block_.text += ' ';
            Grow(1);
        }
        auto child = std::make_shared<TextBlock>(element, block_.params, style_);
        block_.children.push_back(child);
        block_.childAt[static_cast<int32_t>(block_.text.size())] = child;
    }

    TextBlock& block_;
    FontStyle style_;
    std::vector<size_t> open_;
};

}  // namespace

TextBlock::TextBlock(const TiXmlElement& element, const TextLayoutParams& enclosing, const FontStyle& start)
    : compositor(std::make_unique<GlyphCompositorBase>())
{
    const TextLayoutParams& defaults = GetTaggedTextSettings().defaultParams;
    params.indent = IntAttribute(element, "indent", defaults.indent);
    params.leftMargin = IntAttribute(element, "leftMargin", defaults.leftMargin);
    params.topMargin = IntAttribute(element, "topMargin", defaults.topMargin);
    params.rightMargin = IntAttribute(element, "rightMargin", defaults.rightMargin);
    params.bottomMargin = IntAttribute(element, "bottomMargin", defaults.bottomMargin);
    const char* interval = element.Attribute("lineInterval");
    params.lineInterval = interval ? static_cast<float>(std::strtod(interval, nullptr)) : defaults.lineInterval;
    const char* align = element.Attribute("align");
    params.align = align ? string(align) : defaults.align;
    params.leftMargin += enclosing.leftMargin;
    params.rightMargin += enclosing.rightMargin;

    Assembler assembler(*this, start);
    assembler.Content(element);

    // The block's own font draws from its texture as much as the fonts inside it.
    GUI::Font* base = GetFontsManager().GetFont(start.face);
    base->EnsureTexture();
    context = std::make_unique<GlyphContext>(static_cast<int32_t>(text.size()), Resolve(base, start));
    // Unnested font elements, the usual markup, all become the root's children.
    context->tree->children.reserve(assembler.entries.size());
    for (const Entry& entry : assembler.entries) {
        if (entry.style.face.empty() || entry.style.face == " " || entry.count < 1)
            continue;
        GUI::Font* font = GetFontsManager().GetFont(entry.style.face);
        if (!font)
            continue;
        font->EnsureTexture();
        context->tree->InsertRange(entry.first, entry.first + entry.count - 1, Resolve(font, entry.style));
    }
}

void TaggedTextBase::Parse(const string& markup)
{
    if (!XMLNotes::Internal::NestingWithin(markup, kMaxMarkupDepth)) {
        Game::ReportError(kParseWhere,
                          StrUtils::Format("Tagged text nests deeper than %d elements", kMaxMarkupDepth));
        return;
    }
    const bool condensed = TiXmlBase::IsWhiteSpaceCondensed();
    TiXmlBase::SetCondenseWhiteSpace(false);
    // The padded copy keeps TinyXML inside the markup when it ends inside a
    // UTF-8 character.
    const XMLNotes::Internal::TinyText padded(markup);
    TiXmlDocument document;
    document.Parse(padded.CString(), nullptr, TIXML_DEFAULT_ENCODING);
    TiXmlBase::SetCondenseWhiteSpace(condensed);
    const TiXmlElement* root = document.RootElement();
    if (!root)
        return;
    const TaggedTextSettings& settings = GetTaggedTextSettings();
    FontStyle style = settings.defaultStyle;
    const TiXmlNode* first = root->FirstChild();
    if (first && first->ToElement() && std::strcmp(first->Value(), "defaults") == 0) {
        ReadStyle(*first->ToElement(), "kerning", style, "font_face", "font_color");
        first = first->NextSibling();
    }
    if (!first || !first->ToElement())
        return;
    for (const TiXmlElement* element = first->ToElement(); element; element = element->NextSiblingElement())
        blocks.push_back(std::make_shared<TextBlock>(*element, settings.defaultParams, style));
}

}  // namespace GUI::TaggedText
