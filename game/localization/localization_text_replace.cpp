// The style pairs of the localization compile.
#include "game/localization/localization_text_replace.h"

#include <tinyxml.h>

#include <stdexcept>

#include "game/localization/localization_localizer_text.h"
#include "game/stdlib/stdlib_debug.h"
#include "game/stdlib/stdlib_log.h"
#include "game/stdlib/stdlib_str_utils.h"
#include "game/stdlib/stdlib_stream_file.h"
#include "game/xml/xml_spreadsheet_workbook.h"

namespace Localization {

// Reads key and value pairs from two columns of a spreadsheet and applies them to texts, then
// checks the result against the localizer. Loading opens the file and hands the stream to Load,
// which appends to pairs_ without clearing it, so several sheets or files add up in order.
// ReplaceAll walks that list, and each pair works on the result of the pairs before it. A file
// that does not open throws even when the columns are negative, because the stream is tested
// first.
void TextReplace::LoadFile(const string& name, int keyColumn, int valueColumn)
{
    StdLib::FileStreamIn in(name.c_str());
    if (!in.IsOpen())
        throw std::runtime_error(StrUtils::Format("Cannot open stream '%s'", name.c_str()));
    Load(in, keyColumn, valueColumn);
    in.Close();
}

void TextReplace::Load(StdLib::IStreamIn& in, int keyColumn, int valueColumn)
{
    // A negative column loads nothing; this also keeps the size_t casts below from turning -1 into
    // a huge index.
    if (keyColumn < 0 || valueColumn < 0)
        return;
    XMLNotes::Workbook book;
    book.Load(in, false);
    for (const XMLNotes::Sheet& sheet : book.Sheets()) {
        for (const XMLNotes::Row& row : sheet.rows) {
            if (size_t(keyColumn) >= row.cells.size() || size_t(valueColumn) >= row.cells.size())
                continue;
            // The nodes' own texts: no pieces joined, no blanks cut.
            const TiXmlNode* key = row.cells[size_t(keyColumn)].data;
            const TiXmlNode* value = row.cells[size_t(valueColumn)].data;
            if (!key || !value)
                continue;
            // Tested before the insertion, so the 150 pairs already read stay in the list when
            // this throws.
            if (pairs_.size() == size_t(kPairsMax))
                throw std::runtime_error(StrUtils::Format("StackArray<%d>: overflow %d", kPairsMax, kPairsMax + 1));
            // The texts are copied into strings of their own, since the nodes belong to the
            // workbook, which is gone when Load returns.
            pairs_.emplace_back(key->Value(), value->Value());
        }
    }
}

void TextReplace::ReplaceAll(string& text) const
{
    if (enabled_) {
        for (const auto& [key, value] : pairs_) {
            // An empty key is found at every position, so the loop below would never come to an
            // end.
            if (key.empty())
                continue;
            // Going on behind the inserted value keeps a value that contains its own key from
            // being replaced again. With "#b" -> "[b]", "#b#b" is hit at 0, searched on from 3 and
            // hit there, giving "[b][b]".
            for (size_t at = text.find(key); at != string::npos; at = text.find(key, at + value.size()))
                text.replace(at, key.size(), value);
        }
    }
    // The check needs the localizer: without one the text stays as replaced.
    if (!localizer_)
        return;
    if (text.find('#') != string::npos) {
        Debug::AssertFailed("text.find('#') == StdLib::StdString::npos", __FILE__, __PRETTY_FUNCTION__, __LINE__);
        localizer_->LocalizeInPlace(text);
        return;
    }
    // The check works on a copy, so the caller's text keeps its replaced form even when the
    // localizer would change it.
    string localized = text;
    localizer_->LocalizeInPlace(localized);
    if (localized != text) {
        const string message = "Text was not fully replaced.\r\nOriginal: " + text + "\r\nLocalized: " + localized;
        Debug::AssertExFailed("localized == text", message.c_str(), __FILE__, __PRETTY_FUNCTION__, __LINE__);
    }
}

void TextReplace::Dump() const
{
    for (const auto& [key, value] : pairs_)
        StdLib::LogManager::StdLog() << "key=" << key << " val=" << value << std::endl;
}

}  // namespace Localization
