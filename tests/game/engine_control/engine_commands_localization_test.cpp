// The localization compile: a fixture's tables packed and read back with
// its console lines, the packed file's first words, the missing style file,
// a destination that cannot take the file, the style pairs and the packed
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

// A worksheet of rows of text cells.
std::string Workbook(const char* sheet, std::initializer_list<std::initializer_list<const char*>> rows)
{
    std::string xml = "<?xml version=\"1.0\"?>\n<Workbook xmlns:ss=\"urn:schemas-microsoft-com:office:spreadsheet\">"
                      "<Worksheet ss:Name=\"" + std::string(sheet) + "\"><Table>";
    for (const auto& row : rows) {
        xml += "<Row>";
        for (const char* cell : row)
            xml += *cell ? "<Cell><Data ss:Type=\"String\">" + std::string(cell) + "</Data></Cell>" : "<Cell/>";
        xml += "</Row>";
    }
    return xml + "</Table></Worksheet></Workbook>\n";
}

struct LocalizationFixture {
    LocalizationFixture()
    {
        WriteFileBytes(source("Styles/style.xml"), Workbook("Styles", {{"#b", "[b]"}, {"#i", ""}}));
        WriteFileBytes(source("LocTablesList.xml"),
                       "<root><CommonTables><s_table>Units.xml</s_table></CommonTables></root>");
        // Key, sub-name, text, comment.
        WriteFileBytes(source("Units.xml"), Workbook("Units", {{"Title", "", "Text"},
                                                               {"#unitPeasant", "", "Peasant #b", "a farmer"},
                                                               {"", "", "orphan"},
                                                               {"#unitKnight", "", "Knight &amp; horse  "}}));
        WriteFileBytes(source("Credits.xml"), Workbook("Credits", {{"#credits", "", "Made by us"}}));
        WriteFileBytes(texts("LocColumns.xml"),
                       "<LocColumns><LocalizationColumns><i_codePage>1252</i_codePage><i_key>1</i_key>"
                       "<i_value>3</i_value><i_comment>4</i_comment></LocalizationColumns>"
                       "<PlatformData><s_platform>PC</s_platform></PlatformData>"
                       "<Credits><s_fileName>Credits.xml</s_fileName></Credits></LocColumns>");
    }
    std::string source(const std::string& name) const { return folder / ("src/" + name); }
    std::string texts(const std::string& name) const { return folder / ("bin/localization/texts/" + name); }
    void Compile() const { Localization::Internal::CompileLocalization(source(""), folder / "bin/localization"); }

    TempFolder folder;
};

TEST(EngineCommandsLocalizationTest, TheFixturesTablesArePackedBesideTheProgramAndReadBack)
{
    LocalizationFixture fixture;
    xTest::eConsoleCapture capture;
    fixture.Compile();
    EXPECT_EQ(capture.Lines(), (strings{"Source directory [" + fixture.source("") + "]\n", "Endian switch [OFF]\n",
                                        "Encoding...\n", "Platform [PC]\n", "Done!\n", "Localization reloaded.\n"}));
    const std::string packed = ReadFileBytes(fixture.texts("locdata.md"));
    EXPECT_EQ(packed.substr(0, 8), std::string("mdmp\x07\xFA\x0F\x00", 8));
    EXPECT_FALSE(FileExists(fixture.texts("locdata.md.tmp")));
    xConsole::STDLocFileSystem disk;
    TestLocalizer read(TestLocalizer::kOwn, 0, &disk);
    read->LoadMemoryData(fixture.texts("locdata.md").c_str());
    EXPECT_EQ(read->Data().codePage, 1252);
    EXPECT_EQ(read->Data().recordCount, 3u);
    EXPECT_EQ(Text(*read, "#unitPeasant"), "Peasant [b]");
    // The text without its trailing blanks.
    EXPECT_EQ(Text(*read, "#unitKnight"), "Knight & horse");
    EXPECT_EQ(Text(*read, "#credits"), "Made by us");
}

TEST(EngineCommandsLocalizationTest, WithoutItsStyleFileOrAWritableDestinationTheCompileEndsInAnError)
{
    {
        LocalizationFixture fixture;
        std::filesystem::remove(fixture.source("Styles/style.xml"));
        xTest::eConsoleCapture capture;
        fixture.Compile();
        EXPECT_EQ(capture.Lines(),
                  (strings{"Source directory [" + fixture.source("") + "]\n", "Endian switch [OFF]\n", "Encoding...\n",
                           "ERROR: Cannot open stream '" + fixture.source("Styles/style.xml") + "'\n", "ERROR.\n"}));
        EXPECT_FALSE(FileExists(fixture.texts("locdata.md")));
    }
    {
        // A folder where the packed file goes: nothing can be renamed over it.
        LocalizationFixture fixture;
        std::filesystem::create_directories(fixture.texts("locdata.md"));
        xTest::eConsoleCapture capture;
        fixture.Compile();
        const strings lines = capture.Lines();
        ASSERT_EQ(lines.size(), 6u);
        EXPECT_EQ(lines[4], "ERROR: Cannot open file '" + fixture.texts("locdata.md") + "' for writing\n");
        EXPECT_EQ(lines[5], "ERROR.\n");
        EXPECT_FALSE(FileExists(fixture.texts("locdata.md.tmp")));
    }
    {
        // A key met twice stops the compile; the last good file stays.
        LocalizationFixture fixture;
        WriteFileBytes(fixture.texts("locdata.md"), "old");
        WriteFileBytes(fixture.source("Credits.xml"), Workbook("Credits", {{"#unitKnight", "", "again"}}));
        xTest::eConsoleCapture capture;
        fixture.Compile();
        EXPECT_EQ(capture.Lines().back(), "ERROR.\n");
        EXPECT_NE(capture.Text().find("#unitKnight is encountered more than once"), std::string::npos);
        EXPECT_EQ(ReadFileBytes(fixture.texts("locdata.md")), "old");
    }
}

// A workbook of raw rows for the complex keys.
std::string Rows(const std::string& rows)
{
    return "<Workbook><Worksheet ss:Name=\"Units\"><Table>" + rows + "</Table></Worksheet></Workbook>";
}
std::string Row(const char* key, const char* subName, const char* text)
{
    const auto cell = [](const char* t) {
        return *t ? "<Cell><Data ss:Type=\"String\">" + std::string(t) + "</Data></Cell>" : std::string("<Cell/>");
    };
    return "<Row>" + std::string(key) + cell(subName) + cell(text) + "</Row>";
}

TEST(EngineCommandsLocalizationTest, AKeyMergedDownJoinsItsRowsAndAnEmptyTextStopsTheCompile)
{
    const std::string key = "<Cell ss:MergeDown=\"2\"><Data ss:Type=\"String\">#title</Data></Cell>";
    const struct {
        std::string rows;
        std::string line;
    } cases[] = {
        {Rows(Row(key.c_str(), "b", "One") + Row("<Cell/>", "", "Two") + Row("<Cell/>", "i", "Three")), "Done!\n"},
        {Rows(Row(key.c_str(), "b", "One") + Row("<Cell/>", "", "") + Row("<Cell/>", "i", "Three")),
         "ERROR: ERROR: Localization key #title (row: 2)"},
        {Rows(Row("<Cell><Data>#long</Data></Cell>", "", std::string(65536, 'a').c_str())), "Done!\n"},
        {Rows(Row("<Cell><Data>#long</Data></Cell>", "", std::string(65537, 'a').c_str())),
         "ERROR: ERROR: Localization error: #long contains too long value or/and comment. Value: aaa"},
        // The key is taken as stored: its trailing blank is no key character.
        {Rows(Row("<Cell><Data ss:Type=\"String\">#title </Data></Cell>", "", "One")),
         "ERROR: ERROR: Localization key #title  is ill-formed"},
        {Rows(Row(key.c_str(), "b", "One") + Row("<Cell/>", "", "Two")),
         "ERROR: file \"<Units.xml>\", sheet \"Units\" row #1: merge down 2 goes past the last row 2\n"},
    };
    for (const auto& c : cases) {
        LocalizationFixture fixture;
        WriteFileBytes(fixture.source("Units.xml"), c.rows);
        xTest::eConsoleCapture capture;
        fixture.Compile();
        // The line after "Platform [PC]", or after "Encoding..." for an error.
        const strings lines = capture.Lines();
        const size_t at = c.line == "Done!\n" ? 4 : 3;
        ASSERT_GT(lines.size(), at);
        // A merge past the last row is refused by the table's reader, which names the file.
        std::string line = c.line;
        if (const size_t file = line.find("<Units.xml>"); file != std::string::npos)
            line.replace(file, 11, fixture.source("Units.xml"));
        EXPECT_EQ(lines[at].substr(0, line.size()), line) << lines[at];
        if (c.line != "Done!\n")
            continue;
        xConsole::STDLocFileSystem disk;
        TestLocalizer read(TestLocalizer::kOwn, 0, &disk);
        read->LoadMemoryData(fixture.texts("locdata.md").c_str());
        if (c.rows.find("#long") != std::string::npos)
            EXPECT_EQ(Text(*read, "#long").size(), 65536u);
        else
            EXPECT_EQ(Text(*read, "#title"), "<b>One</b>Two<i>Three</i>");
    }
}

TEST(EngineCommandsLocalizationTest, StylePairsApplyInOrderAndStopAtOneHundredFifty)
{
    Localization::TextReplace styles(nullptr, true);
    const std::string book = Workbook("S", {{"#b", "[b]"}, {"#a", "x#a"}, {"#c", "#b"}, {"#e"}});
    StdLib::MemoryStreamIn in(int(book.size()), book.data());
    styles.Load(in, 0, 1);
    ASSERT_EQ(styles.Pairs().size(), 3u);
    for (const auto& [text, replaced] : {std::pair{"#b#b", "[b][b]"}, std::pair{"#a", "x#a"}, std::pair{"#c", "#b"}}) {
        string out = text;
        styles.ReplaceAll(out);
        EXPECT_EQ(out, replaced) << text;
    }
    std::string many = "<Workbook><Worksheet ss:Name=\"S\"><Table>";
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
    EXPECT_EQ(overflowing.Pairs().size(), 150u);
}

TEST(EngineCommandsLocalizationTest, AForeignOrDamagedPackedFileLeavesTheTextsAsTheyWere)
{
    TempFolder folder;
    TestLocalizer texts;
    texts.Set("#a", "alpha");
    texts->SaveMemoryData((folder / "swapped.md").c_str(), true);
    texts->SaveMemoryData((folder / "good.md").c_str(), false);
    EXPECT_EQ(ReadFileBytes(folder / "swapped.md").substr(0, 8), std::string("pmdm\x00\x0F\xFA\x07", 8));
    std::string good = ReadFileBytes(folder / "good.md");
    WriteFileBytes(folder / "old.md", good.substr(0, 4) + std::string("\x06\xFA\x0F\x00", 4) + good.substr(8));
    WriteFileBytes(folder / "cut.md", good.substr(0, good.size() - 2));
    xConsole::STDLocFileSystem disk;
    TestLocalizer read(TestLocalizer::kOwn, 1252, &disk);
    read.Set("#kept", "kept");
    const std::string name = folder / "";
    for (const auto& [file, message] :
         {std::pair{"missing.md", "Cannot create input stream '" + name + "missing.md'"},
          std::pair{"swapped.md", "Invalid memory data file '" + name +
                                      "swapped.md' - loaded signature 'pmdm', but reader's signature is 'mdmp'!"},
          std::pair{"old.md", "Wrong file data version in '" + name + "old.md'!\r\nTry to rebuild file and start again"},
          std::pair{"cut.md", "Damaged memory data file '" + name + "cut.md'"}}) {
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
