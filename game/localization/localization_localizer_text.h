#pragma once
// The game's localizer: the texts of '#' keys from the packed data block,
// looked up case-blind ("#name" finds "#NAME") without allocating beyond
// the caller's output. Errors are reports: counted, then thrown as
// std::runtime_error when throwOnError is set (the game sets it), else
// fatal.
//
//     auto localizer = std::make_unique<Localization::LocalizerText>(&files);   // large: on the heap
//     localizer->SetThrowOnError(true);
//     localizer->LoadMemoryData("/locdata.md");
//     string out;
//     localizer->LocalizeText("Hello #Name!", out);          // "Hello Bob!"
//     localizer->LocalizeKey("#GOLD", 5, out);               // appends the text of #GOLD
//
// The compile fills one from the designers' tables instead:
//
//     compiled->UseLocalizedTexts("resource.src/localization/", &styles, "localization/texts/");
#include <cstdint>
#include <memory>

#include "base/string.h"
#include "game/game_api.h"
#include "game/localization/localization_data.h"
#include "game/localization/localization_entity_validator.h"
#include "game/localization/localization_loc_checker.h"
#include "game/stdlib/stdlib_stack_array.h"

namespace XMLNotes {
struct Row;
}

namespace Localization {

class FileSystemInterface;
class TextReplace;

// The keys a listing appends.
using KeyList = Game::StackArray<string, LocalizationData::kRecordsCapacity>;

class GAME_API LocalizerText final : public IEntityValidator {
public:
    // The packed file's first two words.
    static constexpr uint32_t kSignature = 0x706D646D;   // "mdmp" in the file
    static constexpr uint32_t kVersion = 0x000FFA07;
    // The longest key found in a text, with its zero.
    static constexpr uint32_t kKeyCollectorCapacity = 64;

    // Empty data (code page 0), mode 2, errors fatal; logs "Localizer
    // started but not initialized". The file system (not owned) outlives it.
    explicit LocalizerText(FileSystemInterface* fileSystem);
    // Finishes the key checker first; its failure is an error-log line.
    ~LocalizerText();
    LocalizerText(const LocalizerText&) = delete;
    LocalizerText& operator=(const LocalizerText&) = delete;

    // true: reports are thrown as std::runtime_error; false: fatal.
    void SetThrowOnError(bool throwOnError) { throwOnError_ = throwOnError; }

    // Whether the stored form of key (len characters) is pooled.
    bool HasKey(const char* key, uint32_t len);
    // Appends the key's text to out; not-found report for a missing key.
    void LocalizeKey(const char* key, uint32_t len, string& out);
    // out = text with every key replaced; a key ends at the first non-key
    // character, which is kept.
    void LocalizeText(const string& text, string& out);
    // LocalizeText with text as input and output.
    void LocalizeInPlace(string& text) { LocalizeText(text, text); }
    // Appends the text of "#" + entityName + "_name", validated first.
    void LocalizeEntityName(const string& entityName, string& out);
    // Appends the text of "#" + entityName + "_desc", validated first.
    void LocalizeEntityDescription(const string& entityName, string& out);
    // Reports a missing name key (and description key withDescription).
    void ValidateEntity(const string& entityName, bool withDescription) override;

    // The comment stored with the key; not-found report without a record.
    string GetKeyComment(const string& key);
    // Appends every record's stored key, in record order; a full list
    // ends it with one overflow report.
    void GetAllKeys(KeyList& keys) const;
    // Appends the stored keys of the sheet's records, names compared
    // upper-cased; a full list ends it with one overflow report.
    void GetSheetKeys(const string& sheetName, KeyList& keys) const;
    // Logs "Data contains <n> records", then one line per record.
    void DumpRecords() const;
    // The reports of every localizer since the last one was constructed.
    static int32_t GetErrorCount();

    // Replaces the data block with the packed file's, read through the file
    // system; a missing, foreign or damaged file keeps the old block.
    void LoadMemoryData(const char* fileName);
    // Writes the packed file (a disk path) beside the name and renames it
    // over it; bigEndian writes the other byte order from a copy.
    void SaveMemoryData(const char* fileName, bool bigEndian);
    // Logs the pool's bucket occupancy, strings, bytes and records.
    void PrintStatistics() const;

    // Loads the localized columns unless they are what is loaded (mode 0).
    void UseLocalizedTexts(const string& sourceFolder, TextReplace* replace, const string& textsFolder);
    // Loads the reference columns unless they are what is loaded (mode 1).
    void UseReferenceTexts(const string& sourceFolder, TextReplace* replace, const string& textsFolder);
    // Fills the data from the tables of the mode's columns: the column
    // description textsFolder + "LocColumns.xml", the list sourceFolder +
    // "LocTablesList.xml" with its common tables, the credits table and the
    // platform's tables, every value through replace (required). Both
    // folders end with '/'. The first error ends it, the old data kept.
    void Reload(const string& sourceFolder, TextReplace* replace, const string& textsFolder);
    // The description's localized (reference) columns, 1-based, and code
    // page; the platform is taken too.
    void GetLocalizedTextColumnNumbers(const string& locColumnsPath, int& codePage, int& keyColumn,
                                       int& valueColumn, int& commentColumn);
    void GetReferenceTextColumnNumbers(const string& locColumnsPath, int& codePage, int& keyColumn,
                                       int& valueColumn, int& commentColumn);
    // The credits table the description names.
    void GetLocalizedCreditsFilename(const string& locColumnsPath, string& fileName);
    // Appends the keys of one table (columns 1-based): each sheet listed,
    // each row with a key in the key column a record of its text (a key
    // merged down joins its rows), converted to the code page and replaced.
    void MergeFromFile(const string& fileName, int keyColumn, int valueColumn, int commentColumn,
                       TextReplace* replace);
    // Appends one record on the sheet table's entry sheet; the duplicate and
    // too-long reports (65,536 bytes of text, 1,024 of comment at most).
    void PutKeyValueComment(const string& key, int sheet, const string& value, const string& comment,
                            const string& fileName);
    // The rows of the key at row (the key cell's merge down + 1); end is the
    // end of the sheet's rows.
    int GetKeyRowSpan(const XMLNotes::Row* row, const XMLNotes::Row* end, int keyColumn) const;
    // The platform the column description names; "" before the sources.
    const string& GetPlatform() const { return platform_; }
    // 0 = localized texts, 1 = reference texts, 2 = neither loaded yet.
    int32_t GetMode() const { return mode_; }

    // The key-use checker, off unless switched on.
    LocChecker& Checker() { return checker_; }
    // The data block: read by the file's checks, appended to by the table
    // loading and by tests.
    LocalizationData& Data() { return *data_; }
    const LocalizationData& Data() const { return *data_; }

private:
    // Counts the report, then throws it or ends the program with
    // fatalMessage.
    [[noreturn]] void Report(const string& message, const char* fatalMessage = nullptr) const;
    // Throws the message or reports it on the game's channel: the file
    // reports, never fatal.
    template <class F>
    void Guarded(F&& operation);
    // Loads the mode's columns when they are not loaded; the old mode back
    // when the load fails.
    void Use(int32_t mode, const string& sourceFolder, TextReplace* replace, const string& textsFolder);
    // The columns of the description's node (LocalizationColumns or
    // ReferenceColumns), the platform taken too.
    void ReadColumns(const string& locColumnsPath, const char* node, int& codePage, int& keyColumn,
                     int& valueColumn, int& commentColumn);
    // Throws the message or ends the program with fatalMessage, uncounted.
    [[noreturn]] void Fail(const string& message, const char* fatalMessage = nullptr) const;
    // The code-page report when no data is loaded.
    void CheckCodePage() const;
    // Appends to the key collector; an overflow fails.
    void Collect(char c);

    std::unique_ptr<LocalizationData> data_;
    LocChecker checker_;
    int32_t mode_ = 2;
    bool throwOnError_ = false;
    string textResult_;
    string keyValue_;
    string entityKey_;
    char keyCollector_[kKeyCollectorCapacity] = {};
    uint32_t keyCount_ = 0;
    string platform_;
    bool keyChar_[256] = {};
    FileSystemInterface* fileSystem_;
    string convertedKey_;
};

}  // namespace Localization
