// The localizer filled from the designers' tables: the localized and the
// reference columns with their code pages and log lines, the description
// errors that keep the old texts, the platform folder that must exist and
// the records' own checks.
#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>
#include <string>

#include "../support/log_capture.h"
#include "../support/test_localizer.h"
#include "game/localization/localization_localizer_text.h"
#include "game/localization/localization_std_loc_file_system.h"
#include "game/localization/localization_text_replace.h"
#include "tests/support/temp_folder.h"

namespace {

// Columns count from 1: the localized texts are in column 3 and the reference texts in column 4,
// while both share the keys in column 1 and the comments in column 5.
const std::string kColumns =
    "<LocColumns><LocalizationColumns><i_codePage>1251</i_codePage><i_key>1</i_key><i_value>3</i_value>"
    "<i_comment>5</i_comment></LocalizationColumns>"
    "<ReferenceColumns><i_codePage>-7</i_codePage><i_key>1</i_key><i_value>4</i_value><i_comment>5</i_comment>"
    "</ReferenceColumns><PlatformData><s_platform>PC</s_platform></PlatformData>"
    "<Credits><s_fileName>Credits.xml</s_fileName></Credits></LocColumns>";
const std::string kList = "<root><CommonTables><s_table>Units.xml</s_table></CommonTables></root>";

std::string Sheet(const std::string& name, const std::string& rows)
{
    return "<Workbook><Worksheet ss:Name=\"" + name + "\"><Table>" + rows + "</Table></Worksheet></Workbook>";
}
// Builds one row. An empty text still gives a <Cell/>, because leaving it out would move the later
// texts into other columns.
std::string Cells(std::initializer_list<const char*> texts)
{
    std::string row = "<Row>";
    for (const char* text : texts)
        row += *text ? "<Cell><Data>" + std::string(text) + "</Data></Cell>" : std::string("<Cell/>");
    return row + "</Row>";
}

// Lays out a complete set of input files: the tables and their list under src/, the column
// description under texts/. A test then breaks or replaces one of them and loads again.
struct ReloadTest : testing::Test {
    ReloadTest()
    {
        // Key, sub-name, localized text, reference text, comment: "Привет" and "Café".
        WriteFileBytes(folder / "src/Units.xml",
                       Sheet("Units", Cells({"#hello", "", "\xD0\x9F\xD1\x80\xD0\xB8\xD0\xB2\xD0\xB5\xD1\x82",
                                             "Caf\xC3\xA9", "greeting"})));
        // Its sheet has the same name as the one in Units.xml, to show how the sheet list treats a
        // repeated name.
        WriteFileBytes(folder / "src/Credits.xml", Sheet("Units", Cells({"#credits", "", "Us", "We"})));
        WriteFileBytes(folder / "src/LocTablesList.xml", kList);
        WriteFileBytes(folder / "texts/LocColumns.xml", kColumns);
        // The text that a successful load must drop and a failed one must keep.
        texts.Set("#kept", "kept");
    }
    std::string Text(const std::string& key)
    {
        string out;
        texts->LocalizeKey(key.c_str(), uint32_t(key.size()), out);
        return out;
    }
    void Localized() { texts->UseLocalizedTexts(folder / "src/", &replace, folder / "texts/"); }
    // The message of the localized load's failure; "" when it loads.
    std::string Failure()
    {
        try {
            Localized();
        } catch (const std::exception& error) {
            return error.what();
        }
        return "";
    }

    TempFolder folder;
    xConsole::STDLocFileSystem disk;
    TestLocalizer texts{TestLocalizer::kOwn, 1252, &disk};
    // Takes the raw pointer of `texts`, so it has to be declared after it.
    Localization::TextReplace replace{texts.get(), true};
};

// Counts the lines that contain the part; a line with several matches counts once.
size_t Count(const std::vector<std::string>& lines, const std::string& part)
{
    size_t count = 0;
    for (const std::string& line : lines)
        count += line.find(part) != std::string::npos;
    return count;
}

TEST_F(ReloadTest, EachModeLoadsItsColumnsOnceInItsCodePage)
{
    LogCapture log(StdLib::LogManager::CHANNEL_STD);
    Localized();
    // The mode is already loaded, so this call does nothing: each log line below is still counted
    // for one load only.
    Localized();
    EXPECT_EQ(texts->GetMode(), 0);
    EXPECT_EQ(texts->Data().codePage, 1251);
    // The cell's UTF-8 is converted to code page 1251: 12 bytes for six letters become 6.
    EXPECT_EQ(Text("#hello"), "\xCF\xF0\xE8\xE2\xE5\xF2");
    EXPECT_EQ(texts->GetKeyComment("#hello"), "greeting");
    EXPECT_EQ(Text("#credits"), "Us");
    EXPECT_FALSE(texts->HasKey("#kept", 5));
    EXPECT_EQ(texts->GetPlatform(), "PC");
    // The two tables list the sheet twice.
    EXPECT_EQ(texts->Data().sheetCount, 2u);
    const std::vector<std::string> lines = log.Lines();
    EXPECT_EQ(Count(lines, "Initializing localizer..."), 1u);
    EXPECT_EQ(Count(lines, "Using localized texts, codepage 1251"), 1u);
    EXPECT_EQ(Count(lines, "\tLoading localization data from file " + folder / "src/Units.xml" +
                               " key=1 value=3 comment=5..."),
              1u);
    // One for each table, Units.xml and Credits.xml.
    EXPECT_EQ(Count(lines, "end."), 2u);
    EXPECT_EQ(Count(lines, "Localizer initialized"), 1u);

    // -7 stays the code page but converts as 1252.
    texts->UseReferenceTexts(folder / "src/", &replace, folder / "texts/");
    EXPECT_EQ(texts->GetMode(), 1);
    // The number is kept as written in the description, while the 'é' below arrives as the single
    // byte E9 of code page 1252.
    EXPECT_EQ(texts->Data().codePage, -7);
    EXPECT_EQ(Text("#hello"), "Caf\xE9");
    EXPECT_EQ(Count(log.Lines(), "Using reference texts, codepage -7"), 1u);
    Localized();
    EXPECT_EQ(Text("#hello"), "\xCF\xF0\xE8\xE2\xE5\xF2");
    // Loads so far: localized, reference, localized again. Going back to an earlier mode reads its
    // tables anew, since only the current one is held.
    EXPECT_EQ(Count(log.Lines(), "Initializing localizer..."), 3u);
}

TEST_F(ReloadTest, ABrokenDescriptionOrTableKeepsTheOldTextsAndLetsTheLoadBeAskedAgain)
{
    OutputFlagsGuard flags(Debug::OUTPUT_MESSAGEBOX | Debug::OUTPUT_LOG);
    const std::string columns = folder / "texts/LocColumns.xml";
    const std::string list = folder / "src/LocTablesList.xml";
    // The description without the element of that name.
    const auto without = [](const std::string& name) {
        std::string cut = kColumns;
        const size_t from = cut.find("<" + name + ">");
        const std::string end = "</" + name + ">";
        cut.erase(from, cut.find(end) + end.size() - from);
        return cut;
    };
    // The message "DXML" is a marker: for those cases only the presence of "DXML::Node" in the
    // message is checked. In the last one the list has tables for Mac alone, while the description
    // names PC.
    const struct {
        std::string file;
        std::string content;   // "" removes the file
        std::string message;
    } cases[] = {
        {columns, "", columns + " not found."},
        {columns, without("LocalizationColumns"),
         "LocColumns.xml contains no description for LocalizationColumns."},
        {columns, without("Credits"),
         "LocColumns.xml contains no description for Credits.\nMust be like this:\n...\n\t<Credits>\n\t\t"
         "<s_fileName>Vh_Credits.rus.loctable.xml</s_fileName>\n\t</Credits>\n</LocColumns>"},
        {list, "", "Localization tables list file not found!"},
        {folder / "src/Units.xml", "", "Cannot find file '" + folder / "src/Units.xml'"},
        {list, "<root/>", "DXML"},
        {list, "<root><CommonTables/><PlatformTables><Mac/></PlatformTables></root>", "DXML"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        // All three files are restored before each case, because the previous one removed or
        // replaced one of them.
        WriteFileBytes(folder / "texts/LocColumns.xml", kColumns);
        WriteFileBytes(list, kList);
        WriteFileBytes(folder / "src/Units.xml", Sheet("Units", Cells({"#hello", "", "a", "b"})));
        if (c.content.empty())
            std::filesystem::remove(c.file);
        else
            WriteFileBytes(c.file, c.content);
        LogCapture errors(StdLib::LogManager::CHANNEL_ERROR);
        const std::string message = Failure();
        if (c.message == "DXML")
            EXPECT_NE(message.find("DXML::Node"), std::string::npos) << message;
        else
            EXPECT_EQ(message, c.message);
        EXPECT_EQ(Text("#kept"), "kept");
        // A failed load must not change the mode. Were it set to 0, the next request would be
        // taken as already done and skipped.
        EXPECT_EQ(texts->GetMode(), 2);
        if (c.file == list && c.content.empty()) {
            // Asserted first, then logged.
            EXPECT_EQ(Count(errors.Lines(), "AssertEx(Localization tables list file not found!) failed"), 1u);
            // The assertion's own line holds this text too, so it is one of the three.
            EXPECT_EQ(Count(errors.Lines(), "Localization tables list file not found!"), 3u);
        }
    }
    WriteFileBytes(list, kList);
    WriteFileBytes(folder / "src/Units.xml", Sheet("Units", Cells({"#hello", "", "a", "b"})));
    // The same localizer, after all those failures, loads as soon as the files are whole. The
    // column description was restored at the start of the last case.
    EXPECT_EQ(Failure(), "");
    EXPECT_EQ(Text("#hello"), "a");
}

TEST_F(ReloadTest, AMissingPlatformFolderIsThrownEvenByALocalizerThatDoesNotThrow)
{
    WriteFileBytes(folder / "src/LocTablesList.xml",
                   "<root><CommonTables/><PlatformTables><PC relativePath=\"PC\"><s_a>PC.xml</s_a></PC>"
                   "</PlatformTables></root>");
    // Turning throwing off does not cover this error: the missing folder still reaches the caller
    // as an exception.
    texts->SetThrowOnError(false);
    // The closing quote is part of the joined path, because '/' binds tighter than '+'.
    EXPECT_EQ(Failure(), "Cannot find platform-specific path: '" + folder / "src/PC/'");
    // Without its path the folder is named so.
    WriteFileBytes(folder / "src/LocTablesList.xml",
                   "<root><CommonTables/><PlatformTables><PC><s_a>PC.xml</s_a></PC></PlatformTables></root>");
    EXPECT_EQ(Failure(), "Cannot find platform-specific path: '" + folder / "src/EMPTY_STRING/'");
    // Writing the file also creates the folder, which is what the next load needs.
    WriteFileBytes(folder / "src/EMPTY_STRING/PC.xml", Sheet("PC", Cells({"#pc", "", "Mouse"})));
    EXPECT_EQ(Failure(), "");
    // "Mouse" is the third cell, the localized column.
    EXPECT_EQ(Text("#pc"), "Mouse");
}

TEST_F(ReloadTest, ARecordIsCheckedAsItIsPut)
{
    OutputFlagsGuard flags(Debug::OUTPUT_MESSAGEBOX | Debug::OUTPUT_LOG);
    // A key equal to an earlier comment or sheet name is no duplicate.
    WriteFileBytes(folder / "src/Units.xml",
                   Sheet("#SHEET", Cells({"#hello", "", "x", "", "#COMMENT"}) + Cells({"#comment", "", "y"}) +
                                       Cells({"#sheet", "", "z"})));
    LogCapture errors(StdLib::LogManager::CHANNEL_ERROR);
    EXPECT_EQ(Failure(), "");
    // Three rows from Units.xml and "#credits".
    EXPECT_EQ(texts->Data().recordCount, 4u);

    // A key of 64 characters is asserted and kept.
    Localization::LocalizerText& localizer = *texts;
    // Drops what the load may have logged, so the count below belongs to the long key.
    errors.Clear();
    // The '#' and 63 letters, 64 characters in all. The assertion goes on and the record is added.
    const std::string longKey = "#" + std::string(63, 'k');
    localizer.PutKeyValueComment(longKey, 0, "long", "", "Units.xml");
    EXPECT_EQ(Count(errors.Lines(), "AssertEx(Localization key is too long: " + longKey + ") failed"), 1u);
    EXPECT_TRUE(localizer.HasKey(longKey.c_str(), 64));
    // "#Sheet" repeats "#sheet" in another case and is refused. "#new" is tried three times, each
    // with its own report, so a refused record must leave no key behind: otherwise the second try
    // would be reported as a duplicate.
    const struct {
        std::string key, value, comment, message;
    } cases[] = {
        {"#Sheet", "v", "", "ERROR: Localization key #Sheet is encountered more than once; it is no unique; file 'Units.xml'"},
        {"#new", std::string(65537, 'v'), "", "ERROR: Localization error: #new contains too long"},
        {"#new", "v", std::string(1025, 'c'), "ERROR: Localization error: #new contains too long"},
        {"#new", "", "", "ERROR: Localization key #new (row: -1) "},
    };
    for (const auto& c : cases) {
        try {
            localizer.PutKeyValueComment(c.key, 0, c.value, c.comment, "Units.xml");
            ADD_FAILURE() << c.key;
        } catch (const std::runtime_error& error) {
            // Compares only the beginning, as the rest of a report may go on after it.
            EXPECT_EQ(std::string(error.what()).substr(0, c.message.size()), c.message);
        }
    }
    // The four loaded records and the long key; none of the refused ones was added.
    EXPECT_EQ(localizer.Data().recordCount, 5u);
}

}  // namespace
