// The localizer filled from the sources: the column description, the table
// list and the tables.
#include <tinyxml.h>

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <utility>
#include <vector>

#include "game/localization/internal/localization_guarded.h"
#include "game/localization/internal/localization_records.h"
#include "game/localization/internal/localization_reports.h"
#include "game/localization/localization_file_system_interface.h"
#include "game/localization/localization_localizer_text.h"
#include "game/localization/localization_text_replace.h"
#include "game/stdlib/stdlib_encoding.h"
#include "game/stdlib/stdlib_str_utils.h"
#include "game/stdlib/stdlib_stream.h"
#include "game/xml/xml_document.h"
#include "game/xml/xml_spreadsheet_workbook.h"

namespace Localization {
namespace {

constexpr const char* kColumnsFile = "LocColumns.xml";
constexpr const char* kTablesFile = "LocTablesList.xml";
// The longest text a key takes, in bytes of its code page.
constexpr size_t kValueMax = 65536;

// The document of the file, read through the file system.
std::unique_ptr<DXML::Document> ReadDocument(FileSystemInterface& files, const string& name)
{
    const std::unique_ptr<StdLib::IStreamIn> in(files.CreateInputStream(name));
    auto document = std::make_unique<DXML::Document>();
    if (!in || !document->Load(*in, DXML::LOAD_DETECT, name.c_str()))
        throw std::runtime_error("Cannot load '" + name + "'");
    return document;
}

// Where a table's row keeps its key, a complex key's sub-name and the text.
struct Columns {
    size_t key;
    size_t subName;
    size_t value;
};

// A cell's text without its trailing blanks; "" for a cell past the row.
string CellText(const XMLNotes::Row& row, size_t column)
{
    if (column >= row.cells.size())
        return "";
    string text = row.cells[column].GetText();
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r' || text.back() == '\n'))
        text.pop_back();
    return text;
}

// The text of the key at row first: the rows it is merged down over joined,
// each with its sub-name as a tag around it when it has one.
string BlockValue(const XMLNotes::Sheet& sheet, size_t first, const Columns& columns, const string& key,
                  const string& emptyValue)
{
    const int rows = std::max(sheet.rows[first].cells[columns.key].mergeDown, 0) + 1;
    string value;
    for (int i = 0; i < rows; ++i) {
        const size_t r = first + size_t(i);
        if (r >= sheet.rows.size() || columns.subName >= sheet.rows[r].cells.size() ||
            columns.value >= sheet.rows[r].cells.size())
            throw std::runtime_error(Internal::ComplexKeyMessage(key));
        const string subName = CellText(sheet.rows[r], columns.subName);
        const string text = CellText(sheet.rows[r], columns.value);
        if (text.empty() && i == 0)
            throw std::runtime_error(emptyValue);
        if (text.empty())
            throw std::runtime_error(Internal::EmptyRowMessage(key, i + 1));
        if (subName.empty())
            value += text;
        else
            value += "<" + subName + ">" + text + "</" + subName + ">";
    }
    return value;
}

// UTF-8 in the tables, the code page in the texts (-7 is kept as the page
// but converts as 1252).
string ToCodePage(const string& text, int32_t codePage)
{
    const uint32_t page = codePage == -7 ? StdLib::Encoding::CP_1252 : uint32_t(codePage);
    return StrUtils::WideToANSI(StrUtils::ANSIToWide(text, StdLib::Encoding::CP_UTF8), page);
}


}  // namespace

FileSystemInterface::~FileSystemInterface() = default;

void LocalizerText::LoadSources(const string& sourceFolder, TextReplace* replace, const string& textsFolder, int)
{
    if (sourcesLoaded_)
        return;
    Guarded([&] {
        if (fileSystem_ == nullptr)
            throw std::runtime_error("Localizer has no file system");
        const string columnsPath = textsFolder + kColumnsFile;
        if (!fileSystem_->IsFileExists(columnsPath))
            throw std::runtime_error(columnsPath + " not found.");
        const std::unique_ptr<DXML::Document> columns = ReadDocument(*fileSystem_, columnsPath);
        const DXML::Node& root = columns->GetRoot();
        if (!root.HasNode("LocalizationColumns"))
            throw std::runtime_error("LocColumns.xml contains no description for LocalizationColumns.");
        const DXML::Node& wanted = root.GetNode("LocalizationColumns");
        const int32_t codePage = wanted.GetInt("codePage");
        const int keyColumn = wanted.GetInt("key");
        const int valueColumn = wanted.GetInt("value");
        const string platform = root.GetExistingNode("PlatformData").GetString("platform");
        if (!root.HasNode("Credits"))
            throw std::runtime_error("LocColumns.xml contains no description for Credits.");
        const string credits = root.GetNode("Credits").GetString("fileName");

        const std::unique_ptr<DXML::Document> list = ReadDocument(*fileSystem_, sourceFolder + kTablesFile);
        std::vector<string> tables;
        list->GetRoot().GetExistingNode("CommonTables").LoadList("table", tables);
        tables.push_back(credits);

        // Nothing of the old texts stays; nothing new is kept unless every
        // table loads. The new block is the localizer's own while it fills,
        // so that the replacement's check localizes with the keys merged
        // so far.
        auto loaded = std::make_unique<LocalizationData>();
        loaded->codePage = codePage;
        std::unique_ptr<LocalizationData> old = std::exchange(data_, std::move(loaded));
        try {
            for (const string& table : tables)
                MergeFromFile(*data_, sourceFolder + table, keyColumn, valueColumn, replace);
        } catch (...) {
            data_ = std::move(old);
            throw;
        }
        platform_ = platform;
        sourcesLoaded_ = true;
    });
}

void LocalizerText::MergeFromFile(LocalizationData& data, const string& fileName, int keyColumn, int valueColumn, TextReplace* replace)
{
    if (!fileSystem_->IsFileExists(fileName))
        throw std::runtime_error(StrUtils::Format("Cannot find file '%s'", fileName.c_str()));
    const std::unique_ptr<StdLib::IStreamIn> in(fileSystem_->CreateInputStream(fileName));
    if (!in)
        throw std::runtime_error(StrUtils::Format("Cannot create input stream for Excel file: '%s'", fileName.c_str()));
    if (keyColumn < 1 || valueColumn < 1)
        return;
    // The description's columns are 1-based; the sub-name of a complex key
    // stands right after the key.
    const Columns columns{size_t(keyColumn - 1), size_t(keyColumn), size_t(valueColumn - 1)};
    XMLNotes::Workbook book;
    book.Load(*in, false);
    for (const XMLNotes::Sheet& sheet : book.Sheets()) {
        for (size_t r = 0; r < sheet.rows.size(); ++r) {
            const std::vector<XMLNotes::Cell>& row = sheet.rows[r].cells;
            if (columns.key >= row.size() || columns.value >= row.size() || !row[columns.key].data)
                continue;
            // The key as stored: not trimmed, so a trailing blank is ill-formed.
            const TiXmlNode* keyData = row[columns.key].data;
            const string name = keyData->Type() == TiXmlNode::TINYXML_TEXT ? keyData->Value() : "";
            if (name.empty() || name[0] != '#')
                continue;
            for (size_t i = 1; i < name.size(); ++i)
                if (!keyChar_[uint8_t(name[i])])
                    throw std::runtime_error(Internal::IllFormedKeyMessage(name));
            if (Internal::HasRecord(data, name))
                throw std::runtime_error(Internal::DuplicateKeyMessage(name, fileName));
            const string empty = Internal::EmptyValueMessage(name, fileName, sheet.name);
            if (!row[columns.value].data)
                throw std::runtime_error(empty);
            string text = ToCodePage(BlockValue(sheet, r, columns, name, empty), data.codePage);
            if (replace != nullptr)
                replace->ReplaceAll(text);
            if (text.size() > kValueMax)
                throw std::runtime_error(Internal::TooLongMessage(name, text, ""));
            Internal::AppendRecord(data, name, text, "", sheet.name);
            data.records[data.recordCount - 1].checkerIndex = checker_.AddKey(name, sheet.name, fileName, text);
        }
    }
}

}  // namespace Localization
