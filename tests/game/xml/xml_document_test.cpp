/*
 * Exercises a DXML document as a whole: saving and loading through files, streams and byte
 * vectors, telling the formats apart, reporting failures and walking paths. Round trips start from
 * the tree of EveryType and compare what comes back with SameTree. Failures show in two ways, and
 * both are checked: an exception, whose text Thrown returns, or a false or null answer, with
 * LogCapture collecting what reaches the error channel. Tests that need files work in a temporary
 * folder of their own.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "game/stdlib/stdlib_stream_file.h"
#include "tests/game/support/log_capture.h"
#include "tests/game/xml/xml_fixture.h"
#include "tests/support/file_size_limit.h"
#include "tests/support/temp_folder.h"

namespace {

using namespace xmlTest;

// Answers "" for a file that cannot be opened as well as for an empty one, so a caller that must
// tell them apart has to check that the file exists.
std::string FileText(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

TEST(XmlDocument, EveryFormReadsBackThroughDetection)
{
    TempFolder folder;
    std::unique_ptr<DXML::Node> tree(EveryType());
    for (int format : {DXML::SAVE_TEXT_1251, DXML::SAVE_TEXT_UTF8, DXML::SAVE_BINARY}) {
        const std::string path = folder.Path() + "Units" + std::to_string(format) + ".xml";
        DXML::Document doc;
        doc.SetRoot(new DXML::Node(*tree));
        ASSERT_TRUE(doc.Save(path, format));
        EXPECT_EQ(doc.GetFileName(), path);
        DXML::Document back;
        ASSERT_TRUE(back.Load(path, DXML::LOAD_DETECT, true));
        EXPECT_TRUE(SameTree(*tree, back.GetRoot())) << format;
        EXPECT_EQ(back.GetFileName(), path);
    }
    // The other byte order is detected as text and fails both ways.
    DXML::Document doc;
    doc.SetRoot(new DXML::Node(*tree));
    const std::string swapped = folder.Path() + "Swapped.dxml";
    ASSERT_TRUE(doc.SaveSwappedBinary(swapped));
    EXPECT_FALSE(doc.SaveSwappedBinary(folder.Path() + "missing/Folder.dxml"));
    // Set up after the failed save, so the two lines counted below belong to the two loads.
    LogCapture errors(StdLib::LogManager::CHANNEL_ERROR);
    DXML::Document back;
    EXPECT_FALSE(back.Load(swapped, DXML::LOAD_DETECT, false));
    EXPECT_FALSE(back.Load(swapped, DXML::LOAD_BINARY, false));
    EXPECT_EQ(errors.Lines().size(), 2u);
}

TEST(XmlDocument, DetectionLooksAtEightBytesAndPutsThePositionBack)
{
    // Each text starts with two bytes to skip, which shows that detection reads from the current
    // position and not from the start. "dxml bin" and "dxml pak" give 1; a text that ends before
    // the eighth byte, or differs in it, gives 0.
    struct Case {
        std::string bytes;
        int format;
    } cases[] = {
        {std::string("xxdxml bin") + std::string(30, '\0'), 1},
        {"xxdxml pak", 1},
        {"xx<?xml version", 0},
        {"xxdxml", 0},
        {"xxdxml bix", 0},
    };
    for (const Case& c : cases) {
        StdLib::MemoryStreamIn in(static_cast<int>(c.bytes.size()), c.bytes.data());
        in.Seek(2, StdLib::SEEK_FROM_START);
        EXPECT_EQ(DXML::DetectFormat(in), c.format) << c.bytes;
        EXPECT_EQ(in.GetPos(), 2);
    }
}

TEST(XmlDocument, FailuresAreReportedAndKeepWhatWasThere)
{
    TempFolder folder;
    LogCapture errors(StdLib::LogManager::CHANNEL_ERROR);
    DXML::Document doc;
    doc.CreateRoot("Kept", false);
    const std::string missing = folder.Path() + "Missing.xml";
    EXPECT_FALSE(doc.Load(missing, DXML::LOAD_DETECT, false));
    ASSERT_EQ(errors.Lines().size(), 1u);
    EXPECT_NE(errors.Lines()[0].find("):   [DXML][Load()] Cannot open DXML file '" + missing + "'"), std::string::npos);
    // The last argument chooses how a failure comes out: false logs it and answers false, true
    // throws the same message.
    EXPECT_EQ(Thrown<DXML::EFileIOException>([&] { doc.Load(missing, DXML::LOAD_DETECT, true); }),
              "Cannot open DXML file '" + missing + "'");
    // A file that fails to read leaves the old tree.
    const std::string bad = folder.Path() + "Bad.xml";
    // The temporary stream closes at the end of this statement, so the file is complete before the
    // load. Root is left open in the text, which makes it unreadable.
    std::ofstream(bad) << "<Root><i_x>1</i_x>";
    EXPECT_FALSE(doc.Load(bad, DXML::LOAD_TEXT, false));
    EXPECT_EQ(doc.GetRoot().GetName(), "Kept");

    EXPECT_EQ(Thrown<DXML::EFileIOException>([&] { doc.Save("", DXML::SAVE_BINARY); }), "Filename is empty");
    EXPECT_EQ(Thrown<DXML::EFileIOException>([&] { doc.Save(folder.Path() + "A.xml", 4); }),
              "Unknown DXML save format: 4!");
    EXPECT_FALSE(std::filesystem::exists(folder.Path() + "A.xml"));
    StdLib::MemoryStreamIn in(4, "<R/>");
    EXPECT_EQ(Thrown<DXML::EFileIOException>([&] { doc.Load(in, 3, nullptr); }), "Unknown DXML load format: 3!");
    StdLib::FileStreamOut closed;
    EXPECT_EQ(Thrown<DXML::EFileIOException>([&] { doc.Save(closed, DXML::SAVE_BINARY, "c"); }),
              "Cannot save DXML to not opened stream 'c'!");

    // A save that cannot write leaves the file it was to replace.
    const std::string target = folder.Path() + "Target.xml";
    std::ofstream(target) << "old";
    // A save goes to the .tmp name first and then takes the target's place. A folder of that name
    // blocks the first step, so the target is not touched.
    std::filesystem::create_directory(target + ".tmp");
    EXPECT_EQ(Thrown<DXML::EFileIOException>([&] { doc.Save(target, DXML::SAVE_TEXT_UTF8); }),
              "Cannot save DXML file '" + target + "'");
    EXPECT_EQ(FileText(target), "old");
    // This must go, or the next saves would fail on the folder and not on the size limit.
    std::filesystem::remove(target + ".tmp");
    {
        // The .tmp name is free now, so it is the write that fails. The limit is confined to this
        // block, ahead of the checks on what is left.
        FileSizeLimit full(8);
        ASSERT_TRUE(full.Set());
        EXPECT_EQ(Thrown<DXML::EFileIOException>([&] { doc.Save(target, DXML::SAVE_TEXT_UTF8); }),
                  "Cannot save DXML file '" + target + "'");
        EXPECT_FALSE(doc.SaveSwappedBinary(target));
    }
    EXPECT_EQ(FileText(target), "old");
    EXPECT_FALSE(std::filesystem::exists(target + ".tmp"));
    // A target that cannot be replaced fails at the rename.
    const std::string folderTarget = folder.Path() + "Folder.xml";
    // A folder with something in it cannot be replaced by a rename, so the new file gets as far as
    // its .tmp name and the last step fails. The .tmp file must be gone afterwards.
    std::filesystem::create_directories(folderTarget + "/inside");
    EXPECT_EQ(Thrown<DXML::EFileIOException>([&] { doc.Save(folderTarget, DXML::SAVE_BINARY); }),
              "Cannot save DXML file '" + folderTarget + "'");
    EXPECT_FALSE(doc.SaveSwappedBinary(folderTarget));
    EXPECT_TRUE(std::filesystem::is_directory(folderTarget + "/inside"));
    EXPECT_FALSE(std::filesystem::exists(folderTarget + ".tmp"));
}

TEST(XmlDocument, NamesComeFromTheStreamOrStandInForNone)
{
    DXML::Document doc;
    StdLib::MemoryStreamIn in(4, "<R/>");
    ASSERT_TRUE(doc.Load(in, DXML::LOAD_DETECT, nullptr));
    // Neither the call nor the memory stream gives a name, so the document falls back to this
    // text.
    EXPECT_EQ(doc.GetFileName(), "<?}");
    EXPECT_EQ(doc.GetRoot().GetName(), "R");
    EXPECT_EQ(&doc.CreateRoot("Other", false), doc.GetRootPtr());
    EXPECT_EQ(doc.CreateRoot("Other", true).GetName(), "Other");
    doc.Clear();
    EXPECT_EQ(doc.GetRootPtr(), nullptr);
    // GetRoot() still answers a node when there is no root, so a test for an empty document has to
    // use GetRootPtr().
    EXPECT_EQ(doc.GetRoot().GetName(), "Empty");
}

TEST(XmlDocument, NodesTravelAsBytes)
{
    LogCapture errors(StdLib::LogManager::CHANNEL_ERROR);
    std::vector<uint8_t> bytes{1, 2};
    EXPECT_FALSE(DXML::Node::SaveToXML(nullptr, bytes, DXML::SAVE_BINARY));
    // Saving no node empties the vector, old bytes included, and logs nothing.
    EXPECT_TRUE(bytes.empty());
    EXPECT_EQ(DXML::Node::LoadFromXML(bytes, DXML::LOAD_DETECT), nullptr);
    EXPECT_TRUE(errors.Lines().empty());

    std::unique_ptr<DXML::Node> tree(EveryType());
    ASSERT_TRUE(DXML::Node::SaveToXML(tree.get(), bytes, DXML::SAVE_BINARY));
    std::unique_ptr<DXML::Node> back(DXML::Node::LoadFromXML(bytes, DXML::LOAD_DETECT));
    ASSERT_TRUE(back);
    EXPECT_TRUE(SameTree(*tree, *back));

    // The final true keeps the failure off the log; the same text without it logs one line. The
    // col(3) in that line matches the three characters of the opening R tag that stand before the
    // bad element.
    EXPECT_EQ(DXML::Node::LoadFromXML(Bytes("<R><i_a>x</i_a></R>"), DXML::LOAD_TEXT, nullptr, true), nullptr);
    EXPECT_TRUE(errors.Lines().empty());
    EXPECT_EQ(DXML::Node::LoadFromXML(Bytes("<R><i_a>x</i_a></R>"), DXML::LOAD_TEXT), nullptr);
    ASSERT_EQ(errors.Lines().size(), 1u);
    EXPECT_NE(errors.Lines()[0].find("[DXML][LoadFromXML()] Node::LoadFromXML Error: "
                                     "file(Node::LoadFromXML)line(1)col(3): int value expected"),
              std::string::npos);
}

TEST(XmlDocument, PathsWalkFromTheRoot)
{
    std::vector<string> items;
    DXML::ParsePath("A/B\\C", items);
    EXPECT_EQ(items, (std::vector<string>{"A", "B", "C"}));
    // The three items of the call before are replaced, not added to, and a single trailing slash
    // makes no empty item.
    DXML::ParsePath("A/B/", items);
    EXPECT_EQ(items.size(), 2u);
    EXPECT_EQ(Thrown<DXML::ESyntaxError>([&] { DXML::ParsePath("/A", items); }),
              "While parsing path='/A' - empty node name at 0");
    // The position is where the empty name would start: A is at 0 and the slashes at 1 and 2, so
    // it is reported at 2.
    EXPECT_EQ(Thrown<DXML::ESyntaxError>([&] { DXML::ParsePath("A//B", items); }),
              "While parsing path='A//B' - empty node name at 2");

    DXML::Document doc;
    EXPECT_EQ(doc.FindNode("Root/A"), nullptr);
    DXML::Node* b = doc.GetOrCreateNode("Root/A/B");
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(doc.GetRoot().GetName(), "Root");
    // The i_ item names a value, so the path answers the node before it, even though B holds no
    // such value. Alone, as in i_Root below, it has no node before it and the answer is null.
    EXPECT_EQ(doc.FindNode("Root/A/B/i_count"), b);
    EXPECT_EQ(doc.FindNode("Root\\A"), &doc.GetRoot().GetNode("A"));
    EXPECT_EQ(doc.FindNode("Other/A"), nullptr);
    EXPECT_EQ(doc.FindNode("i_Root"), nullptr);
    // The first item must match the root's name; the call does not replace the root or add a
    // second one.
    EXPECT_EQ(doc.GetOrCreateNode("Other/A"), nullptr);
    EXPECT_EQ(doc.FindNode("Root/Missing"), nullptr);
}

} // namespace
