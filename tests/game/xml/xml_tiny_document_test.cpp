#include <gtest/gtest.h>

#include <tinyxml.h>

#include "game/stdlib/stdlib_stream_memory.h"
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

        // Read from a stream, whose bytes go on past the size it was given.
        const std::string bytes = visible + "\x9F\xBF\x80\"/>";
        StdLib::MemoryStreamIn cutStream(int(visible.size()), bytes.data());
        const XMLNotes::Internal::TinyText cutText(cutStream);
        EXPECT_EQ(cutText.View(), visible);
        EXPECT_EQ(XMLNotes::Internal::ParseTinyText(cutText, 8, XMLNotes::Internal::kNoLocations), nullptr);
        StdLib::MemoryStreamIn wholeStream(int(whole.size()), whole.data());
        EXPECT_NE(XMLNotes::Internal::ParseTinyText(XMLNotes::Internal::TinyText(wholeStream), 8,
                                                    XMLNotes::Internal::kNoLocations),
                  nullptr);
    }
}

// Only opening tags that are not closed on the spot count, and marks whose
// insides look like tags (comments, character data, declarations, quoted
// attribute values) are passed over whole.
TEST(TinyDocumentTest, NestingCountsOpenElementsOnly)
{
    struct Case {
        const char* text;
        int maxDepth;
        bool within;
    };
    const Case cases[] = {
        {"<a><b/></a>", 1, true},
        {"<a><b/></a>", 0, false},
        {"<a><b></b></a>", 1, false},
        {"<a><b></b></a>", 2, true},
        {"<a></a><b></b><c/>", 1, true},
        {"<?xml version=\"1.0\"?><!DOCTYPE a><a/>", 1, true},
        {"<a><!-- <b><c> --></a>", 1, true},
        {"<a><![CDATA[<b><c>]]></a>", 1, true},
        {"<a><?pi <b><c> ?></a>", 1, true},
        // A '>' inside a quoted value does not close the tag.
        {"<a x='/>'><b></b></a>", 1, false},
        {"<a x=\"/>\"><b></b></a>", 1, false},
        {"<a x=\"it's\" y='say \"/>\"'><b></b></a>", 1, false},
        {"<a x=\"it's\" y='say \"/>\"'><b></b></a>", 2, true},
        // Quotes in the character data between tags are data.
        {"<r>it's \"so\"<a x='/>'><b></b></a></r>", 2, false},
        {"<r>it's \"so\"<a x='/>'><b></b></a></r>", 3, true},
        {"<a x='1'><b y=\"2\"><c z='3' w=\"4\"></c></b></a>", 2, false},
        {"<a x='1'><b y=\"2\"><c z='3' w=\"4\"></c></b></a>", 3, true},
        // An unfinished mark ends the count: the parse reports it.
        {"<a><b><c x=\"open>", 1, false},
        {"<a x=\"open><b><c><d>", 1, true},
        {"<a><!-- <b><c>", 1, true},
        {"<a>text<", 1, true},
        {"", 0, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(XMLNotes::Internal::NestingWithin(c.text, c.maxDepth), c.within) << c.text << " / " << c.maxDepth;
}

}  // namespace
