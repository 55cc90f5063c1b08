/*
 * Checks the binary form of a DXML tree by writing trees to memory, reading them back and patching
 * the bytes in between. Binary makes the bytes, a test damages a copy at a known offset, and
 * LoadError reads the result and turns a refusal into text that can be compared. The offsets rest
 * on the layout: a 32-byte header, the string table, then the nodes, which refer to their strings
 * by index. A change to that layout shifts the offsets and the expected sizes.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>

#include "game/stdlib/stdlib_string_table.h"
#include "game/xml/xml_binary_reader.h"
#include "game/xml/xml_binary_writer.h"
#include "tests/game/xml/xml_fixture.h"

namespace {

using namespace xmlTest;

std::vector<uint8_t> Binary(const DXML::Node* root, uint32_t flags)
{
    StdLib::MemoryStreamOut out;
    DXML::BinaryWriter(out, "b.dxml", flags).Write(root);
    return out.GetBuffer();
}

// The tree read back, or the message of what was thrown.
std::string LoadError(const std::vector<uint8_t>& bytes, std::unique_ptr<DXML::Node>* tree = nullptr)
{
    StdLib::MemoryStreamIn in;
    in.Attach(bytes);
    // Null until the reader sets it, so the delete in the handler does nothing when the read
    // throws early and frees a tree that was already handed out.
    DXML::Node* root = nullptr;
    try {
        DXML::BinaryReader(in, "b.dxml").Load(root);
    } catch (const DXML::DXMLException& e) {
        delete root;
        return e.what();
    }
    // A caller that asks for the tree becomes its owner, and whatever it held before is freed; an
    // empty document resets it to null.
    if (tree)
        tree->reset(root);
    else
        delete root;
    return "";
}

// Overwrites four bytes in the machine's own byte order, at an aligned offset or not. It checks no
// bounds, so at + 4 must not pass the end.
void Put32(std::vector<uint8_t>& bytes, size_t at, uint32_t word)
{
    std::memcpy(bytes.data() + at, &word, 4);
}

TEST(XmlBinary, TheStringTableKeepsEachTextOnce)
{
    StdLib::StringTable table;
    EXPECT_EQ(table.AddString("node"), 0);
    EXPECT_EQ(table.AddString("value"), 1);
    EXPECT_EQ(table.AddString("node"), 0);
    // Texts that agree up to an inner zero are different texts.
    EXPECT_EQ(table.AddString(string("a\0b", 3)), 2);
    EXPECT_EQ(table.AddString(string("a\0c", 3)), 3);
    string text;
    EXPECT_TRUE(table.GetString(3, text));
    EXPECT_EQ(text, string("a\0c", 3));
    EXPECT_FALSE(table.GetString(-1, text));
    EXPECT_FALSE(table.GetString(4, text));

    StdLib::StringTable small;
    small.AddString("node");
    small.AddString("value");
    StdLib::MemoryStreamOut plain, swapped;
    small.Write(plain, false);
    small.Write(swapped, true);
    // Two entries and 9 bytes of text, then an offset and a length for each entry (0 and 4, 4 and
    // 5), then the texts end to end without terminators.
    const uint8_t expected[] = {2, 0, 0, 0, 9, 0, 0, 0, 0, 0, 0, 0, 4, 0, 0, 0, 4, 0, 0, 0, 5, 0, 0, 0,
                                'n', 'o', 'd', 'e', 'v', 'a', 'l', 'u', 'e'};
    EXPECT_EQ(plain.GetBuffer(), std::vector<uint8_t>(expected, expected + sizeof expected));
    const std::vector<uint8_t>& big = swapped.GetBuffer();
    // Each 32-bit word is reversed, so the count 2 and, at bytes 12 to 15, the length 4 of "node"
    // end in their lowest byte.
    EXPECT_EQ(std::vector<uint8_t>(big.begin(), big.begin() + 4), (std::vector<uint8_t>{0, 0, 0, 2}));
    EXPECT_EQ(std::vector<uint8_t>(big.begin() + 12, big.begin() + 16), (std::vector<uint8_t>{0, 0, 0, 4}));

    StdLib::MemoryStreamIn in;
    in.Attach(plain.GetBuffer());
    StdLib::StringTable read;
    ASSERT_TRUE(read.Read(in));
    EXPECT_TRUE(read.GetString(1, text));
    EXPECT_EQ(text, "value");
    EXPECT_EQ(read.AddString("node"), 0);
    EXPECT_EQ(read.AddString("new"), 2);
}

TEST(XmlBinary, EveryTypeSurvivesAndAnEmptyDocumentIsAHeader)
{
    std::unique_ptr<DXML::Node> root(EveryType());
    std::unique_ptr<DXML::Node> back;
    ASSERT_EQ(LoadError(Binary(root.get(), 0), &back), "");
    EXPECT_TRUE(SameTree(*root, *back));

    const std::vector<uint8_t> empty = Binary(nullptr, 0);
    // The 32-byte header and the two leading words of an empty string table, 8 bytes more; no node
    // follows.
    ASSERT_EQ(empty.size(), 40u);
    EXPECT_EQ(Text(std::vector<uint8_t>(empty.begin(), empty.begin() + 12)), "dxml binv2.0");
    EXPECT_EQ(empty[12], 0);
    EXPECT_EQ(LoadError(empty, &back), "");
    EXPECT_EQ(back, nullptr);

    // A bool byte of 2 reads true.
    DXML::Node flag("F");
    flag.AddBool("b", false);
    std::vector<uint8_t> bytes = Binary(&flag, 0);
    // The last four bytes are the node's child count, so the bool sits just before them. Finding
    // the written false there first confirms the offset.
    ASSERT_EQ(bytes[bytes.size() - 5], 0);
    bytes[bytes.size() - 5] = 2;
    ASSERT_EQ(LoadError(bytes, &back), "");
    EXPECT_TRUE(back->GetBool(0));
}

TEST(XmlBinary, HeadersThatAreNotOursAreRefused)
{
    std::unique_ptr<DXML::Node> root(EveryType());
    const std::vector<uint8_t> good = Binary(root.get(), 0);
    EXPECT_EQ(LoadError(Binary(root.get(), DXML::BINARY_SWAPPED)),
              "DXML file 'b.dxml' is not a binary or unknown format!");
    std::vector<uint8_t> version = good;
    std::memcpy(version.data() + 8, "v3.1", 4);
    EXPECT_EQ(LoadError(version), "DXML file 'b.dxml' - loaded version 'v3.1', but reader's version is 'v2.0'!");
    std::vector<uint8_t> packed = good;
    std::memcpy(packed.data() + 4, " pak", 4);
    EXPECT_EQ(LoadError(packed), "DXML file 'b.dxml' - packed binary format is corrupted!");
    Put32(packed, 13, 5);
    EXPECT_EQ(LoadError(packed), "DXML file 'b.dxml' - packed binary binary format is unsupported now!");

    StdLib::MemoryStreamOut out;
    EXPECT_THROW(DXML::BinaryWriter(out, "p", DXML::BINARY_PACKED).Write(root.get()), DXML::EFileIOException);
    // The header is already out when the writer refuses, so the stream is not left empty.
    EXPECT_EQ(out.GetSize(), 32);
}

TEST(XmlBinary, DamagedFilesAreRefusedBeforeTheyAllocate)
{
    DXML::Node root("Root");
    root.SetOrAddAttr("a", "b");
    root.AddByteArray("blob", DXML::ByteArray{1, 2, 3});
    root.AddNode("Child");
    const std::vector<uint8_t> good = Binary(&root, 0);
    // Strings: "", "Root", "a", "b", "blob", "Child": the table ends at 32 + 8 + 6 * 8 + 15.
    const size_t nodes = 32 + 8 + 48 + 15;
    ASSERT_EQ(LoadError(good), "");

    // Table entries take 8 bytes each from 40 on, so 40 + 8 is the offset word of "Root". In the
    // root node the blob's length is at 28 and its three bytes start at 32, which puts the child
    // count at 35. As a signed length 0xffffffff is -1, hence the separate error.
    struct Case {
        const char* what;
        size_t at;
        uint32_t word;
        const char* error;
    } cases[] = {
        {"entry count", 32, 0x7fffffff, "the string table is larger than the file"},
        {"entry offset", 40 + 8, 1000, "a string lies outside the string table"},
        {"root name id", nodes, 99, "a node name id lies outside the string table"},
        {"attribute count", nodes + 4, 0x10000000, "the file ends early"},
        {"attribute value id", nodes + 12, 77, "a string id lies outside the string table"},
        {"byte array length", nodes + 28, 0x7ffffff0, "the file ends early"},
        {"byte array sign", nodes + 28, 0xffffffff, "a byte array has a negative length"},
        {"child count", nodes + 35, 0x40000000, "the file ends early"},
    };
    for (const Case& c : cases) {
        std::vector<uint8_t> bytes = good;
        Put32(bytes, c.at, c.word);
        EXPECT_EQ(LoadError(bytes), std::string("DXML file 'b.dxml' is corrupted: ") + c.error) << c.what;
    }
    // Steps of 3 cut both between and inside 32-bit words. Only the start of the message is
    // compared, so the reason may differ with the place of the cut.
    for (size_t cut = 33; cut < good.size(); cut += 3) {
        const std::string error = LoadError(std::vector<uint8_t>(good.begin(), good.begin() + cut));
        EXPECT_EQ(error.rfind("DXML file 'b.dxml' is corrupted: ", 0), 0u) << cut << ": " << error;
    }

    std::vector<uint8_t> type = good;
    Put32(type, nodes + 24, 4);
    EXPECT_EQ(LoadError(type), "Invalid type 4 while read binary DXML b.dxml");
    std::vector<uint8_t> nameless = good;
    // Index 0 holds the empty string and lies inside the table, so the index check passes and the
    // node's own name check refuses it.
    Put32(nameless, nodes, 0);
    EXPECT_EQ(LoadError(nameless), "DXML::Node - non-empty name expected while create node");
}

TEST(XmlBinary, NodeNamesHoldingANulByteAreRefused)
{
    // Written with 'Q' where the NUL goes, then made NUL in the string table.
    const struct {
        const char* root;
        const char* child;
    } cases[] = {
        {"Q", "Child"},
        {"roQot", "Child"},
        {"Root", "chQ"},
    };
    for (const auto& c : cases) {
        DXML::Node root(c.root);
        root.AddNode(c.child).AddInt("n", 1);
        std::vector<uint8_t> bytes = Binary(&root, 0);
        // Starts past the header and changes every byte equal to 'Q', which is 81, so no count,
        // length or value in these trees may contain that byte.
        std::replace(bytes.begin() + 32, bytes.end(), uint8_t('Q'), uint8_t(0));
        EXPECT_EQ(LoadError(bytes), "DXML file 'b.dxml' is corrupted: a node name holds a NUL byte")
            << c.root << "/" << c.child;
    }
}

TEST(XmlBinary, NestingIsBounded)
{
    // A chain of 1,001 nodes, each the only child of the one before.
    DXML::Node root("N");
    DXML::Node* node = &root;
    for (int i = 0; i < 1000; ++i)
        node = &node->AddNode("N");
    EXPECT_EQ(LoadError(Binary(&root, 0)), "DXML file 'b.dxml' is corrupted: nodes nest too deep");
    // The parent has to be fetched before the removal, and node is not used after it. Dropping the
    // last one leaves 1,000 nodes, the longest chain the reader takes.
    DXML::Node* last = const_cast<DXML::Node*>(node->GetParent());
    last->RemoveNode(node);
    EXPECT_EQ(LoadError(Binary(&root, 0)), "");
}

} // namespace
