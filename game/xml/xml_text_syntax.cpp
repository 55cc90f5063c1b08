/*
 * Walks the text with one cursor and returns names and quoted values as raw slices of it, with
 * entities still encoded. Those slices point into the text, so they are good only while it lives.
 * ReadHeader settles whether the document is UTF-8, so it has to run before ConvertDataString,
 * which converts to ANSI by that flag. Decoded values share one buffer, and each conversion
 * overwrites the last. Names are decoded apart from it, without a code page conversion. Errors are
 * reported at the cursor, or at a remembered start for something left unclosed.
 */
#include <cstdint>
#include <cstring>

#include "game/stdlib/stdlib_str_utils.h"
#include "game/xml/xml_exceptions.h"
#include "game/xml/xml_text_parser.h"

namespace DXML {
namespace {

struct Entity {
    const char* text;
    int length;
    char character;
};

constexpr Entity entities[] = {
    {"&amp;", 5, '&'}, {"&lt;", 4, '<'}, {"&gt;", 4, '>'}, {"&quot;", 6, '"'}, {"&apos;", 6, '\''},
};

// The entity at the bytes, or null.
const Entity* EntityAt(const char* at, int left)
{
    // The length test comes before the compare, so an entity cut off by the end of the text is
    // never read past it: with 3 bytes left nothing can match, as the shortest entity takes 4.
    for (const Entity& entity : entities)
        if (left >= entity.length && std::memcmp(at, entity.text, static_cast<size_t>(entity.length)) == 0)
            return &entity;
    return nullptr;
}

constexpr bool IsSpace(char c)
{
    return c == '\t' || c == ' ' || c == '\r' || c == '\n';
}

constexpr bool IsNameStart(char c)
{
    // Without the cast a signed char would make bytes from 0x80 up negative, and letters outside
    // ASCII would not count as name characters. Digits may start a name; '-', '.' and ':' may only
    // follow.
    const unsigned char u = static_cast<unsigned char>(c);
    return (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || (u >= '0' && u <= '9') || u == '_' || u >= 0x80;
}

constexpr bool IsNameChar(char c)
{
    return IsNameStart(c) || c == '-' || c == '.' || c == ':';
}

// Byte classes for the cursor's runs.
enum : uint8_t { kSpace = 1, kName = 2, kNotQuote = 4, kNotAngle = 8 };

// One lookup per byte, with the classes as bits that combine: a space holds kSpace, kNotQuote and
// kNotAngle (1 + 4 + 8 = 13), a double quote only kNotAngle (8).
struct Classes {
    uint8_t of[256];
};

constexpr Classes MakeClasses()
{
    Classes classes{};
    for (int c = 0; c < 256; ++c) {
        const char b = static_cast<char>(c);
        classes.of[c] = static_cast<uint8_t>((IsSpace(b) ? kSpace : 0) | (IsNameChar(b) ? kName : 0) |
                                             (b != '"' ? kNotQuote : 0) | (b != '<' ? kNotAngle : 0));
    }
    return classes;
}

constexpr Classes classes = MakeClasses();

} // namespace

// The text pointer is still null here; it must be set to what the cursor walks before a name or
// value is read, since slices are built from it.
TextSyntaxParser::TextSyntaxParser(StdLib::IStreamIn* in) : in(in), valueBuffer(512)
{
    valueBuffer.GrowTo(2048);
}

TextSyntaxParser::~TextSyntaxParser() = default;

void TextSyntaxParser::ThrowError(const string& message) const
{
    throw ESyntaxError(StrUtils::Format("%s: %s", parser.GetPositionText().c_str(), message.c_str()));
}

void TextSyntaxParser::ThrowErrorAt(const string& message, const StdLib::BaseParser::Position& where) const
{
    throw ESyntaxError(
        StrUtils::Format("%s: %s", where.ToText(parser.GetFileName()).c_str(), message.c_str()));
}

// Comments count as spacing, so the loop goes on until neither a space nor a comment stands under
// the cursor.
void TextSyntaxParser::SkipSpaces()
{
    for (;;) {
        const char c = Peek();
        if (c == '<' && parser.IsNext("<!--")) {
            const StdLib::BaseParser::Position start = parser.GetPosition();
            parser.AdvancePos(4);
            // The opening four bytes are already behind the cursor, so their dashes cannot serve
            // the closing mark: "<!-->" does not end a comment.
            while (!parser.IsNext("-->")) {
                if (parser.AtEnd())
                    ThrowErrorAt("incomplete comment", start);
                parser.AdvancePos(1);
            }
            parser.AdvancePos(3);
            continue;
        }
        if (c == 0 || !IsSpace(c))
            return;
        parser.AdvanceWhile(classes.of, kSpace);
    }
}

StdLib::RefString TextSyntaxParser::ReadIdentifier()
{
    SkipSpaces();
    if (parser.AtEnd())
        ThrowError("identifier expected");
    auto tokenWidth = [this]() -> int {
        const char c = Peek();
        if (c == '&') {
            // An unknown entity has width 0: it is an error at the start of a name and ends the
            // name further on.
            const Entity* entity = EntityAt(parser.Current(), textLength - parser.GetPosition().offset);
            return entity ? entity->length : 0;
        }
        return IsNameChar(c) ? 1 : 0;
    };
    const char first = Peek();
    const int firstWidth = tokenWidth();
    if (firstWidth == 0 || (first != '&' && !IsNameStart(first)))
        ThrowError("unexpected character in identifier");
    const int start = parser.GetPosition().offset;
    int finish = start;
    // Widths are counted in raw bytes. For "a&amp;b " the run "a" ends at 1, the entity at 6 and
    // the run "b" at 7, so the slice is 7 bytes long and NameText later makes "a&b" of it.
    for (int width = firstWidth;;) {
        if (width == 1) {
            // A run of plain name characters in one move.
            finish = parser.AdvanceWhile(classes.of, kName);
        } else {
            finish = parser.GetPosition().offset + width;
            parser.AdvancePos(width);
        }
        if (parser.AtEnd())
            ThrowError("incomplete identifier");
        width = tokenWidth();
        if (width == 0)
            break;
    }
    return {text + start, finish - start};
}

StdLib::RefString TextSyntaxParser::ReadAttributeValue()
{
    // One character each: told by the byte under the cursor (0 at the end).
    SkipSpaces();
    if (Peek() != '=')
        ThrowError("'=' expected");
    parser.AdvancePos(1);
    SkipSpaces();
    if (Peek() != '"')
        ThrowError("'\"' expected");
    const StdLib::BaseParser::Position quote = parser.GetPosition();
    parser.AdvancePos(1);
    // The value runs from the byte after the quote to the closing quote,
    // line breaks included.
    const int start = quote.offset + 1;
    parser.AdvanceWhile(classes.of, kNotQuote);
    if (parser.AtEnd())
        ThrowErrorAt("incomplete string", quote);
    // The cursor stands on the closing quote, which stays out of the slice. With ="ab" at offset 0
    // the quote is at 1, start is 2 and before is 4, giving length 2; an empty value gives length
    // 0.
    const int before = parser.GetPosition().offset;
    parser.AdvancePos(1);
    return {text + start, before - start};
}

void TextSyntaxParser::SkipToAngle()
{
    parser.AdvanceWhile(classes.of, kNotAngle);
}

void TextSyntaxParser::ReadHeader()
{
    SkipSpaces();
    if (parser.IsNext("\xEF\xBB\xBF")) {
        parser.AdvancePos(3);
        utf8 = true;
    }
    SkipSpaces();
    if (!parser.IsNext("<?xml"))
        return;
    const StdLib::BaseParser::Position start = parser.GetPosition();
    parser.AdvancePos(5);
    for (;;) {
        if (parser.IsNext("?>")) {
            parser.AdvancePos(2);
            return;
        }
        if (parser.AtEnd())
            ThrowErrorAt("incomplete header", start);
        if (parser.IsNext("encoding")) {
            parser.AdvancePos(8);
            const StdLib::RefString value = ReadAttributeValue();
            // The compare is byte for byte, and another encoding name does not clear a flag set by
            // the byte-order mark.
            if ((value.len == 5 && std::memcmp(value.str, "UTF-8", 5) == 0)
                || (value.len == 4 && std::memcmp(value.str, "UTF8", 4) == 0))
                utf8 = true;
        } else {
            parser.AdvancePos(1);
        }
    }
}

int TextSyntaxParser::ConvertDataString(const StdLib::RefString& raw)
{
    // Decoding never lengthens the text, as an entity of 4 to 6 bytes becomes one, so the raw
    // length plus the closing zero is enough.
    valueBuffer.GrowTo(raw.len + 1);
    char* out = valueBuffer.Data();
    int length = 0;
    for (int i = 0; i < raw.len;) {
        if (raw.str[i] != '&') {
            out[length++] = raw.str[i++];
            continue;
        }
        const Entity* entity = EntityAt(raw.str + i, raw.len - i);
        if (!entity)
            ThrowError(StrUtils::Format("invalid entity in value near pos %d: '%s'", i, raw.ToStringSlow().c_str()));
        out[length++] = entity->character;
        i += entity->length;
    }
    out[length] = 0;
    // A value of ASCII characters (no zero among them) reads the same in
    // UTF-8 and in every ANSI code page: it needs no conversion.
    const auto ascii = [](const char* bytes, int count) {
        // The subtraction is unsigned: 0 wraps to a huge number and fails, 1 to 0x7F give 0 to
        // 0x7E and pass, 0x80 gives 0x7F and fails.
        for (int i = 0; i < count; ++i)
            if (static_cast<unsigned char>(bytes[i]) - 1u >= 0x7Fu)
                return false;
        return true;
    };
    if (utf8 && length > 0 && !ascii(valueBuffer.Data(), length)) {
        StdLib::GrowCharBuffer<char>& converted = converter.Narrow();
        int convertedLength = 0;
        converter.UTF8ToANSI(valueBuffer.Data(), length, StdLib::Encoding::CP_THREAD_ACP, converted,
                             convertedLength);
        valueBuffer.GrowTo(convertedLength + 1);
        std::memcpy(valueBuffer.Data(), converted.Data(), static_cast<size_t>(convertedLength));
        valueBuffer.Data()[convertedLength] = 0;
        length = convertedLength;
    }
    return length;
}

void TextSyntaxParser::AssignName(string& to, const StdLib::RefString& raw) const
{
    if (std::memchr(raw.str, '&', static_cast<size_t>(raw.len)))
        to = NameText(raw);
    else
        to.assign(raw.str, static_cast<size_t>(raw.len));
}

bool TextSyntaxParser::NameIs(const StdLib::RefString& raw, const string& name) const
{
    if (std::memchr(raw.str, '&', static_cast<size_t>(raw.len)))
        return NameText(raw) == name;
    return name.size() == static_cast<size_t>(raw.len) && std::memcmp(name.data(), raw.str, name.size()) == 0;
}

string TextSyntaxParser::NameText(const StdLib::RefString& raw) const
{
    if (!std::memchr(raw.str, '&', static_cast<size_t>(raw.len)))
        return string(raw.str, static_cast<size_t>(raw.len));
    string name;
    name.reserve(static_cast<size_t>(raw.len));
    for (int i = 0; i < raw.len;) {
        // An '&' that starts no known entity is kept as it is, where ConvertDataString would
        // throw.
        const Entity* entity = raw.str[i] == '&' ? EntityAt(raw.str + i, raw.len - i) : nullptr;
        name += entity ? entity->character : raw.str[i];
        i += entity ? entity->length : 1;
    }
    return name;
}

} // namespace DXML
