// The localizer filled from the sources: the column description, the table
// list and the tables.
#include <memory>
#include <stdexcept>
#include <vector>

#include "game/localization/internal/localization_guarded.h"
#include "game/localization/internal/localization_workbook_rows.h"
#include "game/localization/localization_file_system_interface.h"
#include "game/localization/localization_localizer_text.h"
#include "game/localization/localization_text_replace.h"
#include "game/stdlib/stdlib_str_utils.h"
#include "game/stdlib/stdlib_stream.h"
#include "game/xml/xml_document.h"

namespace Localization {
namespace {

constexpr const char* kColumnsFile = "LocColumns.xml";
constexpr const char* kTablesFile = "LocTablesList.xml";

// The document of the file, read through the file system.
std::unique_ptr<DXML::Document> ReadDocument(FileSystemInterface& files, const string& name)
{
    const std::unique_ptr<StdLib::IStreamIn> in(files.CreateInputStream(name));
    auto document = std::make_unique<DXML::Document>();
    if (!in || !document->Load(*in, DXML::LOAD_DETECT, name.c_str()))
        throw std::runtime_error("Cannot load '" + name + "'");
    return document;
}

// Latin letters, digits and '_', whatever the locale.
bool IsKeyChar(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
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
        // table loads.
        LocalizerText loaded(fileSystem_);
        loaded.codePage_ = codePage;
        for (const string& table : tables)
            loaded.MergeFromFile(sourceFolder + table, keyColumn, valueColumn, replace);
        texts_ = std::move(loaded.texts_);
        codePage_ = codePage;
        platform_ = platform;
        sourcesLoaded_ = true;
    });
}

void LocalizerText::MergeFromFile(const string& fileName, int keyColumn, int valueColumn, TextReplace* replace)
{
    if (!fileSystem_->IsFileExists(fileName))
        throw std::runtime_error(StrUtils::Format("Cannot find file '%s'", fileName.c_str()));
    const std::unique_ptr<StdLib::IStreamIn> in(fileSystem_->CreateInputStream(fileName));
    if (!in)
        throw std::runtime_error(StrUtils::Format("Cannot create input stream for Excel file: '%s'", fileName.c_str()));
    // The description's columns are 1-based.
    const size_t key = size_t(keyColumn - 1);
    const size_t value = size_t(valueColumn - 1);
    if (keyColumn < 1 || valueColumn < 1)
        return;
    for (const Internal::Sheet& sheet : Internal::ReadWorkbook(*in)) {
        for (const std::vector<Internal::Cell>& row : sheet.rows) {
            if (key >= row.size() || value >= row.size() || !row[key].hasData)
                continue;
            const string& name = row[key].text;
            if (name.empty() || name[0] != '#')
                continue;
            for (size_t i = 1; i < name.size(); ++i)
                if (!IsKeyChar(name[i]))
                    throw std::runtime_error("ERROR: Localization key " + name +
                                             " is ill-formed; it must contain only latin letters, numbers and "
                                             "underscores.");
            if (texts_.count(name) != 0)
                throw std::runtime_error("ERROR: Localization key " + name +
                                         " is encountered more than once; it is no unique; file '" + fileName +
                                         "'; it is bad.");
            string text = row[value].text;
            if (replace != nullptr)
                replace->ReplaceAll(text);
            texts_[name] = text;
        }
    }
}

}  // namespace Localization
