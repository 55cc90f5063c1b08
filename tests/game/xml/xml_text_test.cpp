/*
 * Checks the text form of DXML trees in both directions: the exact output of the writer, the exact
 * messages of the reader, and trees that go out and come back equal. Most tests go through two
 * helpers, one that saves a tree in a chosen format and one that reads a text into an owned tree.
 * The cases also cover encodings, deep nesting, names that would read back as something else, and
 * NUL bytes in names and values.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/xml/xml_text_parser.h"
#include "game/xml/xml_text_writer.h"
#include "tests/game/xml/xml_fixture.h"

namespace {

using namespace xmlTest;

// A null root stands for a document without a root element, which is saved through Document and a
// stream. A real root goes through SaveToXML into a byte vector.
std::string Written(const DXML::Node* root, int format)
{
    std::vector<uint8_t> bytes;
    if (!root) {
        StdLib::MemoryStreamOut out;
        DXML::Document doc;
        doc.Save(out, format, "n.xml");
        return Text(out.GetBuffer());
    }
    EXPECT_TRUE(DXML::Node::SaveToXML(root, bytes, format));
    return Text(bytes);
}

std::unique_ptr<DXML::Node> Read(const std::string& text)
{
    // The text is read once for its error message and then again for the tree. A failure is
    // recorded here but does not stop the caller, which is why callers assert the pointer before
    // they use it.
    EXPECT_EQ(ReadError(text), "");
    return std::unique_ptr<DXML::Node>(DXML::Node::LoadFromXML(Bytes(text), DXML::LOAD_TEXT, "t.xml", true));
}

TEST(XmlText, TheWriterPutsValuesBeforeChildrenAndEscapesTexts)
{
    DXML::Node root("Root");
    root.SetOrAddAttr("a", "x<y");
    // The child is added before the values, yet the expected text has it after them.
    root.AddNode("Leaf").SetOrAddAttr("k", "v");
    root.AddInt("n", 3);
    // The number holds alpha, red, green and blue from the top byte down: 0x10, 0x20 and 0x30 are
    // written as 16, 32 and 48, and 0xFF as a="255".
    root.AddColor("c", 0xFF102030u);
    root.AddString("e", "");
    EXPECT_EQ(Written(&root, DXML::SAVE_TEXT_1251),
              "<?xml version=\"1.0\" encoding=\"windows-1251\"?>\r\n"
              "<Root a=\"x&lt;y\">\r\n"
              "\t<i_n>3</i_n>\r\n"
              "\t<c_c r=\"16\" g=\"32\" b=\"48\" a=\"255\"/>\r\n"
              "\t<s_e/>\r\n"
              "\t<Leaf k=\"v\"/>\r\n"
              "</Root>\r\n");
    EXPECT_EQ(Written(nullptr, DXML::SAVE_TEXT_UTF8), "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n");
    EXPECT_EQ(ReadError(Written(nullptr, DXML::SAVE_TEXT_UTF8)), "file(t.xml)line(2)col(0): Root item expected");
}

TEST(XmlText, EveryTypeSurvivesBothTextForms)
{
    std::unique_ptr<DXML::Node> root(EveryType());
    for (int format : {DXML::SAVE_TEXT_1251, DXML::SAVE_TEXT_UTF8}) {
        std::unique_ptr<DXML::Node> back(Read(Written(root.get(), format)));
        ASSERT_TRUE(back) << format;
        // The comparison is between trees and not texts, and the text is printed only to explain a
        // failure.
        EXPECT_TRUE(SameTree(*root, *back)) << Written(root.get(), format);
    }
}

TEST(XmlText, ReaderErrorsNameTheirPlace)
{
    // Lines count from one and columns from zero: in "<r><i_a>1</i_b></r>" the value opens at
    // column 3 and the wrong closing tag stands at column 9. The self-closed <i_a/> is accepted,
    // but an opened and closed <i_a></i_a> with nothing inside is refused. Component attributes
    // have to come in their order, x before y.
    struct Case {
        const char* text;
        const char* error;
    } cases[] = {
        {"<r><i_a/></r>", ""},
        {"<r><i_a></i_a></r>", "file(t.xml)line(1)col(3): int value expected"},
        {"<r><f_a>x</f_a></r>", "file(t.xml)line(1)col(3): float value expected"},
        {"<r><i_a>1</i_b></r>", "file(t.xml)line(1)col(9): '</i_a>' expected to close DXML::Value at file(t.xml)line(1)col(3)"},
        {"<r></q>", "file(t.xml)line(1)col(6): '</r>' expected to close DXML::Node at file(t.xml)line(1)col(0)"},
        {"<r>text</r>", "file(t.xml)line(1)col(3): unexpected symbol - DXML::Value or DXML::Node declaration expected"},
        {"<r><ip2_p x=\"1\"/></r>", "file(t.xml)line(1)col(17): attribute 'y' expected"},
        {"<r><ip2_p y=\"1\" x=\"2\"/></r>", "file(t.xml)line(1)col(11): attribute 'x' expected"},
        {"<r><p2_p x=\"1\" y=\"1\"></p2_p></r>", "file(t.xml)line(1)col(20): unexpected symbol - DXML::Value or DXML::Node declaration expected"},
        {"<r><i_>1</i_></r>", "file(t.xml)line(1)col(3): DXML::Value - non-empty name expected"},
        {"<r a=\"b&c;\"/>", "file(t.xml)line(1)col(11): invalid entity in value near pos 1: 'b&c;'"},
        {"<r a=\"b", "file(t.xml)line(1)col(5): incomplete string"},
        {"<r a \"b\"/>", "file(t.xml)line(1)col(5): '=' expected"},
        {"<!-- open", "file(t.xml)line(1)col(0): incomplete comment"},
        {"<?xml version", "file(t.xml)line(1)col(0): incomplete header"},
        {"<r><s_a>open", "file(t.xml)line(1)col(3): incomplete value"},
        {"<r><#/></r>", "file(t.xml)line(1)col(4): unexpected character in identifier"},
        {"<r", "file(t.xml)line(1)col(1): incomplete identifier"},
        // An empty memory stream is not open.
        {"", "Cannot load DXML from not opened stream 't.xml'!"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ReadError(c.text), c.error) << c.text;
    // A value without text is its type's zero.
    std::unique_ptr<DXML::Node> empty(Read("<r><i_a/></r>"));
    ASSERT_TRUE(empty);
    EXPECT_EQ(empty->GetInt("a"), 0);
}

TEST(XmlText, AStreamAtItsEndIsEmpty)
{
    const std::string text = "<R/>";
    StdLib::MemoryStreamIn in(static_cast<int>(text.size()), text.data());
    // The stream is open and holds data, but its position is at the end. That is a different
    // failure from the empty stream in the table above, and it has its own message.
    in.Seek(0, StdLib::SEEK_FROM_END);
    DXML::Node* root = nullptr;
    DXML::DOMTextParser parser(in, "t.xml");
    try {
        parser.Load(root);
        ADD_FAILURE() << "read";
    } catch (const DXML::ESyntaxError& e) {
        EXPECT_STREQ(e.what(), "file()line(1)col(0): Cannot read xml from empty stream");
    }
    // The failed load must leave the caller's pointer as it was.
    EXPECT_EQ(root, nullptr);
}

TEST(XmlText, TheReaderTakesWhatTheWriterCannotLose)
{
    // Comments, spacing, free attributes, text after the root.
    std::unique_ptr<DXML::Node> root(Read("<!-- c --> <?xml version=\"1.0\"?>\r\n<R  a = \"1\"\r\n a=\"2\">"
                                          "<s_t><!-- in --> < x</s_t><c_c r=\"300\" g=\"1\" b=\"2\" a=\"3\"/>"
                                          "</R> trailing <junk"));
    ASSERT_TRUE(root);
    // Both attributes named "a" are kept; the second does not replace the first.
    EXPECT_EQ(root->GetAttrCount(), 2);
    // Inside a string value a comment is plain text, and so is a '<' that does not begin the
    // closing tag.
    EXPECT_EQ(root->GetString("t"), "<!-- in --> < x");
    // 300 is 0x12C, so red becomes 2C; the alpha of 3 goes to the top byte.
    EXPECT_EQ(root->GetColor(1), 0x032C0102u); // 300 keeps its low byte
    // A name broken by a line break keeps the break.
    std::unique_ptr<DXML::Node> broken(Read("<R><ab\r\ncd/></R>"));
    EXPECT_EQ(broken->GetNode(0).GetName(), "ab\r\ncd");
    // Names with escaped characters read back; attribute values keep their
    // line breaks; a string's leading line break stays.
    DXML::Node odd("A<B");
    // The attribute name holds a quote, the node names hold '<' and '&', and the value holds a
    // line break, so the comparison below fails if either side misses an escape.
    odd.AddNode("C&D").SetOrAddAttr("x'y", "one\r\ntwo");
    odd.AddString("s", "\r\nlead");
    std::unique_ptr<DXML::Node> back(Read(Written(&odd, DXML::SAVE_TEXT_1251)));
    ASSERT_TRUE(back);
    EXPECT_TRUE(SameTree(odd, *back));
}

TEST(XmlText, EncodingFollowsTheMarkOrTheExactHeader)
{
    // "\xC3\xA9" is é in UTF-8, one byte 0xE9 in the ANSI page.
    struct Case {
        std::string text;
        std::string value;
    } cases[] = {
        {"\xEF\xBB\xBF<R a=\"\xC3\xA9\"/>", "\xE9"},
        {"<?xml version=\"1.0\" encoding=\"UTF-8\"?><R a=\"\xC3\xA9\"/>", "\xE9"},
        {"<?xml encoding=\"UTF8\"?><R a=\"\xC3\xA9\"/>", "\xE9"},
        {"<?xml encoding=\"utf-8\"?><R a=\"\xC3\xA9\"/>", "\xC3\xA9"},
        {"\xEF\xBB\xBF<?xml encoding=\"windows-1251\"?><R a=\"\xC3\xA9\"/>", "\xE9"},
    };
    // The mark alone, or a header saying "UTF-8" or "UTF8", turns the two bytes into one. The
    // lower-case "utf-8" does not, so the bytes stay as they are. When mark and header disagree,
    // the mark wins.
    for (const Case& c : cases) {
        std::unique_ptr<DXML::Node> root(Read(c.text));
        ASSERT_TRUE(root) << c.text;
        EXPECT_EQ(root->GetAttrString(0), c.value) << c.text;
    }
    DXML::Node root("R");
    root.SetOrAddAttr("a", "\xE9");
    // The writer goes the other way: the single byte E9 comes out as C3 A9.
    EXPECT_NE(Written(&root, DXML::SAVE_TEXT_UTF8).find("a=\"\xC3\xA9\""), std::string::npos);
}

TEST(XmlText, DeepNestingAndPrefixedChildrenAreRefused)
{
    std::string deep;
    for (int i = 0; i < 10000; ++i)
        deep += "<n>";
    // Each "<n>" is three characters long, so column 3000 is the start of the 1001st: a thousand
    // open nodes are admitted. The error comes long before the end of the text, where the missing
    // closing tags would count.
    EXPECT_EQ(ReadError(deep), "file(t.xml)line(1)col(3000): nodes nest too deep");

    DXML::Node root("R");
    // Read back, this name would be taken for an int value because of its "i_", so saving is
    // refused and no bytes are left behind.
    root.AddNode("i_looks_like_a_value");
    std::vector<uint8_t> bytes;
    EXPECT_FALSE(DXML::Node::SaveToXML(&root, bytes, DXML::SAVE_TEXT_1251, "p.xml"));
    EXPECT_TRUE(bytes.empty());
}

// A value's text is written as it is, NUL bytes and all, and read back
// whole in either text form, one that begins with a NUL byte too.
TEST(XmlText, AValueHoldingANulByteReadsBackWhole)
{
    // The lengths are given because a plain literal would end at its first NUL. The second text
    // also holds a byte above 127, which the UTF-8 form has to convert.
    for (const std::string& text : {std::string("\0*p", 3), std::string("a\0\xE9", 3)}) {
        DXML::Node root("R");
        root.AddString("tip", text);
        for (const int format : {DXML::SAVE_TEXT_1251, DXML::SAVE_TEXT_UTF8}) {
            const std::unique_ptr<DXML::Node> back(Read(Written(&root, format)));
            ASSERT_TRUE(back) << format;
            EXPECT_EQ(back->GetString("tip"), text) << format;
        }
    }
}

TEST(XmlText, NoNameHoldingANulByteIsWrittenAsIfWhole)
{
    // The binary form holds any attribute name, but its reader refuses
    // such a node name.
    const std::string nul("ro\0ot", 5);
    // Each case adds one bad name to a fresh root and lists the formats that must refuse it. The
    // second puts the name one level deeper, so the check has to go through the whole tree and not
    // just the root's children.
    const struct {
        std::function<void(DXML::Node&)> make;
        std::vector<int> formats;
    } cases[] = {
        {[&](DXML::Node& root) { root.AddNode(new DXML::Node(nul)); },
         {DXML::SAVE_TEXT_1251, DXML::SAVE_TEXT_UTF8, DXML::SAVE_BINARY}},
        {[&](DXML::Node& root) { root.AddNode("Child").AddNode(new DXML::Node(std::string(1, '\0'))); },
         {DXML::SAVE_TEXT_1251, DXML::SAVE_BINARY_SWAPPED}},
        {[&](DXML::Node& root) { root.AddAttrString(nul, "v"); }, {DXML::SAVE_TEXT_1251, DXML::SAVE_TEXT_UTF8}},
    };
    for (const auto& c : cases) {
        DXML::Node root("R");
        c.make(root);
        for (const int format : c.formats) {
            std::vector<uint8_t> bytes;
            // SaveToXML reports the refusal by its result and does not throw; the output must stay
            // empty, with no half-written document.
            EXPECT_FALSE(DXML::Node::SaveToXML(&root, bytes, format, "z.xml")) << format;
            EXPECT_TRUE(bytes.empty());
        }
    }
    DXML::Node root(nul);
    StdLib::MemoryStreamOut out;
    // The writer is called directly because it throws, which lets the message be compared. The
    // message quotes the part of the name before the NUL byte.
    EXPECT_EQ(Thrown<DXML::ESyntaxError>([&] { DXML::DOMTextWriter(out, "z.xml", false).Write(&root); }),
              "Cannot save z.xml: a name holds a NUL byte (after 'ro')");
}

} // namespace
