/*
 * Checks how game packages and folders are mounted into the repository for a chosen edition, and
 * which files can then be read. A typical mounting test writes a small game tree under a temporary
 * folder, runs the real mounter through a subclass that notes its calls, then compares the notes,
 * the log and the file contents. The edition is global state, so a guard sets it before the
 * mounting and puts it back when the scope ends. The mount filter and its prefix search are also
 * tested alone, without a repository. The last test follows a data file that two mounts supply and
 * that must come out merged.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "game/filesystem/filesystem_crypt_factory.h"
#include "game/filesystem/filesystem_folder_mounter.h"
#include "game/filesystem/filesystem_mount.h"
#include "game/filesystem/filesystem_mount_filter.h"
#include "game/filesystem/internal/mount_prefixes.h"
#include "game/gamestates/gamestates_command_line.h"
#include "game/xml/xml_document.h"
#include "game/xml/xml_node.h"
#include "io/folders.h"
#include "tests/game/support/log_capture.h"
#include "tests/game/support/pak_archive.h"
#include "tests/support/repository_fixture.h"
#include "tests/support/setting_guard.h"

namespace {

using namespace xIo;

// The selected edition for a scope.
class EditionGuard {
public:
    // The initialiser runs before the body, so saved_ takes the old edition before the global is
    // overwritten.
    explicit EditionGuard(int edition) : saved_(g_commandLine.edition) { g_commandLine.edition = edition; }
    ~EditionGuard() { g_commandLine.edition = saved_; }
    // A copy would write the saved edition back a second time, at the end of its own scope, so
    // copying is ruled out.
    EditionGuard(const EditionGuard&) = delete;
    EditionGuard& operator=(const EditionGuard&) = delete;

private:
    int saved_;
};

// The folder mounter, noting each mount as "zip|folder <path> '<root>' <type>"
// (and " resource path" when the folder becomes it), the path as given.
class RecordingMounter : public FileSystem::FolderMounterRes {
public:
    using FolderMounterRes::FolderMounterRes;

    // Noted before the base class is called, so the list shows what was asked for, in call order,
    // even when the mount itself fails.
    void MountZip(const string& fileName, const string& resourceName, xRepository::FolderType type) override
    {
        mounts.push_back("zip " + fileName + " '" + resourceName + "' " + std::to_string(type));
        FolderMounterRes::MountZip(fileName, resourceName, type);
    }
    void MountFolder(const string& fileName, const string& resourceName, xRepository::FolderType type,
                     bool setResourcePath) override
    {
        // For example, "resource/video" mounted at "/video" with type 0 and no resource path is
        // noted as "folder resource/video '/video' 0".
        mounts.push_back("folder " + fileName + " '" + resourceName + "' " + std::to_string(type) +
                         (setResourcePath ? " resource path" : ""));
        FolderMounterRes::MountFolder(fileName, resourceName, type, setResourcePath);
    }

    std::vector<std::string> mounts;
};

// Fixture for tests that mount a written game tree. Its members set the archive key and start
// recording reports before the test body runs, so a test need only write files, choose an edition
// and mount.
class Mounting : public RepositoryTest {
protected:
    // The stream factory goes to io on the first mounting only, and the
    // fixture put its own in its place.
    Mounting() { xSystem::xFile::PurgeEmpty(&FileSystem::Crypt::StreamFactory::Instance()); }

    // A package of the members at the path under the test's folder.
    void WritePak(const std::string& path, const std::vector<ArchiveMember>& members)
    {
        // The counter gives each plain archive its own file under build/, outside the game/ tree
        // that is mounted.
        const std::string zip = WriteArchive("build/" + std::to_string(paks_++) + ".zip", members);
        // Takes what follows the last slash. Without a slash, rfind gives npos, and npos + 1 wraps
        // to 0, so the whole path is the name.
        std::string name = path.substr(path.rfind('/') + 1);
        // The name used for enciphering is in lower case while the file keeps the case of its
        // path: "game/data.v2/Pack.PAK" is enciphered as "pack.pak".
        std::transform(name.begin(), name.end(), name.begin(), [](char c) { return char(std::tolower(c)); });
        Write(path, EncipherAs(name, ReadFileBytes(zip)));
    }

    // The game's layout of the editions up to the last given: every package
    // and folder the mounting looks for, but the editor's package.
    void WriteLayout(int lastEdition)
    {
        // The package and its patch both hold std.txt with different contents, so a read shows
        // which of the two won.
        WritePak("game/resource.std/resource.std.pak", {{"std.txt", "std"}});
        WritePak("game/resource.std/resource.std_patch.pak", {{"std.txt", "std patched"}});
        WritePak("game/localization/texts/texts.pak", {{"texts/menu.txt", "menu"}});
        // The members' names are in mixed case on purpose, as reads use lower case. The two heroes
        // differ in that hero_ice_mage is kept out of edition 0 while hero_knight is let through.
        WritePak("game/resource/resource.pak",
                 {{"gameData/a.txt", "base"},
                  {"map/base.txt", "base map"},
                  {"Entity/Units/Heroes/Hero_Ice_Mage/hero.xml", "ice"},
                  {"entity/units/heroes/hero_knight/hero.xml", "knight"}});
        // Names the same resource as "gameData/a.txt" above but in another case, so the patch
        // replaces it only if case is ignored.
        WritePak("game/resource/resource_patch.pak", {{"gamedata/A.txt", "patched"}});
        // Each loose file holds its own path below game/ as its content. This lets a test tell the
        // two sources of "/video" apart: intro.bik comes from localization and end.bik from
        // resource.
        for (const char* file : {"localization/texts/video/intro.bik", "localization/texts/Trellis/t.txt",
                                 "resource/video/end.bik", "localization/sound/2d/theme.ogg",
                                 "localization/sound/3d/step.wav"})
            Write(std::string("game/") + file, file);
        for (int edition = 1; edition <= 3; ++edition) {
            const std::string n = std::to_string(edition);
            if (edition > lastEdition) {
                // An expansion beyond the last one still gets a folder on disk. Mounting must
                // therefore go by the selected edition and not by what exists; a readable
                // /never.txt would give the mistake away.
                Write("game/resource.expansion_" + n + "/never.txt", "never");
                continue;
            }
            // The maps have a different name in each expansion, so a test can see which
            // expansions' "/map" files were let in.
            Write("game/resource.expansion_" + n + "/map/map" + n + ".txt", "map " + n);
            Write("game/resource.expansion_" + n + "/gamedata/e" + n + ".txt", "edition " + n);
            // Each entry ends in the first letter of the file's name: "/texts/t" with edition 2
            // gives "/texts/t2.txt".
            for (const char* sub : {"/texts/t", "/sound/2d/m", "/sound/3d/s"})
                Write("game/localization.expansion_" + n + sub + n + ".txt", n);
        }
    }

    xTest::eSetting<string> key_{"fs_archiveKey", kTestArchiveKey};
    // Collects what is reported during the test. Tests that expect a clean mounting check that its
    // lines are empty.
    ReportRecorder reports_;

private:
    int paks_ = 0;
};

// The exact calls for the base game, in order. Order matters because a later mount replaces a file
// of the same name, so each patch must follow its package. The expansion test uses the same list
// as the start of its own.
const std::vector<std::string> kBaseMounts = {
    "zip resource.std/resource.std.pak '' 0",
    "zip resource.std/resource.std_patch.pak '' 0",
    "zip localization/texts/texts.pak '' 0",
    "folder localization/texts/video '/video' 0",
    "folder localization/texts/Trellis '/Trellis' 0",
    "zip resource/resource.pak '' 0",
    "zip resource/resource_patch.pak '' 0",
    "folder resource/video '/video' 0",
    "folder localization/sound/2d '/music' 0",
    "folder localization/sound/3d '/sound' 0",
};

// The lines of the capture that hold the text, without the source
// location.
std::vector<std::string> LinesWith(const LogCapture& log, const std::string& text)
{
    std::vector<std::string> found;
    // The marker "):   [" ends the source location. Adding 5 steps over the bracket, the colon and
    // three spaces, so the kept text begins at "[", as in "[Startup][MountZip()] ...". Lines
    // passed here must have the marker.
    for (const std::string& line : log.Lines())
        if (line.find(text) != std::string::npos)
            found.push_back(line.substr(line.find("):   [") + 5));
    return found;
}

TEST_F(Mounting, TheBaseGameMountsInTheTablesOrderEachPatchAfterItsPackage)
{
    EditionGuard edition(0);
    WriteLayout(0);
    // The capture has to exist before the mounting, whose log lines are compared below.
    LogCapture log(StdLib::LogManager::CHANNEL_STD);
    RecordingMounter mounter(temp / "game/");
    FileSystem::MountResources(mounter);

    // The whole list is compared, so an extra, missing or reordered mount fails the test.
    EXPECT_EQ(mounter.mounts, kBaseMounts);  // no editor package, no expansion
    EXPECT_TRUE(reports_.lines.empty());
    EXPECT_EQ(Read("/std.txt"), "std patched");
    EXPECT_EQ(Read("/gamedata/a.txt"), "patched");
    EXPECT_EQ(Read("/texts/menu.txt"), "menu");
    EXPECT_EQ(Read("/video/intro.bik"), "localization/texts/video/intro.bik");
    EXPECT_EQ(Read("/video/end.bik"), "resource/video/end.bik");
    EXPECT_EQ(Read("/music/theme.ogg"), "localization/sound/2d/theme.ogg");
    EXPECT_EQ(Read("/sound/step.wav"), "localization/sound/3d/step.wav");
    // The folder is mounted as '/Trellis', yet its file is found under the lower-case name.
    EXPECT_EQ(Read("/trellis/t.txt"), "localization/texts/Trellis/t.txt");
    // The expansions' units are not the base game's.
    EXPECT_FALSE(xRepository::Exist("/entity/units/heroes/hero_ice_mage/hero.xml"));
    EXPECT_EQ(Read("/entity/units/heroes/hero_knight/hero.xml"), "knight");
    EXPECT_FALSE(xRepository::Exist("/never.txt"));

    const std::string pak = temp / "game/resource/resource.pak";
    // Comparing with a list of one line also proves that the package was logged once.
    EXPECT_EQ(LinesWith(log, "Mounting pak " + pak),
              (std::vector<std::string>{"[Startup][MountZip()] Mounting pak " + pak + " as ''\r\n"}));
    const std::string folder = temp / "game/resource/video";
    EXPECT_EQ(LinesWith(log, "Mounting folder " + folder),
              (std::vector<std::string>{"[Startup][MountFolder()] Mounting folder " + folder + " as '/video'\r\n"}));
    EXPECT_EQ(LinesWith(log, "loadFromDVD"),
              (std::vector<std::string>{"[Startup][MountResources()] Selecting source: loadFromDVD=0 loadFromHDD=1\r\n"}));
    EXPECT_EQ(LinesWith(log, "Original game path"),
              (std::vector<std::string>{"[Startup][MountResources()]     Original game path: \r\n"}));
    // The groups and their labels, nested by the indent.
    std::vector<std::string> groups;
    // These lines are written when a group ends, so inner groups come before the one that holds
    // them: the five package groups, then MountDefault, then expansion, and MountResources last.
    for (const std::string& line : LinesWith(log, " started in ")) {
        // The time taken differs from run to run, so the line is cut before it and just the ending
        // " s\r\n", four characters, is checked.
        const std::string text = line.substr(0, line.find(" started in "));
        groups.push_back(text);
        EXPECT_EQ(line.substr(line.size() - 4), " s\r\n") << line;
    }
    // resource.editor and expansion have their groups here although neither mounts anything in
    // this test.
    EXPECT_EQ(groups, (std::vector<std::string>{
                          "[Startup][MountDefault()]         >> resource.std",
                          "[Startup][MountDefault()]         >> resource.editor",
                          "[Startup][MountDefault()]         >> localization",
                          "[Startup][MountDefault()]         >> resource",
                          "[Startup][MountDefault()]         >> resource.loc_sound",
                          "[Startup][MountDefault()]     >>>> MountDefault",
                          "[Startup][MountResources()]     >> expansion",
                          "[Startup][MountResources()] >>>> MountResources from HDD",
                      }));
    // The starting lines run the other way round from the finishing ones, the outer group first.
    // The package groups have no starting line.
    EXPECT_EQ(LinesWith(log, " starting..."),
              (std::vector<std::string>{"[Startup][MountResources()] >>>> MountResources from HDD starting...\r\n",
                                        "[Startup][MountDefault()]     >>>> MountDefault starting...\r\n"}));
}

TEST_F(Mounting, TheLastExpansionSelectedMountsEachOneInOrderAndGivesTheResourcePath)
{
    EditionGuard edition(3);
    WriteLayout(3);
    RecordingMounter mounter(temp / "game/");
    FileSystem::MountResources(mounter);

    // Expansions are added on top of the base game, whose mounts must come first and unchanged.
    std::vector<std::string> expected = kBaseMounts;
    for (const std::string n : {"1", "2", "3"}) {
        // Every expansion's resource folder is mounted as the resource path, so the last one
        // mounted, expansion 3, is what remains. The mount type equals the expansion's number,
        // which is what the filter compares with the edition.
        expected.push_back("folder resource.expansion_" + n + " '' " + n + " resource path");
        expected.push_back("folder localization.expansion_" + n + "/texts '' " + n);
        expected.push_back("folder localization.expansion_" + n + "/sound/2d '/music' " + n);
        expected.push_back("folder localization.expansion_" + n + "/sound/3d '/sound' " + n);
    }
    EXPECT_EQ(mounter.mounts, expected);
    EXPECT_EQ(string(ResourcePath()), eName<eFileNameTag>(temp / "game/resource.expansion_3"));
    // "/map" of the base game and of the last expansion only.
    EXPECT_EQ(Read("/map/base.txt"), "base map");
    // The map1 and map2 files were in mounted folders. They are absent because edition 3 refuses
    // "/map" names from types 1 and 2.
    EXPECT_FALSE(xRepository::Exist("/map/map1.txt"));
    EXPECT_FALSE(xRepository::Exist("/map/map2.txt"));
    EXPECT_EQ(Read("/map/map3.txt"), "map 3");
    for (const std::string n : {"1", "2", "3"}) {
        // Files outside "/map" are kept from every expansion, not just from the last.
        EXPECT_EQ(Read(eName<eResourceNameTag>("/gamedata/e" + n + ".txt")), "edition " + n);
        EXPECT_EQ(Read(eName<eResourceNameTag>("/t" + n + ".txt")), n);
        EXPECT_EQ(Read(eName<eResourceNameTag>("/music/m" + n + ".txt")), n);
        EXPECT_EQ(Read(eName<eResourceNameTag>("/sound/s" + n + ".txt")), n);
    }
    EXPECT_TRUE(reports_.lines.empty());
}

// A package mounted without the existence test is reported and passed
// over; the start-up goes on.
TEST_F(Mounting, AMissingPackageIsReportedAndSkipped)
{
    // The root is given without a trailing slash here, unlike in the tests above. The expected
    // report has the separator in place, so both forms must work.
    FileSystem::FolderMounterRes mounter(temp / "game");
    mounter.MountZip("resource/missing.pak", "", 0);
    const std::string path = temp / "game/resource/missing.pak";
    EXPECT_EQ(reports_.lines,
              (std::vector<std::string>{"FileSystem/GameMounterRes(0) : Package file " + path + " not found!"}));
    // Nothing may be left in the repository by the failed mount.
    EXPECT_TRUE(ItemNames().empty());
}

TEST_F(Mounting, ThePatchNameKeepsThePackagesExtension)
{
    // The extension is what follows the last dot, wherever it is; what is
    // not there is passed over in silence.
    WritePak("game/data.v2/Pack.PAK", {{"a.txt", "a"}});
    // The patch sits beside its package with "_patch" put in before the extension: "Pack.PAK"
    // gives "Pack_patch.PAK".
    WritePak("game/data.v2/Pack_patch.PAK", {{"b.txt", "b"}});
    RecordingMounter mounter(temp / "game");
    // The last dot of this name is in the folder "data.v2", which is why the patch is looked for
    // in "data_patch.v2". Neither file exists, so there is no mount call and, as checked at the
    // end, no report.
    FileSystem::MountPackageWithPatch("data.v2/Pack_patch", "/p", mounter, 4);
    EXPECT_TRUE(mounter.mounts.empty());  // "data.v2/Pack_patch" then "data_patch.v2/Pack_patch"
    // The existence of each file is tested before it is mounted; the root and type 4 are passed on
    // unchanged to both mounts.
    FileSystem::MountPackageWithPatch("data.v2/Pack.PAK", "/p/", mounter, 4);
    EXPECT_EQ(mounter.mounts, (std::vector<std::string>{"zip data.v2/Pack.PAK '/p/' 4",
                                                        "zip data.v2/Pack_patch.PAK '/p/' 4"}));
    EXPECT_EQ(Read("/p/a.txt"), "a");
    EXPECT_EQ(Read("/p/b.txt"), "b");
    EXPECT_TRUE(reports_.lines.empty());
}

TEST(MountFilter, EachEditionKeepsOutItsListByFolderTypeAndPrefixInAnyCase)
{
    struct Case {
        int edition;
        const char* name;
        int type;
        bool accepted;
    };
    // Edition 0 refuses listed units from type 0, and the same name passes with type 1. Editions 2
    // and 3 refuse "/map" from the lower expansions, so edition 3 refuses types 1 and 2 but takes
    // 0 and 3. Prefixes are compared as plain text: "/mapping/a" is refused, while "/ma" is
    // shorter than the prefix and passes. Editions 4 and -1 accept the names tried.
    const Case cases[] = {
        {0, "/entity/units/heroes/hero_ice_mage/hero.xml", 0, false},
        {0, "/ENTITY/Units/Heroes/HERO_ICE_MAGE", 0, false},
        {0, "/entity/units/heroes/hero_ice_mage/hero.xml", 1, true},
        {0, "/entity/units/heroes/hero_ice", 0, true},
        {0, "/entity/units/heroes/hero_knight/hero.xml", 0, true},
        {0, "/entity/buildings/castle_pp1/a", 0, false},
        {0, "/entity/buildings/castle_pp2/a", 0, true},
        {0, "/entity/buildings/unique_portal_elemental", 0, false},
        {0, "/entity/units/citizens/goblin_caravan/x", 0, false},
        {0, "/entity/units/monsters/goblin_spearman/x", 0, false},  // a prefix, not a folder
        {0, "/entity/units/monsters/goblin_greater_spear/x", 0, false},
        {0, "/entity/units/monsters/goblin_greater/x", 0, true},
        {0, "/entity/units/monsters/beast_fogv_wolf", 0, false},
        {0, "/map/a", 0, true},
        {1, "/entity/units/heroes/hero_ice_mage/hero.xml", 0, true},
        {1, "/map/a", 1, true},
        {2, "/map/a", 1, false},
        {2, "/MAP/a", 1, false},
        {2, "/map/a", 2, true},
        {2, "/map/a", 0, true},
        {3, "/map/a", 1, false},
        {3, "/mapping/a", 2, false},
        {3, "/map/a", 3, true},
        {3, "/ma", 1, true},
        {3, "/entity/units/heroes/hero_ice_mage/hero.xml", 0, true},
        {4, "/map/a", 1, true},
        {-1, "/entity/units/heroes/hero_ice_mage", 0, true},
    };
    // One filter: the edition is read at each call.
    FileSystem::VhMountFilter filter;
    // The guard lives for one pass of the loop, so the next case starts from the edition that was
    // set before the test.
    for (const Case& c : cases) {
        EditionGuard edition(c.edition);
        EXPECT_EQ(filter.Accept(eName<eResourceNameTag>(c.name), c.type), c.accepted)
            << c.edition << " " << c.name << " " << c.type;
        // A name as given, not lower-cased as the repository's are.
        eName<eResourceNameTag> given;
        // Assigning through the string base skips eName's own conversion, so the filter itself has
        // to ignore case here.
        static_cast<string&>(given) = c.name;
        EXPECT_EQ(filter.Accept(given, c.type), c.accepted) << "as given: " << c.name;
    }
}

// Prefixes that begin one another: the search finds a shorter one behind a
// longer one that does not match.
TEST(MountFilter, NestedPrefixesAreAllFound)
{
    FileSystem::internal::MountPrefixes prefixes;
    EXPECT_FALSE(prefixes.Begins("/map"));
    // Added out of order and in mixed case, so the result may depend on neither.
    for (const char* prefix : {"/map/sub", "/B", "/map", "/mapx", "/map/sub/deep"})
        prefixes.Add(prefix);
    // In sorted order "/map/zz" comes after "/map/sub/deep", which does not begin it, so the
    // search must go on back to "/map". "/MAPY" likewise passes "/mapx" and is matched by "/map".
    // The byte 0xFF checks a character beyond ASCII right after a prefix. A name shorter than the
    // prefixes, such as "/ma", has no match.
    const std::pair<const char*, bool> names[] = {
        {"/map/a", true},     {"/map/zz", true},   {"/map/sub/x", true}, {"/map/sub/deeper", true},
        {"/MAPY", true},      {"/ma", false},      {"/c", false},        {"/", false},
        {"", false},          {"/b", true},        {"/a", false},        {"/mapx/y", true},
        {"/lap/sub", false},  {"/map\xff", true},
    };
    for (const auto& [name, begins] : names)
        EXPECT_EQ(prefixes.Begins(name), begins) << name;
}

// Builds an rpg_params file as UTF-8 text from section names and their children's names, in the
// order given. The Heroes section alone gets an "hp" attribute, so that a merge of attributes can
// be followed as well as one of children.
std::string RpgParams(const std::vector<std::pair<std::string, std::vector<std::string>>>& sections,
                      const char* heroesHp)
{
    DXML::Node root("RpgParams");
    for (const auto& [section, children] : sections) {
        DXML::Node& node = root.AddNode(section);
        for (const std::string& child : children)
            node.AddNode(child);
        if (section == "Heroes")
            node.SetOrAddAttr("hp", heroesHp);
    }
    std::vector<uint8_t> bytes;
    // EXPECT and not ASSERT, because ASSERT returns without a value and does not compile in a
    // function that returns one.
    EXPECT_TRUE(DXML::Node::SaveToXML(&root, bytes, DXML::SAVE_TEXT_UTF8));
    return std::string(bytes.begin(), bytes.end());
}

// Lists the names in document order and keeps duplicates, which the merge test relies on.
std::vector<std::string> Children(const DXML::Node& node)
{
    std::vector<std::string> names;
    for (int i = 0; i < node.GetNodeCount(); ++i)
        names.push_back(node.GetNode(i).GetName());
    return names;
}

// An expansion's version of a merged data file adds to the base game's.
TEST_F(Mounting, AnExpansionsRpgParamsMergeIntoTheBaseGames)
{
    EditionGuard edition(1);
    WriteLayout(1);
    // Takes the place of the resource.pak that WriteLayout wrote to the same path, so it has to
    // come after that call.
    WritePak("game/resource/resource.pak",
             {{"GameData/rpg_params.xml",
               RpgParams({{"Heroes", {"Knight"}}, {"Citizens", {"Peasant"}}}, "10")}});
    // Spelt in another case than the base file; the two must still meet as one resource,
    // "/gamedata/rpg_params.xml".
    Write("game/resource.expansion_1/gamedata/RPG_Params.XML",
          RpgParams({{"Heroes", {"Ice_Mage", "Knight"}}, {"Monsters", {"Goblin"}}}, "20"));
    RecordingMounter mounter(temp / "game/");
    FileSystem::MountResources(mounter);

    const std::string merged = Read("/gamedata/rpg_params.xml");
    std::unique_ptr<DXML::Node> root(DXML::Node::LoadFromXML(std::vector<uint8_t>(merged.begin(), merged.end()),
                                                              DXML::LOAD_DETECT, "merged", true));
    // Stops the test here on a failed parse, since the lines below dereference root.
    ASSERT_NE(root, nullptr);
    // The base file's sections keep their places and the expansion's new one follows. Buildings is
    // in neither input: the merge adds it, and it is empty, as checked below.
    EXPECT_EQ(Children(*root), (std::vector<std::string>{"Heroes", "Citizens", "Monsters", "Buildings"}));
    // Children are appended without matching names, so Knight, present in both versions, appears
    // twice.
    EXPECT_EQ(Children(root->GetNode("Heroes")), (std::vector<std::string>{"Knight", "Ice_Mage", "Knight"}));
    EXPECT_EQ(root->GetNode("Heroes").GetAttrCount(), 1);
    // Attributes do match by name: the expansion's 20 replaces the base game's 10, and the count
    // stays at 1.
    EXPECT_EQ(root->GetNode("Heroes").GetAttrString(0), "20");
    EXPECT_EQ(Children(root->GetNode("Citizens")), (std::vector<std::string>{"Peasant"}));
    EXPECT_EQ(Children(root->GetNode("Monsters")), (std::vector<std::string>{"Goblin"}));
    EXPECT_EQ(root->GetNode("Buildings").GetNodeCount(), 0);
    EXPECT_TRUE(reports_.lines.empty());
}

} // namespace
