// One designers' table merged into the localizer's data: its sheets listed,
// its keys' texts joined, converted, replaced and stored.
#include <tinyxml.h>

#include <algorithm>
#include <memory>
#include <stdexcept>

#include "game/localization/internal/localization_records.h"
#include "game/localization/internal/localization_reports.h"
#include "game/localization/localization_file_system_interface.h"
#include "game/localization/localization_helpers.h"
#include "game/localization/localization_localizer_text.h"
#include "game/localization/localization_text_replace.h"
#include "game/stdlib/stdlib_debug.h"
#include "game/stdlib/stdlib_encoding_converter.h"
#include "game/stdlib/stdlib_log.h"
#include "game/stdlib/stdlib_str_utils.h"
#include "game/stdlib/stdlib_stream.h"
#include "game/xml/xml_spreadsheet_workbook.h"

namespace Localization {
namespace {

// The longest text and comment a key takes, in bytes of its code page.
constexpr size_t kValueMax = 65536;
// Both limits are inclusive: PutKeyValueComment reports only sizes above them, so a comment of
// 1024 bytes passes and one of 1025 is reported.
constexpr size_t kCommentMax = 1024;

// The 1-based column's cell of the row, or null past the row.
const XMLNotes::Cell* CellAt(const XMLNotes::Row& row, int column)
{
    // The column is tested for 1 before the subtraction, since 0 would wrap to a huge index. In a
    // row of 3 cells, column 3 is the last cell and column 4 gives null.
    return column >= 1 && size_t(column) <= row.cells.size() ? &row.cells[size_t(column - 1)] : nullptr;
}

// The cell's first data node when it is text; "" otherwise.
const char* FirstText(const XMLNotes::Cell* cell)
{
    // A null cell is accepted, so the result of CellAt can be passed straight in.
    return cell && cell->data && cell->data->Type() == TiXmlNode::TINYXML_TEXT ? cell->data->Value() : "";
}

// Texts of the tables are UTF-8; the localizer's are in its code page (-7
// is kept as the page but converts as 1252).
void ToCodePage(StdLib::Encoding::Converter& converter, const string& text, int32_t codePage, string& out)
{
    const uint32_t page = codePage == -7 ? StdLib::Encoding::CP_1252 : uint32_t(codePage);
    converter.UTF8ToANSI(text.c_str(), int(text.size()), page, out);
}

}  // namespace

// mergeDown counts the rows below the key's own, so a value of 2 gives a span of 3. A negative
// value counts as 0, and the end of the rows or a missing key cell gives 1.
int LocalizerText::GetKeyRowSpan(const XMLNotes::Row* row, const XMLNotes::Row* end, int keyColumn) const
{
    CheckCodePage();
    const XMLNotes::Cell* key = row != end ? CellAt(*row, keyColumn) : nullptr;
    return key ? std::max(key->mergeDown, 0) + 1 : 1;
}

// Each sheet is added to the data, then its rows are walked, and a row with a key goes through the
// checks, the joining of its texts, conversion, replacement and PutKeyValueComment. Column numbers
// are 1-based.
void LocalizerText::MergeFromFile(const string& fileName, int keyColumn, int valueColumn, int commentColumn,
                                  TextReplace* replace)
{
    CheckCodePage();
    if (fileSystem_ == nullptr)
        Fail("Localizer has no file system");
    if (!fileSystem_->IsFileExists(fileName))
        Fail(StrUtils::Format("Cannot find file '%s'", fileName.c_str()));
    StdLib::LogManager::StdLog() << "\tLoading localization data from file " << fileName << " key=" << keyColumn
                                 << " value=" << valueColumn << " comment=" << commentColumn << "..." << std::endl;
    const std::unique_ptr<StdLib::IStreamIn> in(fileSystem_->CreateInputStream(fileName));
    if (!in)
        Fail(StrUtils::Format("Cannot create input stream for Excel file: '%s'", fileName.c_str()));
    XMLNotes::Workbook book;
    book.Load(*in, false);

    StdLib::Encoding::Converter converter;
    string sheetName;
    string block;
    string value;
    string comment;
    for (const XMLNotes::Sheet& sheet : book.Sheets()) {
        ToCodePage(converter, sheet.name, data_->codePage, sheetName);
        StrUtils::Trim(sheetName, " \t\r\n");
        // The sheet is added before its rows are looked at, because each record stored below needs
        // its index. A sheet without keys therefore still takes a place in the table.
        const uint32_t sheetIndex = Internal::AddSheet(*data_, sheetName);
        const XMLNotes::Row* const end = sheet.rows.data() + sheet.rows.size();
        // The walk goes on by one row even after a merged key, so the key's lower rows come round
        // again; they are passed over because their key cell holds no text that begins with '#'.
        for (const XMLNotes::Row* row = sheet.rows.data(); row != end; ++row) {
            const XMLNotes::Cell* keyCell = CellAt(*row, keyColumn);
            const XMLNotes::Cell* valueCell = CellAt(*row, valueColumn);
            if (!keyCell || !valueCell || !keyCell->data)
                continue;
            // The key as stored: not trimmed, so a trailing blank is ill-formed.
            const string key = FirstText(keyCell);
            if (key.empty() || key[0] != '#')
                continue;
            // The loop starts at 1 because the '#' at 0 is already known. The cast keeps bytes
            // above 127 from becoming negative indexes into the table.
            for (size_t i = 1; i < key.size(); ++i)
                if (!keyChar_[uint8_t(key[i])])
                    Report(Internal::IllFormedKeyMessage(key));
            if (Internal::HasRecord(*data_, key))
                Report(Internal::DuplicateKeyMessage(key, fileName));
            if (!valueCell->data)
                Report(Internal::EmptyValueMessage(key, fileName, sheetName));

            // A key merged down joins its rows, each with its sub-name (the
            // column after the key's) as a tag around it when it has one.
            const int rows = GetKeyRowSpan(row, end, keyColumn);
            block.clear();
            for (int i = 0; i < rows; ++i) {
                // A merge may reach past the sheet's last row, and then there is no row to point
                // at. With 2 rows left and a span of 3, i = 2 gives null and the key is reported
                // as incomplete.
                const XMLNotes::Row* at = i < end - row ? row + i : nullptr;
                const XMLNotes::Cell* subCell = at ? CellAt(*at, keyColumn + 1) : nullptr;
                const XMLNotes::Cell* textCell = at ? CellAt(*at, valueColumn) : nullptr;
                // A key of a single row needs the cell after the key's too, though the text of
                // that cell may be empty.
                if (!subCell || !textCell)
                    Report(Internal::ComplexKeyMessage(key));
                const string subName = subCell->GetText();
                const string text = textCell->GetText();
                if (text.empty() && i == 0)
                    Report(Internal::EmptyValueMessage(key, fileName, sheetName));
                // Rows are numbered from 1 within the key here, not within the sheet: i = 1 is
                // reported as row 2.
                if (text.empty())
                    Report(Internal::EmptyRowMessage(key, i + 1));
                // Rows are joined without a separator. Sub-names a and b with the texts x and y
                // give "<a>x</a><b>y</b>".
                if (subName.empty())
                    block += text;
                else
                    block += "<" + subName + ">" + text + "</" + subName + ">";
            }
            // Conversion comes before replacement, so the replacement works on text in the
            // localizer's code page, with the sub-name tags already in it.
            ToCodePage(converter, block, data_->codePage, value);
            if (replace != nullptr)
                replace->ReplaceAll(value);
            // The comment comes from the key's first row alone, is not run through the
            // replacement, and is empty when the row has no such cell.
            ToCodePage(converter, FirstText(CellAt(*row, commentColumn)), data_->codePage, comment);
            PutKeyValueComment(key, int(sheetIndex), value, comment, fileName);
        }
    }
    StdLib::LogManager::StdLog() << "end." << std::endl;
}

// Checks one key with its texts and stores them as a record. The messages and the checker get the
// key as written, while the pool gets the form made by KeyConvertForward. The sheet must be an
// index returned by AddSheet.
void LocalizerText::PutKeyValueComment(const string& key, int sheet, const string& value, const string& comment,
                                       const string& fileName)
{
    LocalizationData& data = *data_;
    if (Internal::HasRecord(data, key))
        Report(Internal::DuplicateKeyMessage(key, fileName));
    if (value.size() > kValueMax || comment.size() > kCommentMax)
        Report(Internal::TooLongMessage(key, value, comment));
    // The throw follows the assertion because the sheet's name is read from data.sheets by this
    // index further down.
    if (sheet < 0 || uint32_t(sheet) >= data.sheetCount) {
        Debug::AssertFailed("sheet >= 0", __FILE__, __PRETTY_FUNCTION__, __LINE__);
        throw std::out_of_range(StrUtils::Format("No sheet %d for the key %s", sheet, key.c_str()));
    }
    // The length includes the leading '#', so 63 characters in all is the longest key that passes.
    if (key.length() >= 64)
        Debug::AssertExFailed("key.length() < 64",
                              StrUtils::Format("Localization key is too long: %s", key.c_str()).c_str(), __FILE__,
                              __PRETTY_FUNCTION__, __LINE__);
    // PutRecord tests the same limit again and throws, so passing over this assertion does not
    // write past the records.
    if (data.recordCount >= LocalizationData::kRecordsCapacity)
        Debug::AssertExFailed("data.data.size() < data.data.capacity()", "Too much keys", __FILE__,
                              __PRETTY_FUNCTION__, __LINE__);
    string stored;
    KeyConvertForward(key.c_str(), uint32_t(key.size()), stored);
    // MergeFromFile checks the texts of the rows before replacement, so a text that the
    // replacement has emptied is met here. The row is given as -1 since no single row is meant.
    if (value.empty())
        Report(Internal::EmptyRowMessage(key, -1));
    // The checker comes before PutRecord because the index it returns is stored in the record.
    const int32_t checkerIndex =
        checker_.AddKey(key, data.pool.GetString(data.sheets[sheet]), fileName, value);
    Internal::PutRecord(data, stored, value, comment, uint32_t(sheet), checkerIndex, true);
}

}  // namespace Localization
