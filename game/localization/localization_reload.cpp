// The localizer filled from the designers' tables: the column description,
// the table list and its tables, the credits and the platform's tables.
#include <algorithm>
#include <memory>
#include <stdexcept>
#include <utility>
#include <vector>

#include "game/localization/localization_file_system_interface.h"
#include "game/localization/localization_localizer_text.h"
#include "game/stdlib/stdlib_debug.h"
#include "game/stdlib/stdlib_file_utils.h"
#include "game/stdlib/stdlib_log.h"
#include "game/stdlib/stdlib_str_utils.h"
#include "game/stdlib/stdlib_stream.h"
#include "game/xml/xml_document.h"

namespace Localization {
namespace {

// Fills the localizer from tables that two XML descriptions name. The two public entries go
// through Use, which does nothing when the mode is already set, and on to Reload, which reads the
// columns, then the table list, and merges the tables into a fresh block. The columns must come
// first: reading them sets platform_, which picks the platform's tables, and gives the code page
// that the merge converts to. When a step throws, the old data block and the old mode are put
// back.
constexpr const char* kColumnsFile = "LocColumns.xml";
constexpr const char* kTablesFile = "LocTablesList.xml";
constexpr const char* kTablesMissing = "Localization tables list file not found!";
constexpr const char* kTablesStream = "Cannot create input stream for loctableslist";
constexpr const char* kColumnsStream = "Cannot create input stream for locColumns";
constexpr const char* kCreditsMissing =
    "LocColumns.xml contains no description for Credits.\nMust be like this:\n...\n\t<Credits>\n\t\t<s_fileName>"
    "Vh_Credits.rus.loctable.xml</s_fileName>\n\t</Credits>\n</LocColumns>";

// What a description's read asserts when it fails.
struct DescriptionChecks {
    // Serves twice: as the text of the assertion and as the error the caller fails with.
    const char* streamMessage;
    const char* loadedCondition;
};
constexpr DescriptionChecks kColumnsChecks{kColumnsStream, "locColumnsLoaded"};
constexpr DescriptionChecks kTablesChecks{kTablesStream, "locaTablesListLoaded"};

// The description read through the file system, text or binary; null, once
// asserted, when it does not open or load. error is then what to fail with.
std::unique_ptr<DXML::Document> ReadDescription(FileSystemInterface* files, const string& path,
                                                const DescriptionChecks& checks, string& error)
{
    if (files == nullptr) {
        error = "Localizer has no file system";
        return nullptr;
    }
    // The stream is owned here and closed on return, so the document has to be loaded from it
    // before that.
    const std::unique_ptr<StdLib::IStreamIn> in(files->CreateInputStream(path));
    if (!in) {
        Debug::AssertExFailed("fIn.get()", checks.streamMessage, __FILE__, __PRETTY_FUNCTION__, __LINE__);
        error = checks.streamMessage;
        return nullptr;
    }
    auto document = std::make_unique<DXML::Document>();
    if (!document->Load(*in, DXML::LOAD_DETECT, path.c_str())) {
        Debug::AssertFailed(checks.loadedCondition, __FILE__, __PRETTY_FUNCTION__, __LINE__);
        error = "Cannot load xml data from file '" + path + "'";
        return nullptr;
    }
    return document;
}

// Names written with '\' are used with '/'.
string Slashed(string path)
{
    std::replace(path.begin(), path.end(), '\\', '/');
    return path;
}

}  // namespace

// Mode 0 makes Reload take its columns from the LocalizationColumns node.
void LocalizerText::UseLocalizedTexts(const string& sourceFolder, TextReplace* replace, const string& textsFolder)
{
    Use(0, sourceFolder, replace, textsFolder);
}

// Mode 1 takes the columns from the ReferenceColumns node; the table list, the credits and the
// platform's tables are found in the same way in both modes.
void LocalizerText::UseReferenceTexts(const string& sourceFolder, TextReplace* replace, const string& textsFolder)
{
    Use(1, sourceFolder, replace, textsFolder);
}

// A request for the mode already in force returns at once, even when the folders or the
// replacement differ from those of the last load.
void LocalizerText::Use(int32_t mode, const string& sourceFolder, TextReplace* replace, const string& textsFolder)
{
    if (mode_ == mode)
        return;
    // A failed load leaves the columns unloaded, so that asking again retries.
    const int32_t previous = std::exchange(mode_, mode);
    // The mode is changed before the load because Reload reads it to choose the column node, so a
    // failure has to set it back.
    try {
        Reload(sourceFolder, replace, textsFolder);
    } catch (...) {
        mode_ = previous;
        throw;
    }
}

// File names are appended to both folders as they stand, so a folder that is not empty must end
// with its separator: "data/" gives "data/LocTablesList.xml".
void LocalizerText::Reload(const string& sourceFolder, TextReplace* replace, const string& textsFolder)
{
    StdLib::LogManager::StdLog() << "Initializing localizer..." << std::endl;
    if (fileSystem_ == nullptr)
        Fail("Localizer has no file system");
    // The tables fill an empty block of their own, which the replacement's
    // check localizes with; the old one comes back when a table fails.
    auto fresh = std::make_unique<LocalizationData>();
    // The old code page only bridges the time until the columns are read, when the described one
    // replaces it.
    fresh->codePage = data_->codePage;
    // The previous block stays alive in old through the whole load and is freed only when Reload
    // returns normally.
    std::unique_ptr<LocalizationData> old = std::exchange(data_, std::move(fresh));
    try {
        const string columnsPath = textsFolder + kColumnsFile;
        if (!fileSystem_->IsFileExists(columnsPath))
            Fail(columnsPath + " not found.");
        int keyColumn = 0;
        int valueColumn = 0;
        int commentColumn = 0;
        int codePage = 0;
        if (mode_ == 0)
            GetLocalizedTextColumnNumbers(columnsPath, codePage, keyColumn, valueColumn, commentColumn);
        else
            GetReferenceTextColumnNumbers(columnsPath, codePage, keyColumn, valueColumn, commentColumn);
        // This has to be set before the first merge, since sheet names, texts and comments are
        // converted to the data's code page as they are read.
        data_->codePage = codePage;
        StdLib::LogManager::StdLog() << (mode_ == 0 ? "Using localized texts, codepage "
                                                    : "Using reference texts, codepage ")
                                     << codePage << std::endl;

        const string listPath = sourceFolder + kTablesFile;
        if (!fileSystem_->IsFileExists(listPath)) {
            Debug::AssertExFailed("fileSystem.IsFileExists(locTableListFileName)", kTablesMissing, __FILE__,
                                  __PRETTY_FUNCTION__, __LINE__);
            // The file is looked for again after the assertion, so one that has been put in place
            // meanwhile lets the load go on.
            if (!fileSystem_->IsFileExists(listPath)) {
                StdLib::LogManager::StdErr() << kTablesMissing << std::endl;
                Fail(kTablesMissing);
            }
        }
        string error;
        const std::unique_ptr<DXML::Document> list = ReadDescription(fileSystem_, listPath, kTablesChecks, error);
        if (!list)
            Fail(error);
        const DXML::Node& root = list->GetRoot();
        std::vector<string> tables;
        // The order of this list is the order of merging: common tables, then credits, then the
        // platform's own. A key that occurs in two of them is reported as a duplicate at the later
        // one.
        root.GetExistingNode("CommonTables").LoadList("table", tables);
        string credits;
        GetLocalizedCreditsFilename(columnsPath, credits);
        // The credits file is an ordinary table from here on: its name is taken relative to
        // sourceFolder and it is read with the same columns.
        tables.push_back(credits);

        if (root.HasNode("PlatformTables")) {
            // platform_ was set by ReadColumns above, so this lookup depends on the columns having
            // been read.
            const DXML::Node& platform = root.GetExistingNode("PlatformTables").GetExistingNode(platform_);
            // A relativePath of "a\b" becomes "a/b/", so the table t.xml is listed as "a/b/t.xml"
            // and opened under sourceFolder like the others.
            const string rel = Slashed(platform.GetAttrString("relativePath", "EMPTY_STRING")) + "/";
            const string folder = sourceFolder + rel;
            // The folder is looked for on the disk itself, not through fileSystem_, so it must
            // exist there even when the tables are read by other means.
            if (!FileUtils::DirectoryExists(folder.c_str()))
                throw std::runtime_error(StrUtils::Format("Cannot find platform-specific path: '%s'", folder.c_str()));
            for (int i = 0; i < platform.ValueCount(); ++i)
                tables.push_back(rel + platform.GetString(i));
        }

        // The slashes are changed over the whole joined path, so backslashes in sourceFolder or in
        // a listed name are accepted too.
        for (const string& table : tables)
            MergeFromFile(Slashed(sourceFolder + table), keyColumn, valueColumn, commentColumn, replace);
    } catch (...) {
        data_ = std::move(old);
        throw;
    }
    StdLib::LogManager::StdLog() << "Localizer initialized" << std::endl;
}

void LocalizerText::GetLocalizedTextColumnNumbers(const string& locColumnsPath, int& codePage, int& keyColumn,
                                                  int& valueColumn, int& commentColumn)
{
    ReadColumns(locColumnsPath, "LocalizationColumns", codePage, keyColumn, valueColumn, commentColumn);
}

void LocalizerText::GetReferenceTextColumnNumbers(const string& locColumnsPath, int& codePage, int& keyColumn,
                                                  int& valueColumn, int& commentColumn)
{
    ReadColumns(locColumnsPath, "ReferenceColumns", codePage, keyColumn, valueColumn, commentColumn);
}

// Reads the code page and the three 1-based column numbers from the named node. It also sets
// platform_ from the PlatformData node, which Reload relies on later.
void LocalizerText::ReadColumns(const string& locColumnsPath, const char* node, int& codePage, int& keyColumn,
                                int& valueColumn, int& commentColumn)
{
    string error;
    const std::unique_ptr<DXML::Document> document =
        ReadDescription(fileSystem_, locColumnsPath, kColumnsChecks, error);
    if (!document)
        Fail(error);
    const DXML::Node& root = document->GetRoot();
    // Tested first so that the error names the missing description.
    if (!root.HasNode(node))
        Fail(string("LocColumns.xml contains no description for ") + node + ".");
    const DXML::Node& columns = root.GetNode(node);
    codePage = columns.GetInt("codePage");
    keyColumn = columns.GetInt("key");
    valueColumn = columns.GetInt("value");
    commentColumn = columns.GetInt("comment");
    platform_ = root.GetExistingNode("PlatformData").GetString("platform");
}

// Opens and parses the columns file a second time, because ReadColumns does not keep its document.
void LocalizerText::GetLocalizedCreditsFilename(const string& locColumnsPath, string& fileName)
{
    string error;
    const std::unique_ptr<DXML::Document> document =
        ReadDescription(fileSystem_, locColumnsPath, kColumnsChecks, error);
    if (!document)
        Fail(error);
    const DXML::Node& root = document->GetRoot();
    if (!root.HasNode("Credits"))
        Fail(kCreditsMissing);
    fileName = root.GetNode("Credits").GetString("fileName");
}

}  // namespace Localization
