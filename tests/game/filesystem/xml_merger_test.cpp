/*
 * Checks that chosen XML data files are merged when a later mount brings the same name, while
 * other files are replaced. The tests write versions of a spells file into separate folders, mount
 * these one after another at the root and read the result back through the repository. The mergers
 * must be registered before the first mount, which the fixture's constructor sees to. The closing
 * test calls the node merge directly, without files or mounts.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/filesystem/filesystem_merge.h"
#include "game/filesystem/filesystem_xml_merger.h"
#include "game/xml/xml_document.h"
#include "game/xml/xml_exceptions.h"
#include "game/xml/xml_node.h"
#include "tests/game/support/log_capture.h"
#include "tests/support/repository_fixture.h"

namespace {

using namespace xIo;

// A spells file: the root "Spells" with a section "spells" of the named
// children and a value "level" (a text when level is negative), and a
// value "version" of the root.
std::string SpellsFile(const std::vector<std::string>& spells, int level, int format, const char* root = "Spells")
{
    DXML::Node top(root);
    DXML::Node& section = top.AddNode("spells");
    // Each spell is a child node with an attribute, so the spells can be counted and listed apart
    // from the section's values.
    for (const std::string& spell : spells)
        section.AddNode(spell).SetOrAddAttr("mana", 5);
    // The text form gives "level" another type than the number in the other versions, which makes
    // the merge fail on purpose.
    if (level < 0)
        section.AddString("level", "high");
    else
        section.AddInt("level", level);
    // Repeats the level at the root, so a test can compare how a root value and a section value
    // fare in the same merge.
    top.AddInt("version", level);
    std::vector<uint8_t> bytes;
    EXPECT_TRUE(DXML::Node::SaveToXML(&top, bytes, format));
    return std::string(bytes.begin(), bytes.end());
}

// The caller owns the parsed tree. The result may be null, so tests assert on it before use.
std::unique_ptr<DXML::Node> Parse(const std::string& bytes, int format)
{
    return std::unique_ptr<DXML::Node>(
        DXML::Node::LoadFromXML(std::vector<uint8_t>(bytes.begin(), bytes.end()), format, "merged", true));
}

std::vector<std::string> Names(const DXML::Node& node)
{
    std::vector<std::string> names;
    for (int i = 0; i < node.GetNodeCount(); ++i)
        names.push_back(node.GetNode(i).GetName());
    return names;
}

class XmlMerger : public RepositoryTest {
protected:
    // Runs before the body of each test, and so ahead of its mounts.
    XmlMerger() { FileSystem::RegisterFileMergers(); }

    void MountFolder(const char* folder, xRepository::FolderType type)
    {
        xRepository::Mount(eName<eFileNameTag>(temp / folder), "/", type);
    }
};

TEST_F(XmlMerger, ARemountedSpellsFileAddsItsSections)
{
    // The three versions differ in the case of their paths and in format: UTF-8 text, binary and
    // 1251 text. They still have to meet under "/data/spells.xml".
    Write("base/Data/Spells.XML", SpellsFile({"Fire", "Ice"}, 1, DXML::SAVE_TEXT_UTF8));
    Write("mod/data/spells.xml", SpellsFile({"Bolt", "Heal", "Wind"}, 2, DXML::SAVE_BINARY));
    Write("more/DATA/SPELLS.xml", SpellsFile({"Rain"}, 3, DXML::SAVE_TEXT_1251));
    MountFolder("base/", 1);
    MountFolder("mod/", 1);

    const std::string merged = Read("/data/spells.xml");
    EXPECT_EQ(merged.substr(0, 4), "dxml");  // binary, whatever the versions were
    std::unique_ptr<DXML::Node> root = Parse(merged, DXML::LOAD_BINARY);
    ASSERT_NE(root, nullptr);
    // The first mount's spells come first, then the second's, so the order of mounting shows in
    // the result.
    EXPECT_EQ(Names(root->GetNode("spells")), (std::vector<std::string>{"Fire", "Ice", "Bolt", "Heal", "Wind"}));
    // A value of the section takes the later version's content; the root's
    // own values are no section of this file and stay.
    EXPECT_EQ(root->GetNode("spells").GetInt("level"), 2);
    EXPECT_EQ(root->GetInt("version"), 1);

    // A third version merges into the result of the first two.
    MountFolder("more/", 1);
    root = Parse(Read("/data/spells.xml"), DXML::LOAD_DETECT);
    ASSERT_NE(root, nullptr);
    // Five spells from the first two versions and one from the third.
    EXPECT_EQ(root->GetNode("spells").GetNodeCount(), 6);
}

TEST_F(XmlMerger, OtherNamesAndFolderModeZeroAreReplaced)
{
    for (const char* folder : {"base/", "mod/"}) {
        // Level 1 goes to base and 2 to mod. A replaced file equals mod's bytes exactly; a merged
        // one would hold the spell "A" twice.
        const int level = folder[0] == 'b' ? 1 : 2;
        Write(std::string(folder) + "data/myspells.xml", SpellsFile({"A"}, level, DXML::SAVE_BINARY));
        Write(std::string(folder) + "data/spells.txt", SpellsFile({"A"}, level, DXML::SAVE_BINARY));
        Write(std::string(folder) + "zero/spells.xml", SpellsFile({"A"}, level, DXML::SAVE_BINARY));
    }
    MountFolder("base/", 1);
    MountFolder("mod/", 1);
    // The two mounts above already brought in "/zero/spells.xml" with type 1. This one has type 0,
    // so mod's file must replace whatever is there.
    xRepository::Mount(eName<eFileNameTag>(temp / "mod/zero/"), "/zero/", 0);
    EXPECT_EQ(Read("/data/myspells.xml"), SpellsFile({"A"}, 2, DXML::SAVE_BINARY));
    EXPECT_EQ(Read("/data/spells.txt"), SpellsFile({"A"}, 2, DXML::SAVE_BINARY));
    EXPECT_EQ(Read("/zero/spells.xml"), SpellsFile({"A"}, 2, DXML::SAVE_BINARY));

    FileSystem::XMLFileMerger merger;
    void* context = nullptr;
    // Folders ahead of the name do not prevent a match, and the context receives the address of
    // the matching table entry.
    EXPECT_TRUE(merger.NeedFileMerge("/addon/data/spells.xml", 1, &context));
    EXPECT_EQ(context, &FileSystem::g_MergeFileInfo[12]);
    EXPECT_TRUE(merger.NeedFileMerge("/rpg_params.xml", 5, &context));
    EXPECT_EQ(context, &FileSystem::g_MergeFileInfo[3]);
    // "myspells.xml" ends in "spells.xml", but the match has to begin at a whole file name.
    EXPECT_FALSE(merger.NeedFileMerge("/data/myspells.xml", 1, &context));
    EXPECT_FALSE(merger.NeedFileMerge("/data/spells.xml", 0, &context));
    EXPECT_FALSE(merger.WantsFileNames());
}

TEST_F(XmlMerger, AVersionThatDoesNotMergeLeavesThePresentOne)
{
    // Kept as text: a merge would leave binary, so equal bytes later prove that the file was not
    // rewritten.
    const std::string first = SpellsFile({"Fire", "Ice"}, 1, DXML::SAVE_TEXT_UTF8);
    Write("base/data/spells.xml", first);
    MountFolder("base/", 1);
    struct Case {
        const char* folder;
        std::string bytes;
        const char* cause;
    };
    // Three ways to fail: XML with Bolt left unclosed, a "level" that is text against a number,
    // and a root of another name.
    const Case cases[] = {
        {"bad/", "<Spells><spells><Bolt mana=\"5\"></spells>", ""},
        {"clash/", SpellsFile({"Bolt"}, -1, DXML::SAVE_TEXT_UTF8), ""},
        {"other/", SpellsFile({"Bolt"}, 2, DXML::SAVE_BINARY, "Perks"), "the roots differ ('Spells' and 'Perks')"},
    };
    for (const Case& c : cases) {
        Write(std::string(c.folder) + "data/spells.xml", c.bytes);
        // A new capture for each case, opened before the mount, so the count of one line belongs
        // to that mount alone.
        LogCapture errors(StdLib::LogManager::CHANNEL_ERROR);
        MountFolder(c.folder, 1);
        // ASSERT, because the next check reads the first line.
        ASSERT_EQ(errors.Lines().size(), 1u) << c.folder;
        EXPECT_NE(errors.Lines()[0].find("[FileSystem][KeepPresent()] Cannot merge '/data/spells.xml', the version "
                                         "mounted before stays: " +
                                         std::string(c.cause)),
                  std::string::npos)
            << errors.Lines()[0];
        EXPECT_EQ(Read("/data/spells.xml"), first) << c.folder;
    }
}

TEST(MergeXMLNode, AttributesAndValuesByNameChildrenAppended)
{
    DXML::Node destination("Root"), source("Root");
    destination.SetOrAddAttr("a", "1");
    destination.AddInt("n", 1);
    destination.AddNode("Old");
    source.SetOrAddAttr("a", "2");
    source.SetOrAddAttr("b", "3");
    source.AddInt("n", 5);
    source.AddFloat("f", 0.5f);
    // The same name as a child of the destination, to show that children are added and not merged
    // into each other.
    source.AddNode("Old").AddInt("deep", 7);
    FileSystem::MergeXMLNode(destination, source);
    EXPECT_EQ(destination.GetAttrString("a", ""), "2");
    EXPECT_EQ(destination.GetAttrString("b", ""), "3");
    EXPECT_EQ(destination.GetInt("n"), 5);
    // "n" was overwritten in place and "f" was added, which makes two values.
    EXPECT_EQ(destination.ValueCount(), 2);
    EXPECT_EQ(Names(destination), (std::vector<std::string>{"Old", "Old"}));
    // Index 1 is the node appended from the source, with its content.
    EXPECT_EQ(destination.GetNode(1).GetInt("deep"), 7);

    DXML::Node clash("Root");
    clash.AddString("n", "text");
    // "n" is a number in the destination and a text here; the merge throws instead of converting.
    EXPECT_THROW(FileSystem::MergeXMLNode(destination, clash), DXML::EInvalidType);
}

} // namespace
