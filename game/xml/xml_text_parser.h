#pragma once
// Reads the XML text form: an optional byte-order mark and header, one root
// element, and inside nodes only elements (typed values told by their
// name's prefix, child nodes), spacing and comments. Every error is an
// ESyntaxError "file(<name>)line(<l>)col(<c>): <what>".
//
//     StdLib::FileStreamIn file("units.xml");
//     DXML::Node* root = nullptr;
//     DXML::DOMTextParser(file, "units.xml").Load(root);
#include <vector>

#include "base/string.h"
#include "game/game_api.h"
#include "game/stdlib/stdlib_base_parser.h"
#include "game/stdlib/stdlib_encoding_converter.h"
#include "game/stdlib/stdlib_grow_char_buffer.h"
#include "game/stdlib/stdlib_ref_string.h"
#include "game/xml/xml_io.h"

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
    void ReadHeader();

    [[noreturn]] void ThrowError(const string& message) const;
    [[noreturn]] void ThrowErrorAt(const string& message, const StdLib::BaseParser::Position& where) const;

protected:
    // Decodes the entities of a name read raw; the name as a string.
    string NameText(const StdLib::RefString& raw) const;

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
    void AddValue(Node& node, int type, const StdLib::RefString& text, const StdLib::RefString (&components)[4],
                  const StdLib::BaseParser::Position& elementStart);

    string valueName;
    std::vector<char> ownText_;
    std::vector<uint8_t> bytes_;
};

} // namespace DXML
