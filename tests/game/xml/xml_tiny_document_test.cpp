#include <gtest/gtest.h>

#include <tinyxml.h>

#include "game/xml/internal/xml_tiny_document.h"

namespace {

// A text that ends inside a UTF-8 character is broken, whatever lies in
// memory after it: here the string's own buffer holds, past its end, the
// rest of an attribute and the element's close.
TEST(TinyDocumentTest, ATextEndingInsideACharacterIsBrokenWhateverFollowsIt)
{
    const std::string declaration = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>";
    struct Case {
        const char* cut;
        const char* rest;   // what completes the character
    };
    for (const Case& c : {Case{"\xED", "\x9F\xBF"}, Case{"\xF0", "\x90\x80\x80"}, Case{"\xF0\x90", "\x80\x80"}}) {
        const std::string visible = declaration + "<a b=\"" + c.cut;
        string text;
        text.reserve(visible.size() + 16);
        text.append(visible).append(1, '\0').append("??\"/>");
        text.resize(visible.size());
        EXPECT_EQ(XMLNotes::Internal::ParseTinyDocument(text, 8), nullptr) << int(visible.size());
        const std::string whole = declaration + "<a b=\"" + c.cut + c.rest + "\"/>";
        EXPECT_NE(XMLNotes::Internal::ParseTinyDocument(string(whole), 8), nullptr);
    }
}

}  // namespace
