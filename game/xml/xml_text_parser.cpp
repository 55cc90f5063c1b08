/*
 * Builds a tree of nodes from XML text in one pass. Load obtains the bytes, creates the root and
 * calls ReadNode, which recurses into child nodes and sends value elements through
 * ReadValueElement and then SetValue. Names and raw texts travel as RefStrings, views into the
 * text, so the bytes must stay in place until the tree is done. Attributes and values gather in a
 * Staged slot for their node's depth before the node takes them.
 */
#include <cstring>

#include "game/stdlib/stdlib_str_utils.h"
#include "game/stdlib/stdlib_stream.h"
#include "game/xml/xml_exceptions.h"
#include "game/xml/xml_node.h"
#include "game/xml/xml_text_parser.h"

namespace DXML {
namespace {

bool SameBytes(const StdLib::RefString& a, const StdLib::RefString& b)
{
    return a.len == b.len && std::memcmp(a.str, b.str, static_cast<size_t>(a.len)) == 0;
}

} // namespace

DOMTextParser::DOMTextParser(StdLib::IStreamIn& in, const char* name) : TextSyntaxParser(&in), IReader(name)
{
    valueName.reserve(32);
}

void DOMTextParser::Load(Node*& root)
{
    const int length = in->GetSize() - in->GetPos();
    if (length <= 0)
        ThrowError("Cannot read xml from empty stream");
    // A stream whose bytes are already in memory is parsed in place; otherwise they are copied to
    // ownText_, which must live as long as the views into it.
    text = reinterpret_cast<const char*>(in->GetDataPtr());
    if (!text) {
        ownText_.assign(static_cast<size_t>(length), 0);
        in->Read(ownText_.data(), length);
        text = ownText_.data();
    }
    textLength = length;
    parser.SetInputStream(text, length, IReader::GetName());
    ReadHeader();
    SkipSpaces();
    if (!parser.IsNext("<"))
        ThrowError("Root item expected");
    // The position of '<' is kept so that a wrong end tag can be reported together with where its
    // node began.
    const StdLib::BaseParser::Position start = parser.GetPosition();
    parser.AdvancePos(1);
    const StdLib::RefString name = ReadIdentifier();
    // root is set before the content is read, so when ReadNode throws, the partial tree is still
    // in the caller's pointer.
    root = new Node(NameText(name));
    ReadNode(*root, start, 1);
    // Swapping with an empty vector gives the memory back, which clear() need not do. Views into
    // ownText_ end here.
    std::vector<char>().swap(ownText_);
}

// Depth starts at 1 and uses slot 0; a depth of 0 would index out of range. At most one node is
// open per depth, so siblings can reuse a slot.
DOMTextParser::Staged& DOMTextParser::StagedAt(int depth)
{
    while (staged_.size() < static_cast<size_t>(depth))
        staged_.emplace_back();
    Staged& staged = staged_[static_cast<size_t>(depth - 1)];
    // What a node that threw left behind.
    staged.attributes.clear();
    staged.values.clear();
    return staged;
}

// Expects the parser just behind the node's name and returns just behind the node's end.
void DOMTextParser::ReadNode(Node& node, const StdLib::BaseParser::Position& start, int depth)
{
    // This bounds the recursion, and so the stack: a depth of maxReadDepth passes, one more
    // throws.
    if (depth > maxReadDepth)
        ThrowErrorAt("nodes nest too deep", start);
    // A deque's elements stay where they are as deeper levels are added.
    Staged& staged = StagedAt(depth);
    for (;;) {
        SkipSpaces();
        const char c = Peek();
        if (c == '/' && parser.IsNext("/>")) {
            parser.AdvancePos(2);
            node.TakeAttributes(staged.attributes);
            node.ShrinkToFit();
            return;
        }
        if (c == '>') {
            parser.AdvancePos(1);
            break;
        }
        const StdLib::RefString name = ReadIdentifier();
        const StdLib::RefString raw = ReadAttributeValue();
        // The converted text sits in a shared buffer until the next conversion, so it is copied
        // into the attribute right away.
        const int length = ConvertDataString(raw);
        Attribute& attribute = staged.attributes.emplace_back();
        AssignName(attribute.name, name);
        attribute.value.assign(ValueBuffer(), length > 0 ? static_cast<size_t>(length) : 0);
    }
    node.TakeAttributes(staged.attributes);
    for (;;) {
        SkipSpaces();
        if (Peek() == '<' && parser.IsNext("</")) {
            parser.AdvancePos(2);
            const StdLib::RefString closing = ReadIdentifier();
            SkipSpaces();
            // GetChar also consumes the '>', so the parent goes on with the next element.
            if (parser.GetChar() == '>' && NameIs(closing, node.GetName())) {
                node.TakeValues(staged.values);
                node.ShrinkToFit();
                return;
            }
            ThrowError(StrUtils::Format("'</%s>' expected to close DXML::Node at %s", node.GetName().c_str(),
                                        start.ToText(parser.GetFileName()).c_str()));
        }
        if (Peek() != '<')
            ThrowError("unexpected symbol - DXML::Value or DXML::Node declaration expected");
        const StdLib::BaseParser::Position elementStart = parser.GetPosition();
        parser.AdvancePos(1);
        const StdLib::RefString name = ReadIdentifier();
        const int type = GetTypeFromPrefix(name.str, name.len);
        if (type == TYPE_NODE) {
            Node* child = new Node(NameText(name));
            // The child joins the tree before it is read, so an exception inside it does not lose
            // the pointer.
            node.AddNode(child);
            ReadNode(*child, elementStart, depth + 1);
            continue;
        }
        StdLib::RefString components[4];
        const StdLib::RefString valueText = ReadValueElement(name, type, elementStart, components);
        // The type prefix is cut from the stored name: a 7-byte element name with a 2-byte prefix
        // leaves 5 bytes.
        const int prefixLength = GetValueParsingData(type)->prefixLength;
        if (name.len == prefixLength)
            ThrowErrorAt("DXML::Value - non-empty name expected", elementStart);
        Value& value = staged.values.emplace_back();
        AssignName(valueName, {name.str + prefixLength, name.len - prefixLength});
        value.SetName(valueName);
        SetValue(value, type, valueText, components, elementStart);
    }
}

// Expects the parser just behind the element's name. The result has a null str for an element
// closed by "/>" and for a type made of components; an empty text between two tags gives a
// non-null str of length 0, and SetValue tells the two apart.
StdLib::RefString DOMTextParser::ReadValueElement(const StdLib::RefString& name, int type,
                                                  const StdLib::BaseParser::Position& elementStart,
                                                  StdLib::RefString (&components)[4])
{
    const ValueParsingData& row = *GetValueParsingData(type);
    // Components must come in the table's order, so a point that gives y before x throws.
    for (int i = 0; i < row.componentCount; ++i) {
        const char* component = row.components[i].name;
        // The message is made only for the error.
        const auto missing = [component] { return StrUtils::Format("attribute '%s' expected", component); };
        SkipSpaces();
        if (const char c = Peek(); (c == '/' && parser.IsNext("/>")) || c == '>') {
            parser.AdvancePos(parser.IsNext("/>") ? 2 : 1);
            ThrowError(missing());
        }
        const StdLib::RefString id = ReadIdentifier();
        if (id.len != static_cast<int>(std::strlen(component)) || std::memcmp(id.str, component, id.len) != 0)
            ThrowError(missing());
        components[i] = ReadAttributeValue();
    }
    SkipSpaces();
    if (Peek() == '/' && parser.IsNext("/>")) {
        parser.AdvancePos(2);
        return {};
    }
    if (row.componentCount > 0)
        return {};
    if (Peek() != '>')
        ThrowError("'>' expected");
    // With '>' at offset 10 and "</" at 15, the text starts at 11 and is 4 bytes long.
    const int start = parser.GetPosition().offset + 1;
    parser.AdvancePos(1);
    StdLib::BaseParser::Position closeStart;
    for (;;) {
        SkipToAngle();
        // The first "</" ends the value; another angle bracket before it is passed over as part of
        // the text.
        if (Peek() == '<' && parser.IsNext("</")) {
            closeStart = parser.GetPosition();
            parser.AdvancePos(2);
            break;
        }
        if (parser.AtEnd())
            ThrowErrorAt("incomplete value", elementStart);
        parser.AdvancePos(1);
    }
    // The text keeps its line breaks, those right after the '>' too.
    const StdLib::RefString valueText{text + start, closeStart.offset - start};
    const StdLib::RefString closing = ReadIdentifier();
    SkipSpaces();
    // The end tag must repeat the whole element name, prefix included.
    if (parser.GetChar() != '>' || !SameBytes(closing, name))
        ThrowErrorAt(StrUtils::Format("'</%s>' expected to close DXML::Value at %s", name.ToStringSlow().c_str(),
                                      elementStart.ToText(parser.GetFileName()).c_str()),
                     closeStart);
    return valueText;
}

void DOMTextParser::SetValue(Value& value, int type, const StdLib::RefString& raw,
                             const StdLib::RefString (&components)[4],
                             const StdLib::BaseParser::Position& elementStart)
{
    // Conversion errors point at the start of the element, since the parser has already moved past
    // it.
    auto integer = [&](const StdLib::RefString& text, const char* what) {
        int read = 0;
        if (!StrUtils::StrToInt(text.str, text.len, read))
            ThrowErrorAt(what, elementStart);
        return read;
    };
    auto real = [&](const StdLib::RefString& text, const char* what) {
        float read = 0;
        if (!StrUtils::StrToFloat(text.str, text.len, read))
            ThrowErrorAt(what, elementStart);
        return read;
    };
    switch (type) {
    // A null str, from an element closed by "/>", gives zero; text that is present must convert or
    // the load fails.
    case TYPE_INT: value.SetInt(raw.str ? integer(raw, "int value expected") : 0); break;
    case TYPE_FLOAT: value.SetFloat(raw.str ? real(raw, "float value expected") : 0.0f); break;
    case TYPE_STRING: {
        const int length = raw.str ? ConvertDataString(raw) : 0;
        value.SetString(raw.str ? ValueBuffer() : "", length > 0 ? static_cast<size_t>(length) : 0);
        break;
    }
    case TYPE_BOOL: value.SetBool(raw.str && raw.len > 0 && StrUtils::StrToBool(raw.str, raw.len)); break;
    case TYPE_BYTEARRAY:
        // The buffer is reused between values; without the clear, an element with no text would
        // store the previous array again.
        bytes_.clear();
        if (raw.str && raw.len > 0)
            converter.Base64Decode(raw.str, raw.len, bytes_);
        value.SetByteArray(bytes_);
        break;
    case TYPE_IPOINT2:
        // Braced items are evaluated left to right, so a bad x is reported before a bad y.
        value.SetIPoint2({integer(components[0], "'x' - int value expected"),
                          integer(components[1], "'y' - int value expected")});
        break;
    case TYPE_POINT2:
        value.SetPoint2({real(components[0], "'x' - float value expected"),
                         real(components[1], "'y' - float value expected")});
        break;
    case TYPE_POINT3:
        value.SetPoint3({real(components[0], "'x' - float value expected"),
                         real(components[1], "'y' - float value expected"),
                         real(components[2], "'z' - float value expected")});
        break;
    case TYPE_COLOR: {
        // Only the low byte of a channel is kept, so 256 becomes 0 and -1 becomes 255.
        const uint32_t r = static_cast<uint32_t>(integer(components[0], "'r' - int value expected")) & 0xff;
        const uint32_t g = static_cast<uint32_t>(integer(components[1], "'g' - int value expected")) & 0xff;
        const uint32_t b = static_cast<uint32_t>(integer(components[2], "'b' - int value expected")) & 0xff;
        const uint32_t a = static_cast<uint32_t>(integer(components[3], "'a' - int value expected")) & 0xff;
        // Alpha goes into the top byte: a=255, r=1, g=2, b=3 pack to 0xFF010203. The unsigned
        // operands keep the shift by 24 well defined.
        value.SetColor((a << 24) | (r << 16) | (g << 8) | b);
        break;
    }
    case TYPE_SIZE:
        value.SetSize({integer(components[0], "'w' - int value expected"),
                       integer(components[1], "'h' - int value expected")});
        break;
    case TYPE_RECT: {
        const int x = integer(components[0], "'x' - int value expected");
        const int y = integer(components[1], "'y' - int value expected");
        const int w = integer(components[2], "'w' - int value expected");
        value.SetRect({x, y, w, integer(components[3], "'h' - int value expected")});
        break;
    }
    default: break;
    }
}

} // namespace DXML
