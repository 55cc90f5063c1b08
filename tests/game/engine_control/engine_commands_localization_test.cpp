// The localization compile: a source folder's tables (two common tables,
// the credits and a platform's table, code page 1251) packed and read back
// by a fresh localizer with the console lines, the packed file's first
// words, the missing style file, a destination that cannot take the file,
// the broken tables that stop the compile, the style pairs and the packed
// file's damaged forms.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "game/localization/internal/localization_compile_folders.h"
#include "game/localization/localization_localizer_text.h"
#include "game/localization/localization_std_loc_file_system.h"
#include "game/localization/localization_text_replace.h"
#include "game/stdlib/stdlib_stream_memory.h"
#include "tests/support/console_capture.h"
#include "tests/game/support/test_localizer.h"
#include "tests/support/temp_folder.h"

namespace {

// The key's text as the localizer appends it.
std::string Text(Localization::LocalizerText& localizer, const std::string& key)
{
    string out;
    localizer.LocalizeKey(key.c_str(), uint32_t(key.size()), out);
    return out;
}

// A text cell, or an empty one for "".
std::string Cell(const std::string& text)
{
    // The empty cell still takes up its column, so the cells after it keep their places. The text
    // goes in unescaped: a caller that wants an ampersand writes &amp; itself.
    return text.empty() ? "<Cell/>" : "<Cell><Data ss:Type=\"String\">" + text + "</Data></Cell>";
}
std::string Key(const std::string& key) { return Cell(key); }

// A row: the key's cell as written, then sub-name, text and comment cells.
std::string Row(const std::string& keyCell, const std::string& subName, const std::string& text,
                const std::string& comment = "")
{
    // The key arrives as finished cell markup, because a merged key needs an attribute that Cell
    // cannot write. The other three are plain text. An empty comment adds no cell at all, so such
    // a row ends after its third cell.
    return "<Row>" + keyCell + Cell(subName) + Cell(text) + (comment.empty() ? "" : Cell(comment)) + "</Row>";
}

// A workbook of one sheet of such rows.
std::string Sheet(const std::string& name, const std::string& rows)
{
    return "<?xml version=\"1.0\"?>\n<Workbook xmlns:ss=\"urn:schemas-microsoft-com:office:spreadsheet\">"
           "<Worksheet ss:Name=\"" + name + "\"><Table>" + rows + "</Table></Worksheet></Workbook>\n";
}

// A worksheet of rows of text cells.
std::string Workbook(const char* sheet, std::initializer_list<std::initializer_list<const char*>> rows)
{
    // Rows may differ in length. A row with fewer cells than the others is written as it is, which
    // the style test uses for a pair without its second half.
    std::string xml;
    for (const auto& row : rows) {
        xml += "<Row>";
        for (const char* cell : row)
            xml += Cell(cell);
        xml += "</Row>";
    }
    return Sheet(sheet, xml);
}

// The cell covers its own row and the two below it, so one key owns three rows. The rows that
// follow in the sheet must hold an empty cell in the key's column.
const std::string kMergedTitle = "<Cell ss:MergeDown=\"2\"><Data ss:Type=\"String\">#title</Data></Cell>";

// The sources: a style file, two common tables, the credits and the PC's
// table in a folder of its own, columns of code page 1251.
struct LocalizationFixture {
    LocalizationFixture()
    {
        // A style pair is a mark and its replacement: the text "Peasant #b" in the units table
        // comes back as "Peasant [b]".
        WriteFileBytes(source("Styles/style.xml"), Workbook("Styles", {{"#b", "[b]"}, {"#i", ""}}));
        // The tables are named relative to the source folder. The platform's path is written with
        // a backslash, though the folder on disk is Platforms/PC.
        WriteFileBytes(source("LocTablesList.xml"),
                       "<root><CommonTables><s_table>Units.xml</s_table><s_table>Menu.xml</s_table></CommonTables>"
                       "<PlatformTables><PC relativePath=\"Platforms\\PC\"><s_file>PC.xml</s_file></PC>"
                       "</PlatformTables></root>");
        // Key, sub-name, text, comment; the sheet's name in Cyrillic, with a blank.
        WriteFileBytes(source("Units.xml"),
                       Sheet("\xD0\xAE\xD0\xBD\xD0\xB8\xD1\x82\xD1\x8B ",
                             Row(Key("Title"), "", "Text") + Row(Key("#unitPeasant"), "", "Peasant #b", "a farmer") +
                                 Row(Key(""), "", "orphan") + Row(Key("#unitKnight"), "", "Knight &amp; horse  ") +
                                 Row(kMergedTitle, "b", "One") + Row("<Cell/>", "", "Two") +
                                 Row("<Cell/>", "i", "Three")));
        // The source is UTF-8 with two bytes for each of the six letters. Packed for code page
        // 1251 each takes one byte, so the leading \xD0\x9F is read back as \xCF.
        WriteFileBytes(source("Menu.xml"),
                       Sheet("Menu", Row(Key("#menuHello"), "", "\xD0\x9F\xD1\x80\xD0\xB8\xD0\xB2\xD0\xB5\xD1\x82")));
        WriteFileBytes(source("Platforms/PC/PC.xml"), Sheet("PC", Row(Key("#pcMouse"), "", "Mouse")));
        WriteFileBytes(source("Credits.xml"), Workbook("Credits", {{"#credits", "", "Made by us"}}));
        // The columns count from one and match what Row writes: key first, text third, comment
        // fourth. This file lies in the destination's texts folder, not among the sources, and it
        // is the one that names the platform and the credits table.
        WriteFileBytes(texts("LocColumns.xml"),
                       "<LocColumns><LocalizationColumns><i_codePage>1251</i_codePage><i_key>1</i_key>"
                       "<i_value>3</i_value><i_comment>4</i_comment></LocalizationColumns>"
                       "<PlatformData><s_platform>PC</s_platform></PlatformData>"
                       "<Credits><s_fileName>Credits.xml</s_fileName></Credits></LocColumns>");
    }
    // An empty name gives the source folder itself with its closing slash, the form in which the
    // compile prints it.
    std::string source(const std::string& name) const { return folder / ("src/" + name); }
    std::string texts(const std::string& name) const { return folder / ("bin/localization/texts/" + name); }
    // The console lines of a compile.
    strings Compile() const
    {
        // The capture lives just for the compile, so lines written before or after it do not get
        // in.
        xTest::eConsoleCapture capture;
        Localization::Internal::CompileLocalization(source(""), folder / "bin/localization");
        return capture.Lines();
    }

    TempFolder folder;
};

TEST(EngineCommandsLocalizationTest, TheTablesArePackedBesideTheProgramAndReadBackByAFreshLocalizer)
{
    LocalizationFixture fixture;
    EXPECT_EQ(fixture.Compile(),
              (strings{"Source directory [" + fixture.source("") + "]\n", "Endian switch [OFF]\n", "Encoding...\n",
                       "Platform [PC]\n", "Done!\n", "Localization reloaded.\n"}));
    const std::string packed = ReadFileBytes(fixture.texts("locdata.md"));
    // The length is given because the last byte is zero and would otherwise end the string early.
    // The signature takes the first four bytes and the version the next four, low byte first.
    EXPECT_EQ(packed.substr(0, 8), std::string("mdmp\x07\xFA\x0F\x00", 8));
    // A finished compile leaves no temporary file beside the packed one.
    EXPECT_FALSE(FileExists(fixture.texts("locdata.md.tmp")));

    xConsole::STDLocFileSystem disk;
    TestLocalizer read(TestLocalizer::kOwn, 0, &disk);
    read->LoadMemoryData(fixture.texts("locdata.md").c_str());
    EXPECT_EQ(read->Data().codePage, 1251);
    // Three keys from the units, one each from the menu, the platform's table and the credits. The
    // row whose key is "Title" has no leading # and is no record, the row with an empty key is
    // dropped, and the three merged rows count as one.
    EXPECT_EQ(read->Data().recordCount, 6u);
    EXPECT_EQ(Text(*read, "#unitPeasant"), "Peasant [b]");
    EXPECT_EQ(read->GetKeyComment("#unitPeasant"), "a farmer");
    // The text without its trailing blanks.
    EXPECT_EQ(Text(*read, "#unitKnight"), "Knight & horse");
    // The three rows of the merged key are joined in order. A row's sub-name becomes the tag
    // around its text, and the middle row, which has none, is added bare.
    EXPECT_EQ(Text(*read, "#title"), "<b>One</b>Two<i>Three</i>");
    EXPECT_EQ(Text(*read, "#menuHello"), "\xCF\xF0\xE8\xE2\xE5\xF2");
    EXPECT_EQ(Text(*read, "#pcMouse"), "Mouse");
    EXPECT_EQ(Text(*read, "#credits"), "Made by us");
    // The sheet's name converted and trimmed.
    Localization::KeyList keys;
    read->GetSheetKeys("\xDE\xED\xE8\xF2\xFB", keys);
    // The merged title counts once here too, and the skipped rows leave no keys.
    EXPECT_EQ(keys.size(), 3u);
}

TEST(EngineCommandsLocalizationTest, WithoutItsStyleFileOrAWritableDestinationTheCompileEndsInAnError)
{
    {
        LocalizationFixture fixture;
        std::filesystem::remove(fixture.source("Styles/style.xml"));
        // The style file is opened before the platform is announced, so the "Platform" line is
        // absent and the error takes its place.
        EXPECT_EQ(fixture.Compile(),
                  (strings{"Source directory [" + fixture.source("") + "]\n", "Endian switch [OFF]\n", "Encoding...\n",
                           "ERROR: Cannot open stream '" + fixture.source("Styles/style.xml") + "'\n", "ERROR.\n"}));
        EXPECT_FALSE(FileExists(fixture.texts("locdata.md")));
    }
    {
        // A folder where the packed file goes: nothing can be renamed over it.
        LocalizationFixture fixture;
        std::filesystem::create_directories(fixture.texts("locdata.md"));
        const strings lines = fixture.Compile();
        // The tables were read without complaint: the four usual lines come first, and the error
        // appears only when the file is to be written.
        ASSERT_EQ(lines.size(), 6u);
        EXPECT_EQ(lines[4], "ERROR: Cannot open file '" + fixture.texts("locdata.md") + "' for writing\n");
        EXPECT_EQ(lines[5], "ERROR.\n");
        // The failed compile also takes its temporary file away.
        EXPECT_FALSE(FileExists(fixture.texts("locdata.md.tmp")));
    }
}

TEST(EngineCommandsLocalizationTest, ABrokenTableStopsTheCompileAndTheLastGoodFileStays)
{
    // The word ERROR stands twice in the messages about keys, and once in those of the table's
    // reader and of the incomplete key.
    const std::string key = "ERROR: ERROR: Localization key ";
    const std::string tooLong = "ERROR: ERROR: Localization error: #long contains too long value or/and comment.";
    // The long rows sit on both sides of the limits: 65536 characters of text with 1024 of comment
    // are packed, while 65537 of text or 1025 of comment stop the compile. A case that is to
    // succeed leaves the line empty and gives the key and size instead.
    const struct {
        std::string rows;
        std::string line;    // the start of the line after "Encoding..."; "" for a compile that succeeds
        std::string key = {};   // the key read back after a success
        size_t size = 0;        // its text's size
    } cases[] = {
        {Row(Key("Title"), "", "One") + Row(Key("#one"), "", "One"), "", "#one", 3},
        {Row(Key("#Unit-1"), "", "One"), key + "#Unit-1 is ill-formed; it must contain only latin letters"},
        // The key is taken as stored: its trailing blank is no key character.
        {Row(Key("#title "), "", "One"), key + "#title  is ill-formed"},
        {Row(kMergedTitle, "b", "One") + Row("<Cell/>", "", "") + Row("<Cell/>", "i", "Three"),
         key + "#title (row: 2)"},
        {Row(Key("#empty"), "", " "), key + "#empty { file '<Units.xml>' sheet Units}"},
        {Row(Key("#long"), "", std::string(65536, 'a'), std::string(1024, 'c')), "", "#long", 65536},
        {Row(Key("#long"), "", std::string(65537, 'a')), tooLong + " Value: aaa"},
        {Row(Key("#long"), "", "a", std::string(1025, 'c')), tooLong + " Value: a Comment: ccc"},
        // A merge past the last row is refused by the table's reader.
        {Row(kMergedTitle, "b", "One") + Row("<Cell/>", "", "Two"),
         "ERROR: file \"<Units.xml>\", sheet \"Units\" row #1: merge down 2 goes past the last row 2\n"},
        // Rows of the block without the text's cell.
        {"<Row>" + kMergedTitle + Cell("b") + Cell("One") + "</Row><Row/><Row/>",
         "ERROR: Complex key #title is incomplete (look for missing cells)\n"},
    };
    for (const auto& c : cases) {
        // Cut to 120 characters, since some rows hold more than 65000.
        SCOPED_TRACE(c.rows.substr(0, 120));
        LocalizationFixture fixture;
        // Stands for the last good file. A compile that fails must leave these three bytes alone,
        // and one that succeeds must replace them.
        WriteFileBytes(fixture.texts("locdata.md"), "old");
        WriteFileBytes(fixture.source("Units.xml"), Sheet("Units", c.rows));
        const strings lines = fixture.Compile();
        // Both outcomes have at least five lines: three opening lines, then either the platform
        // and "Done!" or the error and "ERROR."
        ASSERT_GT(lines.size(), 4u);
        if (c.line.empty()) {
            EXPECT_EQ(lines[4], "Done!\n");
            xConsole::STDLocFileSystem disk;
            TestLocalizer read(TestLocalizer::kOwn, 0, &disk);
            read->LoadMemoryData(fixture.texts("locdata.md").c_str());
            EXPECT_EQ(Text(*read, c.key).size(), c.size);
            continue;
        }
        std::string line = c.line;
        // The real path exists only once the fixture has its folder, so the table holds an
        // 11-character marker that is exchanged here.
        if (const size_t file = line.find("<Units.xml>"); file != std::string::npos)
            line.replace(file, 11, fixture.source("Units.xml"));
        // Only the start is compared, because a message may go on to quote the value or the
        // comment.
        EXPECT_EQ(lines[3].substr(0, line.size()), line) << lines[3];
        EXPECT_EQ(lines.back(), "ERROR.\n");
        EXPECT_EQ(ReadFileBytes(fixture.texts("locdata.md")), "old");
    }
    {
        // A key met again in the second table names that table.
        LocalizationFixture fixture;
        WriteFileBytes(fixture.texts("locdata.md"), "old");
        // The units table already has #unitKnight, so the capitals show that keys are compared
        // without regard to case. The menu is listed after the units, which is why its file is the
        // one named.
        WriteFileBytes(fixture.source("Menu.xml"), Sheet("Menu", Row(Key("#UNITKNIGHT"), "", "again")));
        EXPECT_EQ(fixture.Compile()[3], key + "#UNITKNIGHT is encountered more than once; it is no unique; file '" +
                                            fixture.source("Menu.xml") + "'; it is bad.\n");
        EXPECT_EQ(ReadFileBytes(fixture.texts("locdata.md")), "old");
    }
    {
        LocalizationFixture fixture;
        WriteFileBytes(fixture.texts("locdata.md"), "old");
        std::filesystem::remove_all(fixture.source("Platforms"));
        // The backslash from the table list is printed as a slash, and a closing slash is added.
        EXPECT_EQ(fixture.Compile()[3],
                  "ERROR: Cannot find platform-specific path: '" + fixture.source("Platforms/PC/") + "'\n");
        EXPECT_EQ(ReadFileBytes(fixture.texts("locdata.md")), "old");
    }
}

TEST(EngineCommandsLocalizationTest, StylePairsApplyInOrderAndStopAtOneHundredFifty)
{
    Localization::TextReplace styles(nullptr, true);
    // The last row has one cell and so makes no pair: four rows give three pairs.
    const std::string book = Workbook("S", {{"#b", "[b]"}, {"#a", "x#a"}, {"#c", "#b"}, {"#e"}});
    StdLib::MemoryStreamIn in(int(book.size()), book.data());
    // Here the columns count from zero: the mark is in the first cell and the replacement in the
    // second.
    styles.Load(in, 0, 1);
    ASSERT_EQ(styles.Pairs().size(), 3u);
    // Each pair goes over the text once. "#a" becomes "x#a" and is not replaced again, though the
    // result still contains the mark. "#c" becomes "#b" and stays so, because the pair for "#b"
    // came earlier in the order.
    for (const auto& [text, replaced] : {std::pair{"#b#b", "[b][b]"}, std::pair{"#a", "x#a"}, std::pair{"#c", "#b"}}) {
        string out = text;
        styles.ReplaceAll(out);
        EXPECT_EQ(out, replaced) << text;
    }
    std::string many = "<Workbook><Worksheet ss:Name=\"S\"><Table>";
    // One row more than the list can hold.
    for (int i = 0; i < 151; ++i)
        many += "<Row><Cell><Data>k</Data></Cell><Cell><Data>v</Data></Cell></Row>";
    many += "</Table></Worksheet></Workbook>";
    StdLib::MemoryStreamIn full(int(many.size()), many.data());
    Localization::TextReplace overflowing(nullptr, true);
    try {
        overflowing.Load(full, 0, 1);
        ADD_FAILURE() << "no overflow";
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "StackArray<150>: overflow 151");
    }
    // The pairs read before the overflow are kept; only the 151st is refused.
    EXPECT_EQ(overflowing.Pairs().size(), 150u);
}

TEST(EngineCommandsLocalizationTest, AForeignOrDamagedPackedFileLeavesTheTextsAsTheyWere)
{
    TempFolder folder;
    TestLocalizer texts;
    texts.Set("#a", "alpha");
    // With true the numbers are written in the opposite byte order, so "mdmp" becomes "pmdm" and
    // the version's four bytes are reversed as well.
    texts->SaveMemoryData((folder / "swapped.md").c_str(), true);
    texts->SaveMemoryData((folder / "good.md").c_str(), false);
    EXPECT_EQ(ReadFileBytes(folder / "swapped.md").substr(0, 8), std::string("pmdm\x00\x0F\xFA\x07", 8));
    std::string good = ReadFileBytes(folder / "good.md");
    // Differs from the good file in a single byte, the version's lowest, which goes from 07 to 06.
    // The signature is left intact so that the version check is the one that fails.
    WriteFileBytes(folder / "old.md", good.substr(0, 4) + std::string("\x06\xFA\x0F\x00", 4) + good.substr(8));
    // Two bytes short at the end, with signature and version still right.
    WriteFileBytes(folder / "cut.md", good.substr(0, good.size() - 2));
    xConsole::STDLocFileSystem disk;
    TestLocalizer read(TestLocalizer::kOwn, 1252, &disk);
    // Set before the loads. The same localizer goes through all four failures, so a load that had
    // cleared or half replaced its texts would show at the next check.
    read.Set("#kept", "kept");
    const std::string name = folder / "";
    for (const auto& [file, message] :
         {std::pair{"missing.md", "Cannot create input stream '" + name + "missing.md'"},
          std::pair{"swapped.md", "Invalid memory data file '" + name +
                                      "swapped.md' - loaded signature 'pmdm', but reader's signature is 'mdmp'!"},
          std::pair{"old.md", "Wrong file data version in '" + name + "old.md'!\r\nTry to rebuild file and start again"},
          std::pair{"cut.md", "Damaged memory data file '" + name + "cut.md'"}}) {
        // The swapped file has a wrong version too, yet the message speaks of the signature: that
        // is checked first.
        try {
            read->LoadMemoryData((name + file).c_str());
            ADD_FAILURE() << file;
        } catch (const std::runtime_error& error) {
            EXPECT_EQ(error.what(), message);
        }
        EXPECT_EQ(Text(*read, "#kept"), "kept") << file;
    }
}

}  // namespace
