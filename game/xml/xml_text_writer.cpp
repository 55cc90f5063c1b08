/*
 * Walks a node tree depth first and gathers its text in buffer_, which goes to the stream in large
 * pieces. Each node gives its start tag with attributes, then its values, then its children one
 * tab deeper, then its end tag. Names are escaped only, while attribute values and string payloads
 * are also converted in a UTF-8 document. The tree is checked during the walk and not beforehand,
 * so a write that throws can leave an unclosed document in the stream.
 */
#include "game/stdlib/stdlib_str_utils.h"
#include "game/xml/xml_exceptions.h"
#include "game/xml/xml_node.h"
#include "game/xml/xml_text_writer.h"

namespace DXML {
namespace {

// The text gathers in memory and goes to the stream in pieces this large.
constexpr size_t flushSize = 1 << 16;

// The component attributes of a value written in the attribute form.
string ComponentText(const Value& value)
{
    // Attribute names and their order match the component rows of the table behind
    // GetValueParsingData. A type given components there needs a case here too, or its element is
    // written without them.
    switch (value.GetType()) {
    case TYPE_IPOINT2:
        return StrUtils::Format(" x=\"%d\" y=\"%d\"", value.GetIPoint2().x, value.GetIPoint2().y);
    case TYPE_POINT2:
        return StrUtils::Format(" x=\"%.8f\" y=\"%.8f\"", static_cast<double>(value.GetPoint2().x),
                                static_cast<double>(value.GetPoint2().y));
    case TYPE_POINT3:
        return StrUtils::Format(" x=\"%.8f\" y=\"%.8f\" z=\"%.8f\"", static_cast<double>(value.GetPoint3().x),
                                static_cast<double>(value.GetPoint3().y), static_cast<double>(value.GetPoint3().z));
    case TYPE_COLOR: {
        // Alpha sits in the top byte, then red, green and blue: 0x40FF8000 gives r=255, g=128,
        // b=0, a=64.
        const Color c = value.GetColor();
        return StrUtils::Format(" r=\"%d\" g=\"%d\" b=\"%d\" a=\"%d\"", static_cast<int>((c >> 16) & 0xff),
                                static_cast<int>((c >> 8) & 0xff), static_cast<int>(c & 0xff),
                                static_cast<int>(c >> 24));
    }
    case TYPE_SIZE: return StrUtils::Format(" w=\"%d\" h=\"%d\"", value.GetSize().w, value.GetSize().h);
    case TYPE_RECT: {
        const Rect& r = value.GetRect();
        return StrUtils::Format(" x=\"%d\" y=\"%d\" w=\"%d\" h=\"%d\"", r.x, r.y, r.w, r.h);
    }
    default: return string();
    }
}

} // namespace

DOMTextWriter::DOMTextWriter(StdLib::IStreamOut& out, const char* name, bool utf8)
    : IWriter(name), out_(out), utf8_(utf8)
{
}

void DOMTextWriter::Write(const Node* root)
{
    text_.Open(out_);
    // Assigning, not appending, drops any text held from before. A null root leaves a document of
    // the header alone.
    buffer_ = utf8_ ? "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n"
                    : "<?xml version=\"1.0\" encoding=\"windows-1251\"?>\r\n";
    try {
        if (root)
            WriteNode(*root, string());
    } catch (...) {
        // What was gathered before the error still reaches the stream, and the error then goes on
        // to the caller.
        Flush();
        throw;
    }
    Flush();
}

void DOMTextWriter::Flush()
{
    if (!buffer_.empty())
        text_.Write(buffer_.data(), static_cast<int>(buffer_.size()));
    buffer_.clear();
}

// These are the same five characters the parser decodes, so escaped text reads back unchanged. The
// input is walked once, so the '&' of an entity just added is not escaped again.
string DOMTextWriter::EscapeText(const string& text) const
{
    string escaped;
    escaped.reserve(text.size());
    for (char c : text) {
        switch (c) {
        case '&': escaped += "&amp;"; break;
        case '\'': escaped += "&apos;"; break;
        case '>': escaped += "&gt;"; break;
        case '<': escaped += "&lt;"; break;
        case '"': escaped += "&quot;"; break;
        default: escaped += c;
        }
    }
    return escaped;
}

string DOMTextWriter::NameText(const string& name) const
{
    CheckName(name);
    return EscapeText(name);
}

string DOMTextWriter::DataText(const string& text)
{
    string escaped = EscapeText(text);
    if (!utf8_ || escaped.empty())
        return escaped;
    string converted;
    converter_.ANSIToUTF8(escaped, StdLib::Encoding::CP_THREAD_ACP, converted);
    return converted;
}

void DOMTextWriter::WriteAttributes(const Node& node)
{
    for (const Attribute& attr : node.Attributes()) {
        buffer_ += ' ';
        buffer_ += NameText(attr.name);
        buffer_ += "=\"";
        buffer_ += DataText(attr.value);
        buffer_ += '"';
    }
}

void DOMTextWriter::WriteNode(const Node& node, const string& indent)
{
    // Taken before anything is appended, so a bad name throws before its start tag is begun; the
    // end tag reuses it.
    const string name = NameText(node.GetName());
    buffer_ += indent;
    buffer_ += '<';
    buffer_ += name;
    WriteAttributes(node);
    if (node.ValueCount() == 0 && node.GetNodeCount() == 0) {
        buffer_ += "/>\r\n";
        return;
    }
    buffer_ += ">\r\n";
    for (const Value& value : node.Values()) {
        const int type = value.GetType();
        // This has to come before the table lookup: a value never set has type -1, and the node
        // row has a null prefix that cannot be appended to a string.
        if (type == TYPE_NODE || type < 0 || type >= __TYPE_COUNT)
            throw ESyntaxError(StrUtils::Format("Unknown type while saving %s: type=%d (%s)", GetName(), type,
                                                GetValueTypeName(type)));
        const ValueParsingData& row = *GetValueParsingData(type);
        string data;
        switch (type) {
        case TYPE_INT: data = StrUtils::ToString(value.Int()); break;
        case TYPE_FLOAT: data = StrUtils::ToString(value.Float()); break;
        case TYPE_STRING: data = DataText(value.String()); break;
        case TYPE_BOOL: data = StrUtils::BoolToString(value.Bool()); break;
        case TYPE_BYTEARRAY: converter_.Base64Encode(value.GetByteArray(), data); break;
        default: break;
        }
        const string vname = EscapeText(value.GetName());
        buffer_ += indent;
        buffer_ += "\t<";
        buffer_ += row.prefix;
        buffer_ += vname;
        // An int 40 named "hp" becomes <i_hp>40</i_hp>, an IPoint2 named "pos" becomes <ip2_pos
        // x="1" y="2"/>, and an empty string or byte array becomes a bare element closed by "/>".
        if (row.componentCount > 0) {
            buffer_ += ComponentText(value);
            buffer_ += "/>";
        } else if (data.empty()) {
            buffer_ += "/>";
        } else {
            buffer_ += '>';
            buffer_ += data;
            buffer_ += "</";
            buffer_ += row.prefix;
            buffer_ += vname;
            buffer_ += '>';
        }
        buffer_ += "\r\n";
    }
    // Tested once per node, after its values, so the buffer can grow past the limit before it is
    // emptied.
    if (buffer_.size() >= flushSize)
        Flush();
    // Values were written at this same depth, so children line up with them.
    const string childIndent = indent + "\t";
    for (int i = 0; i < node.GetNodeCount(); ++i) {
        const Node& child = node.GetNode(i);
        // Such a child would read back as a typed value.
        if (GetTypeFromPrefix(child.GetName()) != TYPE_NODE)
            throw ESyntaxError(StrUtils::Format("Cannot save %s: node '%s' is named like a value", GetName(),
                                                child.GetName().c_str()));
        WriteNode(child, childIndent);
    }
    buffer_ += indent;
    buffer_ += "</";
    buffer_ += name;
    buffer_ += ">\r\n";
}

} // namespace DXML
