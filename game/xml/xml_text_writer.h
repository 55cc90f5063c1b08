#pragma once
// Writes a tree in the XML text form: the header, then the root element.
// Typed values are elements named by their type's prefix and the value's
// name, before the child nodes; names, attribute values and strings are
// escaped, and in a UTF-8 document the texts are converted from the ANSI
// code page. A name holding a NUL byte fails the write (ESyntaxError).
//
//     StdLib::FileStreamOut file("units.xml");
//     DXML::DOMTextWriter(file, "units.xml", true).Write(&root);
#include "base/string.h"
#include "game/game_api.h"
#include "game/stdlib/stdlib_encoding_converter.h"
#include "game/stdlib/stdlib_stream_text.h"
#include "game/xml/xml_io.h"

namespace DXML {

class Node;

class GAME_API DOMTextWriter : public IWriter {
public:
    DOMTextWriter(StdLib::IStreamOut& out, const char* name, bool utf8);
    void Write(const Node* root) override;

    void WriteNode(const Node& node, const string& indent);
    void WriteAttributes(const Node& node);
    string EscapeText(const string& text) const;
    // The escaped name; throws ESyntaxError for a name that holds a NUL
    // byte, which no text could give back whole.
    string NameText(const string& name) const;

private:
    // The escaped text, converted to UTF-8 in a UTF-8 document.
    string DataText(const string& text);
    void Flush();

    StdLib::IStreamOut& out_;
    StdLib::TextStreamOut text_;
    bool utf8_;
    StdLib::Encoding::Converter converter_;
    string buffer_;
};

} // namespace DXML
