#pragma once
// Reads the XML text form: an optional byte-order mark and header, one root
// element, and inside nodes only elements (typed values told by their
// name's prefix, child nodes), spacing and comments. Every error is an
// ESyntaxError "file(<name>)line(<l>)col(<c>): <what>".
//
//     StdLib::FileStreamIn file("units.xml");
//     DXML::Node* root = nullptr;
//     DXML::DOMTextParser(file, "units.xml").Load(root);
#include <deque>
#include <vector>

#include "base/string.h"
#include "game/game_api.h"
#include "game/stdlib/stdlib_base_parser.h"
#include "game/stdlib/stdlib_encoding_converter.h"
#include "game/stdlib/stdlib_grow_char_buffer.h"
#include "game/stdlib/stdlib_ref_string.h"
#include "game/xml/xml_io.h"
#include "game/xml/xml_node.h"
#include "game/xml/xml_value.h"

namespace StdLib {
class IStreamIn;
}

namespace DXML {

class Node;

// The lexical layer: spacing, comments, names, quoted values, the header.
class GAME_API TextSyntaxParser {
public:
    explicit TextSyntaxParser(StdLib::IStreamIn* in);
    virtual ~TextSyntaxParser();

    // Decodes the five entities of a raw value into the value buffer (then
    // UTF-8 to ANSI in a UTF-8 document); its length, a zero after it.
    int ConvertDataString(const StdLib::RefString& raw);
    const char* ValueBuffer() const { return valueBuffer.Data(); }
    bool IsUtf8() const { return utf8; }

    void SkipSpaces();
    StdLib::RefString ReadIdentifier();
    StdLib::RefString ReadAttributeValue();
    // Moves on to the next '<', or to the end.
    void SkipToAngle();
    void ReadHeader();

    [[noreturn]] void ThrowError(const string& message) const;
    [[noreturn]] void ThrowErrorAt(const string& message, const StdLib::BaseParser::Position& where) const;

protected:
    // Decodes the entities of a name read raw; the name as a string.
    string NameText(const StdLib::RefString& raw) const;
    // NameText into a string kept for it, and NameText compared with a
    // name, each without a string made for a name without entities.
    void AssignName(string& to, const StdLib::RefString& raw) const;
    bool NameIs(const StdLib::RefString& raw, const string& name) const;
    // The byte under the cursor, 0 at the end (the cursor's PeekChar, told
    // inline): a literal is looked for only where its first byte stands.
    char Peek() const { return parser.AtEnd() ? 0 : *parser.Current(); }

    StdLib::IStreamIn* in;
    StdLib::BaseParser parser;
    const char* text = nullptr; // the text the parser walks
    int textLength = 0;
    bool utf8 = false;
    StdLib::GrowCharBuffer<char> valueBuffer;
    StdLib::Encoding::Converter converter;
};

class GAME_API DOMTextParser : public TextSyntaxParser, public IReader {
public:
    DOMTextParser(StdLib::IStreamIn& in, const char* name);
    void Load(Node*& root) override;

    void ReadNode(Node& node, const StdLib::BaseParser::Position& start, int depth);

private:
    // The text of a value element, or none (a null str) for one closed by
    // "/>", and the raw components of the attribute form.
    StdLib::RefString ReadValueElement(const StdLib::RefString& name, int type,
                                       const StdLib::BaseParser::Position& elementStart,
                                       StdLib::RefString (&components)[4]);
    // Gives the value of the element its type and payload.
    void SetValue(Value& value, int type, const StdLib::RefString& text, const StdLib::RefString (&components)[4],
                  const StdLib::BaseParser::Position& elementStart);

    // The attributes and values of a node being read, by depth, kept from
    // node to node: a node takes them once whole, each list allocated once
    // at its size.
    struct Staged {
        std::vector<Attribute> attributes;
        std::vector<Value> values;
    };
    Staged& StagedAt(int depth);

    std::deque<Staged> staged_;
    string valueName;
    std::vector<char> ownText_;
    std::vector<uint8_t> bytes_;
};

} // namespace DXML
