// Parsing tagged-text markup into blocks, their texts and style trees.
#include <tinyxml.h>

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "game/guikit/guikit_color_table.h"
#include "game/guikit/guikit_font.h"
#include "game/guikit/guikit_fonts_manager.h"
#include "game/guikit/guikit_tagged_text.h"
#include "game/guikit/internal/guikit_text_words.h"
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

// Resolves styles' colours, the last name's answer kept: a block's font
// elements mostly carry on the colour of the one before.
class Colours {
public:
    Color Of(const string& name)
    {
        if (!known_ || name != name_) {
            colour_ = ResolveColour(name);
            name_ = name;
            known_ = true;
        }
        return colour_;
    }

private:
    string name_;
    Color colour_{};
    bool known_ = false;
};

// Finds fonts by face, the last few found kept: a block's font elements
// mostly name one or two faces again and again. A face not found (answered
// with a stand-in of another name) is asked again each time, as the manager
// reports each miss.
class Faces {
public:
    GUI::Font* Of(const string& face)
    {
        for (size_t i = 0; i < used_; ++i)
            if (known_[i].face == face)
                return known_[i].font;
        GUI::Font* font = GetFontsManager().GetFont(face);
        if (font && font->GetName() == GUI::Internal::Upper(face)) {
            Known& slot = known_[next_];
            slot.face = face;
            slot.font = font;
            next_ = (next_ + 1) % kKept;
            used_ = std::min(used_ + 1, kKept);
        }
        return font;
    }

private:
    static constexpr size_t kKept = 4;
    struct Known {
        string face;
        GUI::Font* font = nullptr;
    };
    std::array<Known, kKept> known_;
    size_t used_ = 0;
    size_t next_ = 0;
};

GlyphContext::GlyphInfo Resolve(Font* font, const FontStyle& style, Colours& colours)
{
    return GlyphContext::GlyphInfo{font, colours.Of(style.color), style.kerning};
}

// The first position from at (at least 1) to size holding a blank after a
// blank, or size. Eight characters a step where the machine's words keep
// their lowest-addressed byte lowest: bytes equal to a blank found without
// a branch (exactly: no carry crosses from one byte into the next).
size_t NextBlankPair(const char* text, size_t at, size_t size)
{
    if constexpr (std::endian::native == std::endian::little) {
        constexpr uint64_t kBytes = 0x0101010101010101;
        constexpr uint64_t kHigh = kBytes * 0x80;
        constexpr uint64_t kLow = kBytes * 0x7F;
        const auto blanks = [](uint64_t word) {
            const uint64_t v = word ^ (kBytes * ' ');
            return ~(((v & kLow) + kLow) | v) & kHigh;
        };
        for (; at + 8 <= size; at += 8) {
            uint64_t here = 0;
            uint64_t before = 0;
            std::memcpy(&here, text + at, 8);
            std::memcpy(&before, text + at - 1, 8);
            if (const uint64_t pairs = blanks(here) & blanks(before))
                return at + static_cast<size_t>(std::countr_zero(pairs)) / 8;
        }
    }
    while (at < size && !(text[at] == ' ' && text[at - 1] == ' '))
        ++at;
    return at;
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
                Text(run->ValueStr());
            } else if (const TiXmlElement* element = node->ToElement()) {
                if (std::strcmp(element->Value(), "font") == 0)
                    Font(*element);
                else if (std::strcmp(element->Value(), "block") == 0)
                    Nested(*element);
            }
        }
    }

    // Room for the text and the entries of the content at most.
    void Reserve(const TiXmlNode& parent)
    {
        size_t characters = 0;
        size_t fonts = 0;
        Measure(parent, characters, fonts);
        block_.text.reserve(characters);
        entries.reserve(fonts);
    }

    std::vector<Entry> entries;

private:
    static void Measure(const TiXmlNode& parent, size_t& characters, size_t& fonts)
    {
        for (const TiXmlNode* node = parent.FirstChild(); node; node = node->NextSibling()) {
            if (const TiXmlText* run = node->ToText()) {
                characters += run->ValueStr().size() + 1;
            } else if (const TiXmlElement* element = node->ToElement()) {
                if (std::strcmp(element->Value(), "font") == 0) {
                    ++fonts;
                    Measure(*element, characters, fonts);
                } else if (std::strcmp(element->Value(), "block") == 0) {
                    ++characters;
                }
            }
        }
    }

    // Appends one blank (to a text that has characters) and the run, and
    // shrinks the runs of blanks from the text's last character on to one.
    void Text(const std::string& run)
    {
        string& text = block_.text;
        const size_t before = text.size();
        if (before > 0)
            text += ' ';
        text += run;
        // A character leaves when it is a blank after a blank (from the
        // text's last character on). What stays before a character is the
        // character before it in the appended text (a dropped one was a
        // blank after a blank), so the blanks that leave are those after a
        // blank in the appended text: the stretches between them move down
        // whole. Mostly there is none, or only the one where the joining
        // blank meets a run starting with a blank.
        char* const start = text.data();
        const size_t size = text.size();
        const auto nextPair = [start, size](size_t at) { return NextBlankPair(start, at, size); };
        size_t pair = nextPair(before > 1 ? before - 1 : 1);
        if (pair >= size)
            return;
        char* out = start + pair;
        while (pair < size) {
            const size_t from = pair + 1;
            pair = nextPair(from);
            std::memmove(out, start + from, pair - from);
            out += pair - from;
        }
        text.resize(static_cast<size_t>(out - start));
    }

    // Its characters are those the text gains while its content is assembled.
    void Font(const TiXmlElement& element)
    {
        ReadStyle(element, "kerning", style_, "face", "color");
        const size_t entry = entries.size();
        const auto first = static_cast<int32_t>(block_.text.size());
        entries.push_back(Entry{first, 0, style_});
        Content(element);
        entries[entry].count = static_cast<int32_t>(block_.text.size()) - first;
    }

    void Nested(const TiXmlElement& element)
    {
        if (!block_.text.empty())
            block_.text += ' ';
        auto child = std::make_shared<TextBlock>(element, block_.params, style_);
        block_.children.push_back(child);
        block_.childAt[static_cast<int32_t>(block_.text.size())] = child;
    }

    TextBlock& block_;
    FontStyle style_;
};

}  // namespace

TextBlock::TextBlock(const TiXmlElement& element, const TextLayoutParams& enclosing, const FontStyle& start)
    : compositor(std::make_unique<GlyphCompositorBase>())
{
    Build(element, enclosing, start);
}

void TextBlock::Build(const TiXmlElement& element, const TextLayoutParams& enclosing, const FontStyle& start)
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
    assembler.Reserve(element);
    assembler.Content(element);

    // The block's own font draws from its texture as much as the fonts inside it.
    Faces faces;
    GUI::Font* base = faces.Of(start.face);
    base->EnsureTexture();
    Colours colours;
    const auto length = static_cast<int32_t>(text.size());
    const GlyphContext::GlyphInfo info = Resolve(base, start, colours);
    if (context && context->tree && context->tree.use_count() == 1) {
        // An emptied block's context, made anew in place.
        context->position = 0;
        context->length = length;
        GlyphContext::GlyphInfoTree& tree = *context->tree;
        tree.first = 0;
        tree.last = length;
        tree.info = info;
        tree.children.clear();
    } else {
        context = std::make_unique<GlyphContext>(length, info);
    }
    // Unnested font elements, the usual markup, all become the root's children.
    context->tree->children.reserve(assembler.entries.size());
    for (const Entry& entry : assembler.entries) {
        if (entry.style.face.empty() || entry.style.face == " " || entry.count < 1)
            continue;
        GUI::Font* font = faces.Of(entry.style.face);
        if (!font)
            continue;
        font->EnsureTexture();
        context->tree->InsertRange(entry.first, entry.first + entry.count - 1, Resolve(font, entry.style, colours));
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
    // Nothing here reports where in the markup a node stood: no rows and
    // columns are kept.
    document.SetTabSize(0);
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
        blocks.push_back(store_.MakeBlock(*element, settings.defaultParams, style));
}

}  // namespace GUI::TaggedText
